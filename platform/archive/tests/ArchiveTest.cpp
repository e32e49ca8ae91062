// The archive layer: zero-byte sets, the collection, close by rename, safe extraction.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>

#include "platform/archive/Archive.h"
#include "platform/archive/tests/ZipFixture.h"
#include "testing/FileText.h"

namespace {

namespace fs = std::filesystem;
using archive_fixture::ScratchFolder;
using archive_fixture::writeFile;
using archive_fixture::writeZip;
using archive_fixture::zipEntry;
using archive_fixture::zipNames;
using platform::archive::Archive;
using platform::archive::Mode;
using testing_support::fileText;
using Names = std::vector<std::string>;

Names entryNames(const Archive& archive) {
    Names names;
    for (const auto& entry : archive.entries()) {
        names.push_back(entry.name);
    }
    return names;
}

// A result of 0 means that stat failed.
ino_t inodeOf(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// GoogleTest builds a new fixture object for each test, so each gets its own scratch folder and
// reused names such as Birds.zvs never meet.
class ArchiveTest : public ::testing::Test {
protected:
    fs::path file(const std::string& name) const { return m_folder.path() / name; }
    ScratchFolder m_folder;
};

TEST_F(ArchiveTest, ZeroByteSetOpensEmptyAndStaysZeroBytes) {
    const auto set = file("Empty.zvs");
    writeFile(set, "");
    for (Mode mode : {Mode::ReadOnly, Mode::ReadWrite}) {
        Archive archive;
        // The archive calls return an error or nothing, so ASSERT_FALSE here means that the open
        // succeeded.
        ASSERT_FALSE(archive.open(set, mode));
        EXPECT_EQ(archive.count(), 0);
        EXPECT_FALSE(archive.close());
        // Checked inside the loop, so the second mode opens the file as the first one left it.
        ASSERT_TRUE(fs::exists(set));
        EXPECT_EQ(fs::file_size(set), 0u);
    }
}

TEST_F(ArchiveTest, AddToZeroByteSetWritesAZipThatUnzipAccepts) {
    const auto set = file("Birds.zvs");
    writeFile(set, "");
    const auto picture = file("A.bmp");
    writeFile(picture, std::string(5000, 'x'));
    {
        Archive archive;
        ASSERT_FALSE(archive.open(set));
        ASSERT_FALSE(archive.add(picture));
        EXPECT_EQ(archive.count(), 1);
        ASSERT_FALSE(archive.close());
    }
    EXPECT_EQ(zipNames(set), Names{"A.bmp"});
    EXPECT_EQ(zipEntry(set, "A.bmp"), std::string(5000, 'x'));
    // Stored without compression, the entry alone would take 5000 bytes. A run of one letter
    // deflates to a tiny fraction of that, which leaves room for the ZIP headers below the bound.
    EXPECT_LT(fs::file_size(set), 1000u) << "deflated";
    // The quotes keep a path with spaces one shell word. unzip -t checks the entries against their
    // CRCs and exits with 0 when it finds no error; if unzip is not installed, the shell's own
    // status is not 0 and the test fails too.
    const std::string command = "unzip -tqq '" + set.string() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST_F(ArchiveTest, RemovingEveryEntryLeavesAZeroByteSet) {
    const auto set = file("Birds.zvs");
    writeZip(set, {{"A.bmp", "a"}, {"B.gif", "b"}});
    Archive archive;
    ASSERT_FALSE(archive.open(set));
    // Going from the back keeps the other entry at position 0. The third call then meets an empty
    // collection and must give an error.
    ASSERT_FALSE(archive.remove(1));
    ASSERT_FALSE(archive.remove(0));
    EXPECT_EQ(archive.remove(0)->number, platform::archive::NoSuchEntry);
    ASSERT_FALSE(archive.close());
    // libzip by default deletes the file of an archive closed with no entries, so an empty set
    // that still exists is the archive layer's doing.
    ASSERT_TRUE(fs::exists(set));
    EXPECT_EQ(fs::file_size(set), 0u);
    EXPECT_EQ(m_folder.fileNames(), Names{"Birds.zvs"});
}

TEST_F(ArchiveTest, CollectionShiftsOnRemoveAndAddReplacesAnEqualName) {
    const auto set = file("Birds.zvs");
    writeZip(set, {{"A.bmp", "a"}, {"B.gif", "b"}, {"C.jpg", "c"}});
    const auto picture = file("C.jpg");
    writeFile(picture, "new c");
    {
        Archive archive;
        ASSERT_FALSE(archive.open(set));
        EXPECT_EQ(entryNames(archive), (Names{"A.bmp", "B.gif", "C.jpg"}));
        // Removal closes the gap at once, before any close: B.gif moves from 1 to 0 and C.jpg from
        // 2 to 1, so position 2 no longer holds an item.
        ASSERT_FALSE(archive.remove(0));
        EXPECT_EQ(archive.item(0)->name, "B.gif");
        EXPECT_FALSE(archive.item(2));
        // The entry takes the file's name without its folder. C.jpg is already there, so the count
        // stays at two instead of growing to three.
        ASSERT_FALSE(archive.add(picture));
        EXPECT_EQ(entryNames(archive), (Names{"B.gif", "C.jpg"}));
        ASSERT_FALSE(archive.close());
    }
    EXPECT_EQ(zipNames(set), (Names{"B.gif", "C.jpg"}));
    EXPECT_EQ(zipEntry(set, "C.jpg"), "new c");
}

TEST_F(ArchiveTest, CloseRenamesANewFileOverTheSetAndLeavesNoTemporaryFile) {
    const auto set = file("Birds.zvs");
    writeZip(set, {{"A.bmp", "a"}});
    ::chmod(set.c_str(), 0640);
    const ino_t before = inodeOf(set);
    const auto picture = file("B.bmp");
    writeFile(picture, "b");
    Archive archive;
    ASSERT_FALSE(archive.open(set));
    ASSERT_FALSE(archive.add(picture));
    ASSERT_FALSE(archive.close());
    // A rewrite in place would keep the inode; a different one shows that another file now stands
    // under the set's name.
    EXPECT_NE(inodeOf(set), before);
    // The new file must take over the mode of the old one, here 0640: read and write for the
    // owner, read for the group.
    EXPECT_EQ(fs::status(set).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The added picture lies in the same folder as the set, so it is listed too; a third name
    // would be a leftover temporary file.
    EXPECT_EQ(m_folder.fileNames(), (Names{"B.bmp", "Birds.zvs"}));
}

TEST_F(ArchiveTest, FailedOrAbandonedSaveLeavesTheOldSetWhole) {
    const auto set = file("Birds.zvs");
    writeZip(set, {{"A.bmp", "a"}, {"B.bmp", "b"}});
    const std::string original = fileText(set);
    const auto picture = file("C.bmp");
    writeFile(picture, "c");
    {
        // Leaves the block without close, so the destructor has to drop the pending removal.
        Archive abandoned;
        ASSERT_FALSE(abandoned.open(set));
        ASSERT_FALSE(abandoned.remove(0));
    }
    EXPECT_EQ(fileText(set), original);
    {
        // The added file is read only while close writes; its loss makes close fail midway.
        Archive failing;
        ASSERT_FALSE(failing.open(set));
        ASSERT_FALSE(failing.remove(0));
        ASSERT_FALSE(failing.add(picture));
        fs::remove(picture);
        EXPECT_TRUE(failing.close());
        // Even a failed close ends the session; the pending changes are not kept for another
        // attempt.
        EXPECT_FALSE(failing.isOpen());
    }
    EXPECT_EQ(fileText(set), original);
    // The picture was deleted above, so the set is the only file that may be left.
    EXPECT_EQ(m_folder.fileNames(), Names{"Birds.zvs"});
}

TEST_F(ArchiveTest, BrokenOrMissingFilesFailToOpenAndStayUntouched) {
    const std::string zip = fileText([&] {
        writeZip(file("whole.zip"), {{"A.bmp", std::string(3000, 'a')}});
        return file("whole.zip");
    }());
    // A ZIP reader starts from the end record, which takes the last 22 bytes when the archive has
    // no comment. The truncated case loses it with the second half of the file; the zeroed case
    // keeps the file's size but blanks the record.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"text", "this is no archive"},
                 {"truncated", zip.substr(0, zip.size() / 2)},
                 {"zeroed directory", zip.substr(0, zip.size() - 22) + std::string(22, '\0')}};
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.name);
        const auto set = file("Broken.zvs");
        writeFile(set, broken.bytes);
        for (Mode mode : {Mode::ReadOnly, Mode::ReadWrite}) {
            Archive archive;
            const auto error = archive.open(set, mode);
            ASSERT_TRUE(error);
            EXPECT_NE(error->number, 0);
            EXPECT_FALSE(error->description.empty());
            EXPECT_FALSE(archive.isOpen());
            // Closing an archive that never opened is no error.
            EXPECT_FALSE(archive.close());
        }
        EXPECT_EQ(fileText(set), broken.bytes);
    }
    // The default mode allows changes, yet it must not create a set that does not exist.
    Archive missing;
    EXPECT_TRUE(missing.open(file("Missing.zvs")));
    EXPECT_FALSE(fs::exists(file("Missing.zvs")));
}

TEST_F(ArchiveTest, ReadOnlyArchiveRefusesChanges) {
    const auto set = file("Birds.zvs");
    writeZip(set, {{"A.bmp", "a"}});
    writeFile(file("B.bmp"), "b");
    Archive archive;
    ASSERT_FALSE(archive.open(set, Mode::ReadOnly));
    // Entry 0 and the file B.bmp both exist, so the mode alone can be the reason for these two
    // errors.
    EXPECT_EQ(archive.remove(0)->number, platform::archive::ReadOnly);
    EXPECT_EQ(archive.add(file("B.bmp"))->number, platform::archive::ReadOnly);
    EXPECT_FALSE(archive.close());
    EXPECT_EQ(zipNames(set), Names{"A.bmp"});
}

TEST(EntryNameTest, OnlyNamesWithoutAFolderPartArePlain) {
    // Two leading dots are harmless within a longer name; only the whole names "." and ".." are
    // refused. Backslash and colon are refused as well, although POSIX allows them in file names,
    // because they separate folders and drives on Windows.
    const struct {
        const char* name;
        bool plain;
    } cases[] = {{"A.bmp", true},       {"a b.jpg", true},     {"..A.bmp", true},
                 {"../A.bmp", false},   {"..", false},         {".", false},
                 {"", false},           {"/tmp/A.bmp", false}, {"sub/A.bmp", false},
                 {"sub\\A.bmp", false}, {"C:A.bmp", false},    {"C:\\A.bmp", false}};
    for (const auto& item : cases) {
        EXPECT_EQ(platform::archive::isPlainEntryName(item.name), item.plain) << item.name;
    }
}

TEST_F(ArchiveTest, ExtractWritesPlainNamesOnlyAndKeepsTheSizeBound) {
    const auto set = file("Odd.zvs");
    writeZip(set, {{"A.bmp", "picture"},
                   {"../B.bmp", "escape"},
                   {"sub/C.bmp", "nested"},
                   {"/tmp/D.bmp", "absolute"},
                   {"C:E.bmp", "drive"},
                   {"F.bmp", std::string(2048, 'f')}});
    // A second folder keeps the set file itself out of the listing checked at the end.
    ScratchFolder target;
    Archive archive;
    ASSERT_FALSE(archive.open(set, Mode::ReadOnly));
    // Stops the test before the item calls below dereference a position that is not there.
    ASSERT_EQ(archive.count(), 6);
    EXPECT_FALSE(archive.extract(*archive.item(0), target.path(), 1024));
    for (int position = 1; position <= 4; ++position) {
        const auto error = archive.extract(*archive.item(position), target.path(), 1024);
        ASSERT_TRUE(error) << archive.item(position)->name;
        EXPECT_EQ(error->number, platform::archive::UnsafeEntryName);
    }
    // 2048 bytes against a bound of 1024. The name is plain, so the size alone decides, and the
    // listing below shows that no partial F.bmp stays behind.
    EXPECT_EQ(archive.extract(*archive.item(5), target.path(), 1024)->number,
              platform::archive::EntryTooLarge);
    EXPECT_EQ(target.fileNames(), Names{"A.bmp"});
    EXPECT_EQ(fileText(target.path() / "A.bmp"), "picture");
    EXPECT_FALSE(fs::exists(m_folder.path() / "B.bmp"));
    // A refused nested entry must not leave its folder behind either; fileNames lists no folders,
    // so this needs its own check.
    EXPECT_FALSE(fs::exists(target.path() / "sub"));
}

}  // namespace
