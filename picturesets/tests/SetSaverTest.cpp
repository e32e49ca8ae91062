// Saving replaced pictures: one entry per letter, partial saves, the scratch folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "picturesets/SetLoader.h"
#include "picturesets/SetSaver.h"
#include "picturesets/tests/PictureFixture.h"
#include "platform/archive/tests/ZipFixture.h"
#include "testing/FileText.h"

namespace {

namespace fs = std::filesystem;
using archive_fixture::ScratchFolder;
using archive_fixture::writeFile;
using archive_fixture::writeZip;
using archive_fixture::zipEntry;
using archive_fixture::zipNames;
using picture_fixture::pictureBytes;
using picture_fixture::showsColour;
using picturesets::Replacement;
using picturesets::Replacements;
using testing_support::fileText;
using Names = std::vector<std::string>;

const QColor Red(200, 0, 0), Blue(0, 0, 200);

// Each test gets a fresh program folder with the set and its scratch folder, and a second folder
// for chosen pictures. SetUp makes only the scratch folder; every test writes the set in the state
// it needs.
class SetSaverTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(scratch()); }
    fs::path scratch() const { return m_program.path() / "Temp"; }
    fs::path set() const { return m_program.path() / "Birds.zvs"; }
    // A picture the player chose, outside the program folder.
    QString chosen(const std::string& name, const std::string& bytes) {
        const fs::path path = m_pictures.path() / name;
        writeFile(path, bytes);
        return QString::fromStdString(path.string());
    }
    static Replacement file(const QString& path) {
        return Replacement{Replacement::Kind::File, path, {}};
    }
    // The image is 96 x 96 so that a test can tell whether the size survives saving and loading.
    static Replacement bitmap(QColor colour) {
        QImage image(96, 96, QImage::Format_RGB32);
        image.fill(colour);
        return Replacement{Replacement::Kind::Bitmap, {}, image};
    }
    // An empty result means success, so ASSERT_FALSE(save(...)) demands that the save worked.
    std::optional<platform::archive::Error> save(const Replacements& replacements) {
        return picturesets::saveReplacements(QString::fromStdString(set().string()),
                                             QString::fromStdString(scratch().string()),
                                             replacements);
    }
    ScratchFolder m_program;
    ScratchFolder m_pictures;
};

// A zero-byte file counts as a set without entries. The position picks the letter, so 0 becomes
// "A" and 2 becomes "C"; a file keeps its ending and a bitmap gets ".bmp".
TEST_F(SetSaverTest, ZeroByteSetTakesFilesUnchangedAndBitmapsAsBmp) {
    writeFile(set(), "");
    const std::string icon = pictureBytes("ico", Red);
    Replacements replacements;
    replacements[0] = file(chosen("flower.ico", icon));
    replacements[2] = bitmap(Blue);

    ASSERT_FALSE(save(replacements));

    EXPECT_EQ(zipNames(set()), (Names{"A.ico", "C.bmp"}));
    // Comparing bytes proves that the chosen file was stored as it is and not encoded again.
    EXPECT_EQ(zipEntry(set(), "A.ico"), icon);
    EXPECT_TRUE(fs::is_empty(scratch()));
    const auto loaded = picturesets::loadSetPictures(QString::fromStdString(set().string()),
                                                     QString::fromStdString(scratch().string()));
    EXPECT_TRUE(loaded[0] && showsColour(*loaded[0], Red));
    EXPECT_TRUE(loaded[2] && showsColour(*loaded[2], Blue));
    EXPECT_EQ(loaded[2]->size(), QSize(96, 96));
    // Position 1 had no replacement, so no "B" entry may appear when the set is read back.
    EXPECT_FALSE(loaded[1]);
}

// Two entries claim position 0 at the start, "A.bmp" and "a.GIF", and the first save must remove
// both. The old entry goes and the new one is appended, which is why "A" comes last in each
// expected list.
TEST_F(SetSaverTest, SavesWithChangingEndingsKeepOneEntryPerLetter) {
    writeZip(set(), {{"A.bmp", "old"}, {"a.GIF", "older"}, {"B.jpg", "b"}, {"readme.txt", "r"}});
    const struct {
        Replacement replacement;
        Names expected;
    } steps[] = {
        {file(chosen("one.ico", pictureBytes("ico", Red))), {"B.jpg", "readme.txt", "A.ico"}},
        {file(chosen("two.JPG", pictureBytes("jpg", Red))), {"B.jpg", "readme.txt", "A.JPG"}},
        {bitmap(Blue), {"B.jpg", "readme.txt", "A.bmp"}},
        {file(chosen("four.gif", pictureBytes("gif", Red))), {"B.jpg", "readme.txt", "A.gif"}},
    };
    // The steps share one set, so each save has to replace what the step before it left, under a
    // different ending. The ending keeps the case of the chosen file: "two.JPG" is stored as
    // "A.JPG".
    for (const auto& step : steps) {
        Replacements replacements;
        replacements[0] = step.replacement;
        ASSERT_FALSE(save(replacements));
        EXPECT_EQ(zipNames(set()), step.expected);
        EXPECT_TRUE(fs::is_empty(scratch()));
    }
}

// Positions are saved in rising order. Position 0 succeeds, position 1 fails on a missing file,
// and position 2 is never reached, so "C.bmp" keeps its old bytes.
TEST_F(SetSaverTest, FirstFailureStopsButEarlierPositionsStayWritten) {
    writeZip(set(), {{"B.bmp", "old b"}, {"C.bmp", "old c"}});
    Replacements replacements;
    replacements[0] = file(chosen("a.bmp", pictureBytes("bmp", Red)));
    // This path is never written, which makes the second replacement fail.
    replacements[1] = file(QString::fromStdString((m_pictures.path() / "gone.bmp").string()));
    replacements[2] = bitmap(Blue);

    const auto error = save(replacements);

    ASSERT_TRUE(error);
    EXPECT_EQ(error->number, platform::archive::FileSystem);
    EXPECT_NE(error->description.find("gone.bmp"), std::string::npos);
    // "B.bmp" must still be listed: a replacement that cannot be read may not cost the set its old
    // picture.
    EXPECT_EQ(zipNames(set()), (Names{"B.bmp", "C.bmp", "A.bmp"}));
    EXPECT_EQ(zipEntry(set(), "C.bmp"), "old c");
    EXPECT_TRUE(fs::is_empty(scratch()));
}

TEST_F(SetSaverTest, BrokenOrMissingSetIsReportedAndLeftAlone) {
    Replacements replacements;
    replacements[0] = bitmap(Red);
    // The text matters: a file of zero bytes would be taken as an empty set and the save would
    // succeed.
    writeFile(set(), "no archive at all");
    EXPECT_TRUE(save(replacements));
    EXPECT_EQ(fileText(set()), "no archive at all");
    fs::remove(set());
    EXPECT_TRUE(save(replacements));
    // Saving to a missing set must not create one.
    EXPECT_FALSE(fs::exists(set()));
    EXPECT_TRUE(fs::is_empty(scratch()));
}

TEST_F(SetSaverTest, ReadOnlySetIsMadeWritableFirst) {
    writeZip(set(), {{"A.bmp", "old"}});
    // Without the write permission the save has to change the file's permissions before it can
    // replace the entry.
    fs::permissions(set(), fs::perms::owner_read);
    Replacements replacements;
    replacements[0] = bitmap(Red);
    ASSERT_FALSE(save(replacements));
    EXPECT_EQ(zipNames(set()), Names{"A.bmp"});
    // The entry name is the same before and after, so only the content shows that the save took
    // place.
    EXPECT_NE(zipEntry(set(), "A.bmp"), "old");
}

}  // namespace
