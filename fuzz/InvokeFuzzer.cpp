// Fuzzes the sound control's dispatch: any member id, call kind and variant argument list.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "fuzz/ScratchFolder.h"
#include "platform/component/Interfaces.h"
#include "platform/registry/Registry.h"
#include "soundcontrol/MemberTable.h"
#include "soundcontrol/SoundControlObject.h"

namespace {

using namespace platform::component;

// The about box and the sound settings program open windows and start a process: not outside
// input for this target, and their argument checks are the table's, fuzzed through the others.
bool opensAWindow(DispId member) {
    for (const chimebox::SoundControlMember& row : chimebox::soundControlMembers()) {
        if (row.description.id == member) {
            return row.description.name == u"ShowAbout" ||
                   row.description.name == u"ShowSoundControlPanel";
        }
    }
    return false;
}

// The members a call names most of the time, in the table's order.
const std::vector<DispId>& knownMembers() {
    static const std::vector<DispId> ids = [] {
        std::vector<DispId> known;
        for (const chimebox::SoundControlMember& row : chimebox::soundControlMembers()) {
            if (!opensAWindow(row.description.id)) {
                known.push_back(row.description.id);
            }
        }
        return known;
    }();
    return ids;
}

Variant argument(fuzzing::FuzzInput& input) {
    switch (input.choice(7)) {
        case 0:
            return Variant();
        case 1:
            return Variant::fromI2(input.number<std::int16_t>());
        case 2:
            return Variant::fromI4(input.number<std::int32_t>());
        case 3:
            return Variant::fromBool(input.number<std::uint8_t>() & 1);
        case 4: {
            // Any UTF-16 code units, unpaired surrogates included.
            const std::string bytes = input.text(600);
            std::u16string text(bytes.size() / 2, u'\0');
            for (std::size_t i = 0; i < text.size(); ++i) {
                text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                                static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
            }
            return Variant::fromString(text);
        }
        case 5:
            return Variant::fromUtf8(input.text(300));
        default:
            return Variant::fromString(u"Start Up");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No device: sounds are silent and nothing waits for a sound to end.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    platform::registry::setDatabasePath(fuzzing::scratchFolder() / "registry.sqlite");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    IDispatch* control = nullptr;
    if (chimebox::SoundControlObject::create(IID_IDispatch, reinterpret_cast<void**>(&control)) !=
            S_Ok ||
        control == nullptr) {
        std::abort();
    }
    for (int call = 0; call < 16 && !input.empty(); ++call) {
        const DispId member =
            input.choice(8) == 0
                ? input.number<DispId>()
                : knownMembers()[input.choice(static_cast<unsigned>(knownMembers().size()))];
        if (opensAWindow(member)) {
            continue;
        }
        const auto flags = input.number<std::uint16_t>();
        std::vector<Variant> arguments(input.choice(5));
        for (Variant& value : arguments) {
            value = argument(input);
        }
        std::vector<DispId> named(input.choice(3));
        for (DispId& id : named) {
            id = input.choice(2) == 0 ? DispIdPropertyPut : input.number<DispId>();
        }
        DispParams parameters{arguments.data(), static_cast<std::uint32_t>(arguments.size()),
                              named.data(), static_cast<std::uint32_t>(named.size())};
        // Hosts may leave out every out-parameter, and a malformed call may claim more named
        // arguments than arguments.
        const unsigned outs = input.choice(8);
        Variant result;
        ExceptionInfo exception;
        std::uint32_t argumentError = 0;
        control->invoke(member, flags, &parameters, (outs & 1) != 0 ? &result : nullptr,
                        (outs & 2) != 0 ? &exception : nullptr,
                        (outs & 4) != 0 ? &argumentError : nullptr);
    }
    control->release();
    return 0;
}
