// The folders of the game: the program folder, its working folder and the documents folder.
#pragma once

#include <filesystem>
#include <string>

namespace platform::folders {

// The file of the running program (from /proc/self/exe).
std::filesystem::path programFile();

// The folder of the program file, where a build folder keeps the game's library and data files
// beside the programs. A folder set by setProgramFileFolder comes first: tests lay out a tree of
// programs, library and data of their own there.
std::filesystem::path programFileFolder();
void setProgramFileFolder(const std::filesystem::path& folder);

// The folder that holds the picture sets, the preview and the working folder: the folder of the
// program file when it is writable (a build folder, an unpacked folder), otherwise the user's
// $XDG_DATA_HOME/Zelvo, created on first use. A folder set by setProgramFolder comes first.
std::filesystem::path programFolder();

// The same rule for a program file in `folder`. An installed program (its data folder lies where
// the install layout puts it) always uses the user's folder, even when the user may write the
// programs' folder (root, or an install into the user's own prefix): no user's sets ever land
// among the installed programs.
std::filesystem::path programFolderFor(const std::filesystem::path& folder);

// Points programFolder at `folder` ("" returns to the normal rule); tests use a scratch folder.
void setProgramFolder(const std::filesystem::path& folder);

// The working folder into which picture sets are unpacked: program folder + "Temp".
std::filesystem::path TempPath();

// Creates TempPath; an existing folder is no error. False when it could not be made.
bool createTempFolder();

// The user's documents folder, "" when it is unknown or does not exist.
std::string PersonalPath();

// True when `file` lies directly in `folder`, compared as canonical paths (links and ".."
// resolved), not as a text prefix.
bool isDirectlyIn(const std::filesystem::path& file, const std::filesystem::path& folder);

}  // namespace platform::folders
