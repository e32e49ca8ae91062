// Reading and changing the per-user sound scheme on behalf of the sound settings program.
#include "soundcontrol/soundsettings/SchemeEditor.h"

#include "platform/registry/KeyHandle.h"
#include "soundcontrol/SoundScheme.h"

namespace soundsettings {

namespace {

// Event names that are a scheme's own subkeys, not events.
bool isEventName(const std::string& name) { return !name.empty() && name.front() != '.'; }

// A key that cannot be opened gives an empty list, just as a key without subkeys does. A caller
// that has to tell the two apart must ask access() as well.
std::vector<std::string> subkeys(const std::string& path) {
    std::vector<std::string> names;
    const platform::registry::KeyHandle key =
        platform::registry::KeyHandle::open(platform::registry::CurrentUser, path);
    if (key.isOpen()) {
        platform::registry::enumerateSubkeys(key.get(), &names);
    }
    return names;
}

// The separator is added here, so the subkey is passed without a backslash of its own.
std::string filePath(const std::string& application, const std::string& event,
                     std::string_view subkey) {
    return chimebox::eventKey(application, event) + "\\" + std::string(subkey);
}

// FileNotFound counts as readable, because the store did answer and merely holds no such key.
// Every status without a case of its own becomes CannotOpen, which setCurrentFile() relies on when
// a write fails.
SchemeAccess accessOf(platform::registry::Status status) {
    switch (status) {
        case platform::registry::Success:
        case platform::registry::FileNotFound:
            return SchemeAccess::Readable;
        case platform::registry::Busy:
            return SchemeAccess::Busy;
        case platform::registry::BadDatabase:
            return SchemeAccess::Damaged;
        default:
            return SchemeAccess::CannotOpen;
    }
}

// Turns the state of the store into the reason why a change did not go through. Readable leaves
// the switch and ends as NoSuchEvent: if the store can be read, the event itself is what is
// missing.
ChangeResult refusal(SchemeAccess access) {
    switch (access) {
        case SchemeAccess::Readable:
            break;
        case SchemeAccess::CannotOpen:
            return ChangeResult::CannotOpen;
        case SchemeAccess::Busy:
            return ChangeResult::Busy;
        case SchemeAccess::Damaged:
            return ChangeResult::Damaged;
    }
    return ChangeResult::NoSuchEvent;
}

}  // namespace

SchemeAccess SchemeEditor::access() const {
    // A missing scheme key is a store that was read and holds no scheme yet.
    return accessOf(platform::registry::KeyHandle::open(platform::registry::CurrentUser,
                                                        std::string(chimebox::SchemeAppsKey))
                        .status());
}

std::vector<std::string> SchemeEditor::applications() const {
    return subkeys(std::string(chimebox::SchemeAppsKey));
}

// The events of one application stand next to each other in the result, and
// SoundSettingsWindow::reload() needs that to group its rows. An unreadable store gives an empty
// list here, so callers check access() first.
std::vector<SoundEvent> SchemeEditor::events() const {
    std::vector<SoundEvent> all;
    for (const std::string& application : applications()) {
        for (const std::string& event : subkeys(chimebox::applicationKey(application))) {
            if (isEventName(event)) {
                all.push_back({application, event, currentFile(application, event),
                               defaultFile(application, event)});
            }
        }
    }
    return all;
}

// False also covers a key that could not be opened because the store is busy or damaged. That is
// why setCurrentFile() asks access() before it settles on a reason.
bool SchemeEditor::exists(const std::string& application, const std::string& event) const {
    // A name with a backslash would reach a key below some event: not an event of its own.
    if (application.find('\\') != std::string::npos || event.find('\\') != std::string::npos ||
        !isEventName(event)) {
        return false;
    }
    return platform::registry::KeyHandle::open(platform::registry::CurrentUser,
                                               chimebox::eventKey(application, event))
        .isOpen();
}

std::string SchemeEditor::currentFile(const std::string& application,
                                      const std::string& event) const {
    return chimebox::getRegistryString(platform::registry::CurrentUser,
                                       filePath(application, event, chimebox::CurrentSubkey), "");
}

std::string SchemeEditor::defaultFile(const std::string& application,
                                      const std::string& event) const {
    return chimebox::getRegistryString(platform::registry::CurrentUser,
                                       filePath(application, event, chimebox::DefaultSubkey), "");
}

// The checks come before the write because writing a value also creates the keys on its path, so
// an unknown event would otherwise come into being. A refused change leaves the stored file as it
// was.
ChangeResult SchemeEditor::setCurrentFile(const std::string& application, const std::string& event,
                                          const std::string& file) {
    if (!exists(application, event)) {
        // "No such event" only for a store that was read.
        return refusal(access());
    }
    // The size is in bytes, not letters: 255 plain letters pass, while 128 letters of two bytes
    // each in UTF-8 make 256 and are refused.
    if (file.size() > LongestFile) {
        return ChangeResult::TooLong;
    }
    const platform::registry::Status status = chimebox::setRegistryString(
        platform::registry::CurrentUser, filePath(application, event, chimebox::CurrentSubkey), "",
        file);
    if (status == platform::registry::Success) {
        return ChangeResult::Changed;
    }
    // Success has already returned, so Readable can only mean that the write answered
    // FileNotFound, and CannotOpen stands for any status without a name here. Both say no more
    // than that the write failed; Busy and Damaged keep their own result.
    const SchemeAccess after = accessOf(status);
    return after == SchemeAccess::Readable || after == SchemeAccess::CannotOpen
               ? ChangeResult::WriteFailed
               : refusal(after);
}

// Stores an empty file name and leaves the event and its default in place, so restoreDefault()
// still works afterwards.
ChangeResult SchemeEditor::clear(const std::string& application, const std::string& event) {
    return setCurrentFile(application, event, "");
}

// The default is read before anything checks that the event exists. For an unknown event
// setCurrentFile() then refuses, and the text that was read is dropped.
ChangeResult SchemeEditor::restoreDefault(const std::string& application,
                                          const std::string& event) {
    return setCurrentFile(application, event, defaultFile(application, event));
}

}  // namespace soundsettings
