// Entry names, set names and the set files of a folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "picturesets/SetFolder.h"
#include "picturesets/SetNames.h"
#include "platform/archive/tests/ZipFixture.h"

namespace {

namespace fs = std::filesystem;
using archive_fixture::ScratchFolder;
using archive_fixture::writeFile;

// The letters A to L stand for positions 0 to 11, so "L.jpg" gives 11 while "M.bmp" and "@.bmp",
// the neighbours just outside that range, give none. Letter and ending match in either case, and
// "A.x.bmp" counts because only the last ending matters. A slash, backslash or colon after the dot
// rules the name out even when the ending fits.
TEST(SetNamesTest, EntryNamesGiveTheirPosition) {
    const struct {
        const char* name;
        int position;  // -1: no picture entry
    } cases[] = {{"A.ico", 0},      {"a.BMP", 0},     {"L.jpg", 11},    {"K.Gif", 10},
                 {"A.x.bmp", 0},    {"M.bmp", -1},    {"AB.bmp", -1},   {"A.jpeg", -1},
                 {"A.bmp.txt", -1}, {"A", -1},        {".bmp", -1},     {"@.bmp", -1},
                 {"A.\\x.bmp", -1}, {"A./x.bmp", -1}, {"A.:x.bmp", -1}, {"../A.bmp", -1}};
    for (const auto& item : cases) {
        const auto position = picturesets::positionOfEntry(QString::fromUtf8(item.name));
        // An empty result becomes -1 so that one table can hold both outcomes.
        EXPECT_EQ(position.value_or(-1), item.position) << item.name;
    }
}

TEST(SetNamesTest, EightCharactersAreForbiddenInSetNames) {
    for (const char* name : {"a:b", "a\\b", "a/b", "a*b", "a?b", "a<b", "a>b", "a|b"}) {
        EXPECT_TRUE(picturesets::hasForbiddenCharacter(QString::fromUtf8(name))) << name;
    }
    // The double quote is accepted although the eight characters around it in such lists are not.
    for (const char* name : {"Birds", "my \"best\" set", "a.b", "Vögel", " "}) {
        EXPECT_FALSE(picturesets::hasForbiddenCharacter(QString::fromUtf8(name))) << name;
    }
}

// This check is looser than hasForbiddenCharacter: "a:b?<c>|d" passes here. Only empty names, the
// two dot folders, a slash and a NUL are refused.
TEST(SetNamesTest, AnyPlainFileNameCanNameASet) {
    for (const char* name : {"Birds", "St*r", "a:b?<c>|d", "..\\x", ".hidden", "...", " "}) {
        EXPECT_TRUE(picturesets::canNameASet(QString::fromUtf8(name))) << name;
    }
    for (const char* name : {"", ".", "..", "../x", "a/b", "/abs"}) {
        EXPECT_FALSE(picturesets::canNameASet(QString::fromUtf8(name))) << name;
    }
    // The NUL is joined on as a QChar because a C string would end at it and test plain "a"
    // instead.
    EXPECT_FALSE(picturesets::canNameASet(QStringLiteral("a") + QChar(u'\0') + "b"));
}

TEST(SetFolderTest, ListsFindsAndChecksSetFilesWithoutRegardToCase) {
    ScratchFolder program;
    const QString folder = QString::fromStdString(program.path().string());
    for (const char* name :
         {"birds.zvs", "Fish.ZVS", "Ants.zvs", ".hidden.zvs", "notes.txt", "preview.bmp", "zvs"}) {
        writeFile(program.path() / name, "");
    }
    // A folder with a set's ending must stay out of setNames, yet setExists still reports its name
    // as taken.
    fs::create_directories(program.path() / "Folder.zvs");
    fs::create_directories(program.path() / "Temp");

    // The order ignores case too; a plain comparison would put "Fish" before "birds".
    EXPECT_EQ(picturesets::setNames(folder), (QStringList{"Ants", "birds", "Fish"}));
    // An existing file is returned in its own spelling, and only an unknown name gets a fresh
    // ".zvs" path.
    EXPECT_EQ(picturesets::setFilePath(folder, "BIRDS"), folder + "/birds.zvs");
    EXPECT_EQ(picturesets::setFilePath(folder, "fish"), folder + "/Fish.ZVS");
    EXPECT_EQ(picturesets::setFilePath(folder, "New"), folder + "/New.zvs");
    for (const char* name : {"Birds", "FISH", "ants", "folder"}) {
        EXPECT_TRUE(picturesets::setExists(folder, name)) << name;
    }
    EXPECT_FALSE(picturesets::setExists(folder, "Birds2"));
    // For a folder that does not exist the answer is true, whatever the name.
    EXPECT_TRUE(picturesets::setExists(folder + "/missing", "Anything"));
}

TEST(SetFolderTest, EmptyFolderRemovesFilesAndKeepsFolders) {
    ScratchFolder scratch;
    for (const char* name : {"A.bmp", ".hidden", "noext"}) {
        writeFile(scratch.path() / name, "x");
    }
    fs::create_directories(scratch.path() / "kept");
    // The link's target does not exist, so a check that follows links would miss it; the link
    // itself has to go.
    fs::create_symlink(scratch.path() / "nowhere", scratch.path() / "dangling");
    picturesets::emptyFolder(QString::fromStdString(scratch.path().string()));
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(scratch.path()), {}),
              std::vector<fs::path>{scratch.path() / "kept"});
}

}  // namespace
