// Tests of the folders: program folder, working folder, documents folder, "directly in".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/folders/Folders.h"

namespace {

namespace folders = platform::folders;
namespace fs = std::filesystem;

fs::path scratch() { return fs::path(std::getenv("HOME")); }

TEST(Folders, ProgramFolderIsBesideTheProgramWhenWritable) {
    folders::setProgramFolder("");
    EXPECT_EQ(folders::programFolder(), folders::programFile().parent_path());
    EXPECT_EQ(folders::programFile().filename(), "zelvo_folders_tests");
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
    EXPECT_TRUE(folders::isDirectlyIn(program / "Birds.zvs", program));
    EXPECT_TRUE(folders::isDirectlyIn(program / "sub" / ".." / "Birds.zvs", program));
    EXPECT_TRUE(folders::isDirectlyIn(scratch() / "link-to-prog" / "Birds.zvs", program));
    EXPECT_FALSE(folders::isDirectlyIn(program / "sub" / "Birds.zvs", program));
    // A text prefix of the path is not the same folder.
    EXPECT_FALSE(folders::isDirectlyIn(scratch() / "program-two" / "Birds.zvs", program));
}

}  // namespace
