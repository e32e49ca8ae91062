// Tests of the folders: program folder, working folder, documents folder, "directly in".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/folders/Folders.h"
#include "platform/folders/InstallLayout.h"

namespace {

namespace folders = platform::folders;
namespace fs = std::filesystem;

// Runs the folder rules on real directories below $HOME. HOME and XDG_DATA_HOME must be set and
// name places whose contents may be lost, since the tests remove Documents and Zelvo there. The
// folder given to setProgramFolder is shared by the whole process, so the tests that set it put it
// back to "".
fs::path scratch() { return fs::path(std::getenv("HOME")); }

// Holds only while the test program lies in a writable folder without the installed data folder,
// and while its file keeps the name checked here.
TEST(Folders, ProgramFolderIsBesideTheProgramWhenWritable) {
    folders::setProgramFolder("");
    EXPECT_EQ(folders::programFolder(), folders::programFile().parent_path());
    EXPECT_EQ(folders::programFile().filename(), "zelvo_folders_tests");
}

// A build folder keeps the sets beside the programs; an installed layout, even a writable
// one, keeps them in the user's data folder.
TEST(Folders, InstalledProgramsKeepTheSetsInTheUsersDataFolder) {
    const fs::path unpacked = scratch() / "unpacked" / "bin";
    const fs::path prefix = scratch() / "prefix";
    const fs::path installed = prefix / "bin";
    fs::create_directories(unpacked);
    // This directory alone makes the prefix count as installed; both bin folders are equally
    // writable.
    fs::create_directories(installed / folders::layout::DataFolderFromPrograms);
    const fs::path userFolder = fs::path(std::getenv("XDG_DATA_HOME")) / "Zelvo";
    // Removed first, so that finding it afterwards proves that programFolderFor created it.
    fs::remove_all(userFolder);

    EXPECT_EQ(folders::programFolderFor(unpacked), unpacked);
    EXPECT_EQ(folders::programFolderFor(installed), userFolder);
    EXPECT_TRUE(fs::is_directory(userFolder));
    fs::remove_all(prefix);
}

TEST(Folders, WorkingFolderIsCreatedInTheProgramFolderAndMayExist) {
    const fs::path program = scratch() / "program";
    fs::create_directories(program);
    folders::setProgramFolder(program);
    EXPECT_EQ(folders::TempPath(), program / "Temp");
    EXPECT_TRUE(folders::createTempFolder());
    EXPECT_TRUE(fs::is_directory(program / "Temp"));
    EXPECT_TRUE(folders::createTempFolder());
    folders::setProgramFolder("");
}

TEST(Folders, WorkingFolderThatCannotBeMadeIsReported) {
    const fs::path file = scratch() / "plain-file";
    std::ofstream(file) << "x";
    // With a plain file as the program folder, no Temp can be made below it, whatever rights the
    // user running the tests has.
    folders::setProgramFolder(file);
    EXPECT_FALSE(folders::createTempFolder());
    folders::setProgramFolder("");
}

TEST(Folders, DocumentsFolderOnlyWhenItExists) {
    const fs::path documents = scratch() / "Documents";
    fs::remove_all(documents);
    EXPECT_EQ(folders::PersonalPath(), "");
    fs::create_directories(documents);
    EXPECT_EQ(folders::PersonalPath(), documents.string());
}

TEST(Folders, DirectlyInComparesCanonicalFolders) {
    const fs::path program = scratch() / "prog";
    fs::create_directories(program / "sub");
    fs::create_directories(scratch() / "program-two");
    fs::create_directory_symlink(program, scratch() / "link-to-prog");
    // Birds.zvs is never created: the comparison has to work for files that do not exist yet.
    EXPECT_TRUE(folders::isDirectlyIn(program / "Birds.zvs", program));
    EXPECT_TRUE(folders::isDirectlyIn(program / "sub" / ".." / "Birds.zvs", program));
    EXPECT_TRUE(folders::isDirectlyIn(scratch() / "link-to-prog" / "Birds.zvs", program));
    EXPECT_FALSE(folders::isDirectlyIn(program / "sub" / "Birds.zvs", program));
    // A text prefix of the path is not the same folder.
    EXPECT_FALSE(folders::isDirectlyIn(scratch() / "program-two" / "Birds.zvs", program));
}

}  // namespace
