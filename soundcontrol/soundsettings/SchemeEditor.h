// Reading and changing the per-user sound scheme on behalf of the sound settings program.
#pragma once

#include <string>
#include <vector>

namespace soundsettings {

struct SoundEvent {
    std::string application;
    std::string event;
    std::string currentFile;
    std::string defaultFile;
};

// Whether the scheme could be read at all: a store that cannot be opened, is held by another
// program or is damaged is never shown as an empty scheme.
enum class SchemeAccess { Readable, CannotOpen, Busy, Damaged };

enum class ChangeResult { Changed, NoSuchEvent, TooLong, WriteFailed, CannotOpen, Busy, Damaged };

// Lists and changes only what exists: the program never makes new applications or events,
// and it reads files exactly as the sound control reads them (a REG_SZ of at most 255
// characters), so what it shows is what will play.
class SchemeEditor {
public:
    SchemeAccess access() const;
    // Every application key and every event beneath it, sorted without regard to case.
    std::vector<SoundEvent> events() const;
    std::vector<std::string> applications() const;

    bool exists(const std::string& application, const std::string& event) const;
    std::string currentFile(const std::string& application, const std::string& event) const;
    std::string defaultFile(const std::string& application, const std::string& event) const;

    ChangeResult setCurrentFile(const std::string& application, const std::string& event,
                                const std::string& file);
    ChangeResult clear(const std::string& application, const std::string& event);
    ChangeResult restoreDefault(const std::string& application, const std::string& event);

    // The longest file name that the sound control can read back: 256 bytes with the NUL.
    static constexpr std::size_t LongestFile = 255;
};

}  // namespace soundsettings
