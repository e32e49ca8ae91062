// Where the game's own files lie: beside its programs in a build folder, or in the installed layout.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform::folders {

// `name` in `folder` when a file of that name lies there (a build or unpacked folder, where the
// programs, the libraries and the data lie together); otherwise `name` in the folder that
// `installedFolder`, relative to `folder`, leads to (an installed prefix, wherever it was moved).
// The second path is answered even when nothing lies there, so that callers report or register
// where the file belongs.
std::filesystem::path besideOrInstalled(const std::filesystem::path& folder,
                                        std::string_view installedFolder, std::string_view name);

// The game's sound library, seen from the folder of the game's programs.
std::filesystem::path gameLibraryFile(const std::filesystem::path& programsFolder);
// A data file of the game (a default sound), seen from the folder of the game's programs.
std::filesystem::path gameDataFile(const std::filesystem::path& programsFolder,
                                   std::string_view name);
// A data file (the library's default sound) and a program (the sound settings), seen from the
// folder of the game's sound library.
std::filesystem::path libraryDataFile(const std::filesystem::path& libraryFolder,
                                      std::string_view name);
std::filesystem::path libraryProgramFile(const std::filesystem::path& libraryFolder,
                                         std::string_view name);

inline constexpr std::string_view GameLibraryName = "libchimebox.so";

}  // namespace platform::folders
