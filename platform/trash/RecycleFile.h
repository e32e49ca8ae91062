// Sends one file to the desktop's trash after asking the player, and says whether it is gone.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform::trash {

// The two dialogues around a delete to the trash; tests put their own in place.
struct Dialogs {
    // Asked before the file moves, with its full path: true to go ahead.
    std::function<bool(const std::string& path)> confirm;
    // Told when the file could not be moved, with a text for the player.
    std::function<void(const std::string& text)> report;
};

// The desktop's own question ("Move to Trash", Yes or No) and an OK message box.
Dialogs desktopDialogs();

// Moves the file to the freedesktop.org trash (restorable from the file manager) once the player
// agrees. True only when the file is no longer there afterwards: false when the player declines,
// when the file does not exist, or when the move fails.
bool RecycleFile(const std::string& path, const Dialogs& dialogs = desktopDialogs());

// RecycleFile's move without the question and without any message: for a file that the program
// itself replaces, so that the player can still restore it. Where the file now lies in the
// trash, once it is gone from `path`; nothing when it could not be moved.
std::optional<std::string> moveToTrash(const std::string& path);

// Undoes a moveToTrash of this program: the file goes back to `original` (which must be free)
// and its trash entry goes. False when the file stays in the trash.
bool restoreFromTrash(const std::string& inTrash, const std::string& original);

}  // namespace platform::trash
