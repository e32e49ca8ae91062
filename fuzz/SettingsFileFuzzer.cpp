// Fuzzes the settings store with any settings file: every setting read, one written, flushed.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzInput.h"
#include "fuzz/ScratchFolder.h"
#include "game/Settings.h"
#include "platform/settings/SettingsStore.h"

namespace {

constexpr const char* Keys[] = {"Shapes",    "Best3",       "Best5",    "Best10", "PicFile",
                                "PlaySound", "SiteAddress", "LastDate", ""};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const unsigned written = input.choice(std::size(Keys));
    // Settings are text: the written value is printable, so that it must read back unchanged.
    std::string value = input.text(64);
    for (char& c : value) {
        c = static_cast<char>(' ' + static_cast<unsigned char>(c) % 95);
    }
    const std::string file = input.rest();
    const auto path = fuzzing::writeScratchFile(
        "Zelvo.conf", reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
    {
        platform::settings::SettingsStore store =
            platform::settings::SettingsStore::inFile(path, "Zelvo");
        for (const char* key : Keys) {
            // The game's readers turn whatever text is stored into a number or a default.
            game::leadingNumber(store.ReadSetting(key, "0"));
        }
        store.WriteSetting(Keys[written], value);
        store.flush();
        // What was written reads back, whatever else the file held.
        if (*Keys[written] != 0 && store.ReadSetting(Keys[written], "") != value) {
            std::abort();
        }
    }
    return 0;
}
