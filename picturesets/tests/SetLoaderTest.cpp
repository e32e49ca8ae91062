// Loading set files: which entries fill which positions, and what a load leaves behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "picturesets/SetLoader.h"
#include "picturesets/tests/PictureFixture.h"
#include "platform/archive/tests/ZipFixture.h"
#include "testing/FileText.h"

namespace {

namespace fs = std::filesystem;
using archive_fixture::Entries;
using archive_fixture::ScratchFolder;
using archive_fixture::writeFile;
using archive_fixture::writeZip;
using picture_fixture::pictureBytes;
using picture_fixture::showsColour;
using picturesets::loadSetPictures;
using testing_support::fileText;

// Checks loadSetPictures against set files written for each test. The table of LoadCase values
// drives one parameterised test that looks at the twelve positions, the set file and the folders
// after a load. BudgetTest covers the limits on memory, unpacked bytes and processor time with
// small files that decode or unpack to much more, and the remaining tests cover an oversized
// entry, a set packed by the zip tool and a missing set. The colours lie further apart than
// showsColour tolerates, so a picture in the wrong place is noticed.
const QColor Red(200, 0, 0), Blue(0, 0, 200), Green(0, 160, 0), Yellow(230, 230, 0);

// A null `rawBytes` means that the set is zipped from `entries`; an empty string is different, it
// makes a file of zero bytes. Positions absent from `expected` must stay empty.
struct LoadCase {
    const char* title;
    Entries entries;                 // the set file's entries, in order
    const char* rawBytes;            // instead of entries: the whole file
    std::map<int, QColor> expected;  // positions that show a picture of the set
};

// GoogleTest finds this by its argument type and prints the title instead of dumping the picture
// bytes of a case.
void PrintTo(const LoadCase& item, std::ostream* out) { *out << item.title; }

std::vector<LoadCase> loadCases() {
    const std::string red = pictureBytes("bmp", Red);
    const std::string blue = pictureBytes("bmp", Blue);
    // A letter's place in the alphabet is its position, so A is 0, E is 4 and K is 10. L is the
    // last one in use, which makes M.bmp a name without a position. Entries are listed in the
    // order in which the loader meets them, which decides the cases where two share a letter.
    std::vector<LoadCase> cases = {
        {"zero-byte set", {}, "", {}},
        {"not an archive", {}, "PK\x03\x04 but broken", {}},
        {"later entry of a letter wins, whatever its case",
         {{"a.BMP", red}, {"A.bmp", blue}},
         nullptr,
         {{0, Blue}}},
        {"names that are no picture entry",
         {{"AB.bmp", red}, {"A.jpeg", red}, {"M.bmp", red}, {"A.bmp.txt", red}, {"A", red}},
         nullptr,
         {}},
        {"names with a folder part",
         {{"../A.bmp", red},
          {"sub/B.bmp", red},
          {"C:C.bmp", red},
          {"/tmp/D.bmp", red},
          {"E.\\x.bmp", red}},
         nullptr,
         {}},
        {"a later unreadable entry leaves the earlier picture",
         {{"A.bmp", red}, {"a.BMP", "broken"}},
         nullptr,
         {{0, Red}}},
        {"only the wild shape", {{"K.gif", pictureBytes("gif", Green)}}, nullptr, {{10, Green}}},
        {"unreadable or oversized pictures",
         {{"A.bmp", "not a picture"},
          {"B.bmp", picture_fixture::hugeBitmapHeader()},
          {"C.bmp", pictureBytes("png", Red)},  // a kind no set holds
          {"E.bmp", blue}},
         nullptr,
         {{4, Blue}}},
        {"every kind under every letter", {}, nullptr, {}},
    };
    // Twelve letters in the four kinds, each recognised by its content.
    LoadCase& full = cases.back();
    const char* kinds[] = {"ico", "bmp", "gif", "jpg"};
    const QColor colours[] = {Red, Blue, Green, Yellow};
    // `full` refers into the vector, so no case may be added to `cases` while this loop fills it.
    for (int position = 0; position < 12; ++position) {
        const char* kind = kinds[position % 4];
        // The extra position / 4 shifts the colours by one in each group of four, so a kind never
        // repeats a colour: the icons at 0, 4 and 8 are red, blue and green. Neighbouring
        // positions differ too, so such mix-ups fail the test.
        const QColor colour = colours[(position / 4 + position) % 4];
        full.entries.emplace_back(std::string(1, char('A' + position)) + "." + kind,
                                  pictureBytes(kind, colour));
        full.expected[position] = colour;
    }
    return cases;
}

class SetLoaderTest : public ::testing::TestWithParam<LoadCase> {
protected:
    ScratchFolder m_program;
    fs::path scratch() const { return m_program.path() / "Temp"; }
    void SetUp() override {
        // The working folder starts out used: the load has to clear the loose file but leave the
        // subfolder alone.
        fs::create_directories(scratch() / "kept");
        writeFile(scratch() / "left over.bmp", "from an earlier run");
    }
};

TEST_P(SetLoaderTest, FillsOnlyPicturePositionsAndLeavesNothingBehind) {
    const LoadCase& item = GetParam();
    const fs::path set = m_program.path() / "Birds.zvs";
    if (item.rawBytes != nullptr) {
        writeFile(set, item.rawBytes);
    } else {
        writeZip(set, item.entries);
    }
    // Read before the load, so that the comparison below covers broken set files as well as proper
    // archives.
    const std::string before = fileText(set);

    const auto pictures = loadSetPictures(QString::fromStdString(set.string()),
                                          QString::fromStdString(scratch().string()));

    for (int position = 0; position < 12; ++position) {
        const auto found = item.expected.find(position);
        if (found == item.expected.end()) {
            EXPECT_FALSE(pictures[position]) << "position " << position;
        } else {
            // ASSERT ends the test here when the picture is missing, before the next line
            // dereferences it.
            ASSERT_TRUE(pictures[position]) << "position " << position;
            EXPECT_TRUE(showsColour(*pictures[position], found->second)) << "position " << position;
        }
    }
    EXPECT_EQ(fileText(set), before) << "a load never writes the set";
    EXPECT_EQ(ScratchFolder::fileNamesIn(scratch()), std::vector<std::string>{});
    EXPECT_TRUE(fs::is_directory(scratch() / "kept"));
    // This also catches entries that escape the working folder: "../A.bmp" unpacked from Temp
    // would land next to the set.
    EXPECT_EQ(m_program.fileNames(), std::vector<std::string>{"Birds.zvs"});
}

INSTANTIATE_TEST_SUITE_P(Sets, SetLoaderTest, ::testing::ValuesIn(loadCases()));

TEST(SetLoaderBoundTest, EntryAboveTheSizeBoundIsSkipped) {
    ScratchFolder program;
    const fs::path scratch = program.path() / "Temp";
    fs::create_directories(scratch);
    const fs::path set = program.path() / "Big.zvs";
    // Zeros deflate to almost nothing: a small file that would unpack to 17 MiB.
    std::string padded = pictureBytes("bmp", Red);
    // Zeros after a bitmap do not stop it from loading, as the 40 KiB one further down shows, so
    // only the size can be the reason for the empty position.
    padded.resize(17 * 1024 * 1024, '\0');
    writeZip(set, {{"A.bmp", padded}, {"B.bmp", pictureBytes("bmp", Blue)}});
    const auto pictures = loadSetPictures(QString::fromStdString(set.string()),
                                          QString::fromStdString(scratch.string()));
    EXPECT_FALSE(pictures[0]);
    // One oversized entry costs only its own position; the entry after it is still loaded.
    EXPECT_TRUE(pictures[1] && showsColour(*pictures[1], Blue));
    EXPECT_TRUE(fs::is_empty(scratch));
}

// Makes the directory of a ZIP file state `size` uncompressed bytes for one entry, in its local
// and its central header, as a crafted set would.
void stateSize(const fs::path& path, const std::string& name, std::uint32_t size) {
    // Only the stated size changes. The packed data, its length and its checksum stay as written,
    // and since bytes are replaced in place, the offsets inside the archive still hold.
    std::string bytes = fileText(path);
    // Walks through the occurrences of one header signature. The three offsets count from the
    // signature, because local and central headers keep the same fields in different places.
    const auto patch = [&](const char* signature, std::size_t sizeAt, std::size_t nameLengthAt,
                           std::size_t nameAt) {
        for (std::size_t at = bytes.find(signature); at != std::string::npos;
             at = bytes.find(signature, at + 4)) {
            // The name length has two bytes, low one first: 5 and 0 for "A.bmp". Without the casts
            // a byte above 127 could turn negative and spoil the sum.
            const std::size_t length = static_cast<unsigned char>(bytes[at + nameLengthAt]) |
                                       static_cast<unsigned char>(bytes[at + nameLengthAt + 1])
                                           << 8;
            // Compares the whole stored name, so a longer name that merely begins with `name` is
            // not touched.
            if (bytes.compare(at + nameAt, length, name) == 0) {
                for (int i = 0; i < 4; ++i) {
                    // Least significant byte first: a size of 54 is written as 0x36 and three
                    // zeros.
                    bytes[at + sizeAt + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
                }
            }
        }
    };
    patch("PK\x03\x04", 22, 26, 30);
    patch("PK\x01\x02", 24, 28, 46);
    writeFile(path, bytes);
}

class BudgetTest : public ::testing::Test {
protected:
    ScratchFolder m_program;
    fs::path scratch() const { return m_program.path() / "Temp"; }
    fs::path set() const { return m_program.path() / "Crafted.zvs"; }
    void SetUp() override { fs::create_directories(scratch()); }
    // Loads Crafted.zvs, which a test has to write first, and checks after each load that the
    // working folder is empty, whether or not pictures were refused.
    picturesets::LoadedPictures load(const picturesets::LoadBudget& budget = {}) {
        auto pictures = loadSetPictures(QString::fromStdString(set().string()),
                                        QString::fromStdString(scratch().string()), budget);
        EXPECT_TRUE(fs::is_empty(scratch()));
        return pictures;
    }
};

TEST_F(BudgetTest, RunLengthBitmapsOf5700SquareStayOutsideTheDecodingBudget) {
    Entries entries;
    for (char letter = 'A'; letter <= 'L'; ++letter) {
        // Each file is 273,664 bytes: 5700 lines of 23 runs and a line end, 48 bytes a line, plus
        // the end mark and 62 bytes of headers. Decoded, it has over 32 million pixels.
        entries.emplace_back(std::string(1, letter) + ".bmp",
                             picture_fixture::runLengthBitmapBytes({5700, 5700}, Red));
    }
    writeZip(set(), entries);
    // Even the first picture is refused, so the limit applies to a single one and not just to the
    // sum of twelve.
    for (const auto& picture : load()) {
        EXPECT_FALSE(picture);
    }
}

TEST_F(BudgetTest, LargePicturesAreDecodedAtMostAtTheShownSize) {
    writeZip(set(), {{"A.bmp", picture_fixture::runLengthBitmapBytes({1000, 700}, Red)},
                     {"B.jpg", picture_fixture::statedSizeJpegBytes({8200, 6200}, Blue)},
                     {"C.bmp", pictureBytes("bmp", Green, {40, 30})}});
    picturesets::LoadBudget budget;
    // The shown size is an upper bound: 1000 x 700 comes out as 192 x 192, without keeping its
    // proportions, while 40 x 30 is not enlarged.
    budget.pictureSize = QSize(192, 192);
    const auto pictures = load(budget);
    ASSERT_TRUE(pictures[0] && pictures[1] && pictures[2]);
    EXPECT_EQ(pictures[0]->size(), QSize(192, 192));
    EXPECT_TRUE(showsColour(*pictures[0], Red));
    // Only the size is checked here, because the blue data covers just a small part of the stated
    // area and the centre is filler.
    EXPECT_EQ(pictures[1]->size(), QSize(192, 192));
    EXPECT_EQ(pictures[2]->size(), QSize(40, 30));
}

// Each entry's cost is known before it is decoded: one that would overrun what is left of the
// load's memory or work is not decoded, and the entries after it still are.
TEST_F(BudgetTest, NoEntryDecodesBeyondWhatIsLeftOfTheBudget) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        // Every coefficient of 6000 x 6000 is kept: 72 MB.
        {"A.jpg", picture_fixture::scannedJpegBytes({6000, 6000}, true, 10)},
        // 8 MB of coefficients, passed over 400 times: beyond the 200 ms of a load.
        {"A.jpg", picture_fixture::scannedJpegBytes({2000, 2000}, true, 400)},
        // Listed as 32 x 32, decoded at 3000 x 3000.
        {"A.ico", picture_fixture::iconHoldingPng({3000, 3000}, Red)},
    };
    // The costly entry comes first, so the blue bitmap after it proves that the refusal used up
    // neither the memory nor the time of the load.
    for (const auto& item : cases) {
        writeZip(set(), {{item.name, item.bytes}, {"B.bmp", pictureBytes("bmp", Blue)}});
        const auto pictures = load();
        EXPECT_FALSE(pictures[0]) << item.name;
        EXPECT_TRUE(pictures[1] && showsColour(*pictures[1], Blue)) << item.name;
    }
    // The counterpart: a progressive JPEG with ten scans does load when it is small, so the
    // refusals above are due to cost and not to the kind of file.
    writeZip(set(), {{"A.jpg", picture_fixture::scannedJpegBytes({64, 64}, true, 10)}});
    EXPECT_TRUE(load()[0]);
}

// Neither a bitmap followed by megabytes that claims its header only, nor a JPEG that claims
// all but its end marker (cut there, it would still show): an entry's size is what it holds.
TEST_F(BudgetTest, AnEntryThatInflatesBeyondItsStatedSizeIsNotUsed) {
    std::string padded = pictureBytes("bmp", Red);
    padded.resize(4 * 1024 * 1024, '\0');
    const std::string jpeg = pictureBytes("jpg", Green);
    writeZip(set(), {{"A.bmp", padded}, {"B.jpg", jpeg}, {"C.bmp", pictureBytes("bmp", Blue)}});
    // 54 bytes are just the bitmap's two headers, 14 and 40. The sizes can be changed only after
    // writeZip, which states the true ones.
    stateSize(set(), "A.bmp", 54);
    stateSize(set(), "B.jpg", static_cast<std::uint32_t>(jpeg.size() - 2));
    const auto pictures = load();
    EXPECT_FALSE(pictures[0]);
    EXPECT_FALSE(pictures[1]);
    // The entry with a true size still loads, so a false one elsewhere does not discard the whole
    // set.
    EXPECT_TRUE(pictures[2] && showsColour(*pictures[2], Blue));
}

TEST_F(BudgetTest, UnpackingStopsWhenTheLoadsBytesAreSpent) {
    std::string padded = pictureBytes("bmp", Red);
    padded.resize(40 * 1024, '\0');  // a bitmap followed by zeros still loads
    writeZip(set(), {{"A.bmp", padded}, {"B.bmp", padded}, {"C.bmp", pictureBytes("bmp", Blue)}});
    picturesets::LoadBudget budget;
    // A takes 40 of the 64 KiB and leaves 24, too little for B. C has only 32 x 32 pixels and
    // would fit into the rest, yet it stays empty: once an entry overruns this budget, unpacking
    // ends for the whole load.
    budget.unpackedBytes = 64 * 1024;
    const auto pictures = load(budget);
    EXPECT_TRUE(pictures[0] && showsColour(*pictures[0], Red));
    EXPECT_FALSE(pictures[1]);
    EXPECT_FALSE(pictures[2]);
}

TEST_F(BudgetTest, NoProcessorTimeLeftLoadsNothing) {
    writeZip(set(), {{"A.bmp", pictureBytes("bmp", Red)}});
    picturesets::LoadBudget budget;
    budget.processorTime = std::chrono::nanoseconds(0);
    EXPECT_FALSE(load(budget)[0]);
    // The same set loads with the default budget, so the missing time alone emptied the position
    // above.
    EXPECT_TRUE(load()[0]);
}

TEST(SetLoaderToolTest, SetMadeByTheZipToolLoads) {
    ScratchFolder program;
    // The pictures lie in a folder of their own, so the program folder receives nothing but the
    // finished set.
    ScratchFolder pictures;
    const fs::path scratch = program.path() / "Temp";
    fs::create_directories(scratch);
    const char* kinds[] = {"ico", "bmp", "gif", "jpg"};
    std::string names;
    for (int position = 0; position < 12; ++position) {
        const std::string name = std::string(1, char('A' + position)) + "." + kinds[position % 4];
        writeFile(pictures.path() / name, pictureBytes(kinds[position % 4], Yellow));
        names += " " + name;
    }
    const fs::path set = program.path() / "Tool.zvs";
    // Changing into the folder first keeps folder parts out of the entry names, which the loader
    // would not accept. The test needs a `zip` program on the path; the single quotes allow for
    // blanks in the folder names.
    const std::string command =
        "cd '" + pictures.path().string() + "' && zip -q -9 '" + set.string() + "'" + names;
    // Without a set there is nothing to load, so a failed command ends the test here.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto loaded = loadSetPictures(QString::fromStdString(set.string()),
                                        QString::fromStdString(scratch.string()));
    for (int position = 0; position < 12; ++position) {
        ASSERT_TRUE(loaded[position]) << position;
        EXPECT_TRUE(showsColour(*loaded[position], Yellow)) << position;
    }
}

TEST(SetLoaderMissingTest, MissingSetGivesNoPicturesAndEmptiesTheScratchFolder) {
    ScratchFolder program;
    const fs::path scratch = program.path() / "Temp";
    fs::create_directories(scratch);
    // The stale file is named like an entry of a set. It must neither be taken for a picture of
    // the missing set nor survive the load.
    writeFile(scratch / "A.bmp", "left over");
    const auto pictures =
        loadSetPictures(QString::fromStdString((program.path() / "Gone.zvs").string()),
                        QString::fromStdString(scratch.string()));
    for (const auto& picture : pictures) {
        EXPECT_FALSE(picture);
    }
    EXPECT_TRUE(fs::is_empty(scratch));
    // Asking for a missing set must not create it.
    EXPECT_FALSE(fs::exists(program.path() / "Gone.zvs"));
}

}  // namespace
