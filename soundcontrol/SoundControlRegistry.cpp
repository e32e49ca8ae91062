// The sound-event members: registering, looking up and removing an application's events.
#include "platform/component/Text.h"
#include "platform/registry/KeyHandle.h"
#include "soundcontrol/SoundControl.h"
#include "soundcontrol/SoundScheme.h"

namespace chimebox {

using platform::component::toUtf16;
using platform::component::toUtf8;

Raised SoundControl::CheckAppTitle() const {
    if (!m_appTitle.empty()) {
        return std::nullopt;
    }
    return missingTitle();
}

std::string SoundControl::eventPath(const std::u16string& soundName,
                                    std::string_view subkey) const {
    return eventKey(toUtf8(m_appTitle), toUtf8(soundName)) + "\\" + std::string(subkey);
}

Raised SoundControl::CurrentSound(const std::u16string& soundName, std::u16string* file) {
    if (Raised error = CheckAppTitle()) {
        return error;
    }
    *file = toUtf16(getRegistryString(platform::registry::CurrentUser,
                                      eventPath(soundName, CurrentSubkey), ""));
    return std::nullopt;
}

Raised SoundControl::DefaultSound(const std::u16string& soundName, std::u16string* file) {
    if (Raised error = CheckAppTitle()) {
        return error;
    }
    *file = toUtf16(getRegistryString(platform::registry::CurrentUser,
                                      eventPath(soundName, DefaultSubkey), ""));
    return std::nullopt;
}

Raised SoundControl::RegisterCurrentSound(const std::u16string& soundName,
                                          const std::u16string& soundFile) {
    if (Raised error = CheckAppTitle()) {
        return error;
    }
    // A key or value that cannot be written is not reported: the scheme keeps what it had.
    setRegistryString(platform::registry::CurrentUser, eventPath(soundName, CurrentSubkey), "",
                      toUtf8(soundFile));
    return std::nullopt;
}

Raised SoundControl::RegisterDefaultSound(const std::u16string& soundName,
                                          const std::u16string& soundFile) {
    std::u16string current;
    if (Raised error = CurrentSound(soundName, &current)) {
        return error;
    }
    std::u16string existingDefault;
    if (Raised error = DefaultSound(soundName, &existingDefault)) {
        return error;
    }
    // A new event takes the file as its current one too, and so does an event whose current
    // file is still the default it had (the user never chose another one): when the program
    // has moved, its sounds then follow it. A choice the user made, also an emptied one, stays.
    const bool isNew = current.empty() && existingDefault.empty();
    const bool followsDefault =
        !existingDefault.empty() && current == existingDefault && existingDefault != soundFile;
    if (isNew || followsDefault) {
        if (Raised error = RegisterCurrentSound(soundName, soundFile)) {
            return error;
        }
    }
    if (Raised error = CheckAppTitle()) {
        return error;
    }
    setRegistryString(platform::registry::CurrentUser, eventPath(soundName, DefaultSubkey), "",
                      toUtf8(soundFile));
    return std::nullopt;
}

Raised SoundControl::UnregisterSound(const std::u16string& soundName) {
    if (Raised error = CheckAppTitle()) {
        return error;
    }
    // The application key stays, also when its last event goes.
    platform::registry::deleteTree(platform::registry::CurrentUser,
                                   eventKey(toUtf8(m_appTitle), toUtf8(soundName)));
    return std::nullopt;
}

}  // namespace chimebox
