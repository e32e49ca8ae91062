// Finding the game's library, data files and programs in a build folder or an installed prefix.
#include "platform/folders/GameFiles.h"

#include <string>
#include <system_error>

#include "platform/folders/InstallLayout.h"

namespace platform::folders {

// Resolves the path of a library, data file or program by one rule: the file directly in the given
// folder if it exists, else the place the install layout gives it. The other functions only choose
// the relative step and the name.
std::filesystem::path besideOrInstalled(const std::filesystem::path& folder,
                                        std::string_view installedFolder, std::string_view name) {
    const std::filesystem::path file(std::string{name});
    const std::filesystem::path beside = folder / file;
    std::error_code error;
    if (std::filesystem::exists(beside, error)) {
        return beside;
    }
    // Works on the text of the path alone, so nothing has to exist: from /opt/x/bin, the step
    // ../lib and the name a.so give /opt/x/lib/a.so. Links are not followed.
    return (folder / std::filesystem::path(std::string{installedFolder}) / file).lexically_normal();
}

std::filesystem::path gameLibraryFile(const std::filesystem::path& programsFolder) {
    return besideOrInstalled(programsFolder, layout::LibraryFolderFromPrograms, GameLibraryName);
}

std::filesystem::path gameDataFile(const std::filesystem::path& programsFolder,
                                   std::string_view name) {
    return besideOrInstalled(programsFolder, layout::DataFolderFromPrograms, name);
}

std::filesystem::path libraryDataFile(const std::filesystem::path& libraryFolder,
                                      std::string_view name) {
    return besideOrInstalled(libraryFolder, layout::DataFolderFromLibrary, name);
}

std::filesystem::path libraryProgramFile(const std::filesystem::path& libraryFolder,
                                         std::string_view name) {
    return besideOrInstalled(libraryFolder, layout::ProgramFolderFromLibrary, name);
}

}  // namespace platform::folders
