// Moving a picture-set file into the program folder without losing the player's own sets.
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace shell {

// No set holds more than twelve pictures of at most 16 MiB each, and the editor's sets are a few
// kilobytes: a bigger file is no set, and copying it could fill the disk.
inline constexpr std::uint64_t MaxSetFileBytes = 64u * 1024u * 1024u;

// What becomes of an older set that the import replaces: the desktop's trash, or the tests' own.
struct TrashBin {
    // Where the file went; nothing when it could not be moved.
    std::function<std::optional<std::string>(const std::string& path)> move;
    // Puts a moved file back: false when it stays in the trash.
    std::function<bool(const std::string& inTrash, const std::string& original)> restore;
};

TrashBin desktopTrash();

// Takes the exclusive lock of a hidden copy open as `descriptor` at `copy`, waiting for it when
// `wait` (an import's own new copy) or not (a sweep, which leaves a copy that another start
// holds); true when it is taken. A hidden copy is not locked from the moment it is created or
// opened until this returns: a test wraps lockHiddenCopy to act in that moment.
using CopyLock = std::function<bool(int descriptor, const std::filesystem::path& copy, bool wait)>;

bool lockHiddenCopy(int descriptor, const std::filesystem::path& copy, bool wait);

// The name under which the set lies in the program folder: the file's own name when it is
// UTF-8, or its bytes read as Latin-1, which is what a name in an older encoding most often is;
// control characters become "_". Every window shows, loads and hands over such a name.
std::string showableFileName(const std::string& fileName);

// Copies `source` into `programFolder` as `targetName` and then deletes the source (a failed
// delete is ignored). Only a regular file of at most MaxSetFileBytes is copied. The copy goes
// to a hidden file first, made as any new file of the player (0666 less the umask) and renamed
// into place only when it is whole; a hidden file that an earlier start left behind when it was
// killed goes. Older sets of the name, compared without regard to case as the set lists compare,
// are all checked before any of them moves: with a folder or a link among them nothing is
// taken. One whose contents differ goes to `trash` first, so that the player can restore it;
// one with the same contents is simply replaced. When one cannot go to the trash, those already
// there come back. The text for the player says why nothing moved: "" when the set was taken;
// the source and every set of the folder then stay as they were.
QString importSetFile(const std::filesystem::path& source,
                      const std::filesystem::path& programFolder, const std::string& targetName,
                      const TrashBin& trash = desktopTrash(),
                      const CopyLock& lock = lockHiddenCopy);

}  // namespace shell
