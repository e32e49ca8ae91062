// Finding the program, working and documents folders.
#include "platform/folders/Folders.h"

#include <unistd.h>

#include <QStandardPaths>
#include <QString>
#include <cstdlib>
#include <system_error>

#include "platform/folders/InstallLayout.h"
#include "platform/folders/UserFolders.h"

namespace platform::folders {

namespace {

// Answers where the program, its working files and the user's documents lie, from /proc/self/exe,
// the user's data home and Qt's standard paths. Two static paths hold folders set from outside; an
// empty one means not set, and a set one is returned before anything is looked up. TempPath and
// createTempFolder build on programFolder, so a folder set there moves them too.
std::filesystem::path& chosenProgramFolder() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path& chosenProgramFileFolder() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path userDataFolder() { return userDataHome() / "Zelvo"; }

}  // namespace

std::filesystem::path programFile() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

std::filesystem::path programFileFolder() {
    if (!chosenProgramFileFolder().empty()) {
        return chosenProgramFileFolder();
    }
    return programFile().parent_path();
}

void setProgramFileFolder(const std::filesystem::path& folder) {
    chosenProgramFileFolder() = folder;
}

std::filesystem::path programFolder() {
    if (!chosenProgramFolder().empty()) {
        return chosenProgramFolder();
    }
    return programFolderFor(programFile().parent_path());
}

std::filesystem::path programFolderFor(const std::filesystem::path& folder) {
    std::error_code installed;
    // A data folder at its installed place rules the folder out even when it is writable. An empty
    // folder, which programFile leads to when the link cannot be read, also falls through to the
    // user's folder.
    if (!folder.empty() && ::access(folder.c_str(), W_OK) == 0 &&
        !std::filesystem::is_directory(folder / layout::DataFolderFromPrograms, installed)) {
        return folder;
    }
    const std::filesystem::path data = userDataFolder();
    std::error_code error;
    std::filesystem::create_directories(data, error);
    return data;
}

void setProgramFolder(const std::filesystem::path& folder) { chosenProgramFolder() = folder; }

std::filesystem::path TempPath() { return programFolder() / "Temp"; }

bool createTempFolder() {
    std::error_code error;
    std::filesystem::create_directories(TempPath(), error);
    // create_directories also returns false for a folder that already exists, so its result cannot
    // tell success from failure; this check can.
    return std::filesystem::is_directory(TempPath(), error);
}

std::string PersonalPath() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    std::error_code error;
    if (documents.isEmpty() || !std::filesystem::is_directory(documents.toStdString(), error)) {
        return {};
    }
    return documents.toStdString();
}

bool isDirectlyIn(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code error;
    // Links are resolved before the parent is taken, so a file that is itself a link counts as
    // lying where its target lies. The file need not exist.
    const auto fileFolder = std::filesystem::weakly_canonical(file, error).parent_path();
    if (error) {
        return false;
    }
    const auto canonicalFolder = std::filesystem::weakly_canonical(folder, error);
    return !error && fileFolder == canonicalFolder;
}

}  // namespace platform::folders
