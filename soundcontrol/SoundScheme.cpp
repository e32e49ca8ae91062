// Reading and writing the sound scheme's string values through the registry layer.
#include "soundcontrol/SoundScheme.h"

#include <array>

#include "platform/registry/KeyHandle.h"

namespace chimebox {

namespace {

// Counts the stored NUL as well, so text written by setRegistryString reads back up to 255 bytes
// long.
constexpr std::uint32_t LookupBufferSize = 256;

}  // namespace

std::string applicationKey(std::string_view appTitle) {
    return std::string(SchemeAppsKey) + "\\" + std::string(appTitle);
}

std::string eventKey(std::string_view appTitle, std::string_view soundName) {
    // Title "Demo" and event "Ding" give "AppEvents\Schemes\Apps\Demo\Ding";
    // SoundControl::eventPath then appends the subkey.
    return applicationKey(appTitle) + "\\" + std::string(soundName);
}

platform::registry::Status setRegistryString(platform::registry::Key root, std::string_view path,
                                             std::string_view valueName, std::string_view text) {
    const platform::registry::KeyHandle key = platform::registry::KeyHandle::create(root, path);
    if (!key.isOpen()) {
        return key.status();
    }
    // The NUL belongs to the string's size here, so "a.wav" is stored as 6 bytes.
    const std::string stored = std::string(text) + '\0';
    return platform::registry::setValue(key.get(), valueName, platform::registry::TypeString,
                                        stored.data(), static_cast<std::uint32_t>(stored.size()));
}

std::string getRegistryString(platform::registry::Key root, std::string_view path,
                              std::string_view valueName) {
    const platform::registry::KeyHandle key = platform::registry::KeyHandle::open(root, path);
    if (!key.isOpen()) {
        return "";
    }
    std::array<char, LookupBufferSize> buffer{};
    // Passed in as the buffer's capacity; after a successful query it holds the number of bytes
    // read.
    std::uint32_t size = LookupBufferSize;
    std::uint32_t type = platform::registry::TypeNone;
    // A failed query and a value of another type look the same to callers as an empty string.
    if (platform::registry::queryValue(key.get(), valueName, &type, buffer.data(), &size) !=
            platform::registry::Success ||
        type != platform::registry::TypeString) {
        return "";
    }
    // Built from the size because registry data need not end in a NUL; the loop then strips none,
    // one or several.
    std::string text(buffer.data(), size);
    while (!text.empty() && text.back() == '\0') {
        text.pop_back();
    }
    return text;
}

}  // namespace chimebox
