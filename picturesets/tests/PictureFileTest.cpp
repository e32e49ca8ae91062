// Picture decoding limits, the size rule for conversion, the conversion and the preview.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <filesystem>

#include "picturesets/PictureFile.h"
#include "picturesets/Preview.h"
#include "picturesets/tests/PictureFixture.h"
#include "platform/archive/tests/ZipFixture.h"

namespace {

namespace fs = std::filesystem;
using archive_fixture::ScratchFolder;
using archive_fixture::writeFile;
using picture_fixture::pictureBytes;

// In hundredths of a millimetre, 54 pixels at 96 dpi are about 1429 and 68 at 120 dpi about 1439,
// and both are kept; 55 at 96 dpi are about 1455 and are converted. One side over the limit is
// enough, as 69 x 10 shows.
TEST(PictureFileTest, SizeRuleKeepsUpTo54PixelsAt96DpiAnd68At120) {
    const struct {
        QSize pixels;
        double dpi;
        bool converted;
    } cases[] = {{{32, 32}, 96, false}, {{54, 54}, 96, false},  {{55, 54}, 96, true},
                 {{54, 55}, 96, true},  {{68, 68}, 120, false}, {{69, 10}, 120, true},
                 {{200, 100}, 96, true}};
    for (const auto& item : cases) {
        EXPECT_EQ(picturesets::needsConversion(item.pixels, item.dpi, item.dpi), item.converted)
            << item.pixels.width() << "x" << item.pixels.height() << " at " << item.dpi;
    }
    // 55 * 2540 / 96 is 1455.2, and the fraction is dropped.
    EXPECT_EQ(picturesets::naturalSize(55, 96), 1455);
}

TEST(PictureFileTest, ConversionStretchesToASquareOnLightGreen) {
    QImage wide(200, 100, QImage::Format_ARGB32);
    wide.fill(Qt::transparent);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            wide.setPixelColor(x, y, Qt::red);  // left half red, right half transparent
        }
    }
    // The 200 x 100 picture is squeezed to 96 x 96 without keeping its proportions, so red fills
    // columns 0 to 47 from top to bottom.
    const QImage bitmap = picturesets::convertToBitmap(wide, QSize(96, 96));
    EXPECT_EQ(bitmap.size(), QSize(96, 96));
    // Row 90 would lie outside the picture if its proportions were kept, because it would then be
    // just 48 rows high. Column 90 comes from about column 188 of the source, in the transparent
    // half, so the background must show there.
    EXPECT_EQ(bitmap.pixelColor(10, 90), QColor(Qt::red));
    EXPECT_EQ(bitmap.pixel(90, 10), picturesets::ConversionBackground);
}

// Called with the path alone, loadPicture accepts BMP, ICO, JPEG and GIF. A PNG or SVG is refused
// even when its file name ends in .bmp, and so are an oversized header and an empty file.
TEST(PictureFileTest, OnlyTheFourKindsDecodeAndHugePicturesAreRefused) {
    ScratchFolder folder;
    const struct {
        const char* name;
        std::string bytes;
        bool loads;
    } cases[] = {{"a.gif", pictureBytes("bmp", Qt::red), true},  // content decides, not ending
                 {"b.ico", pictureBytes("ico", Qt::red), true},
                 {"c.jpg", pictureBytes("jpg", Qt::red), true},
                 {"d.gif", pictureBytes("gif", Qt::red), true},
                 {"e.bmp", pictureBytes("png", Qt::red), false},
                 {"f.bmp", "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>", false},
                 {"g.bmp", picture_fixture::hugeBitmapHeader(), false},
                 {"h.bmp", "", false}};
    for (const auto& item : cases) {
        writeFile(folder.path() / item.name, item.bytes);
        const auto picture =
            picturesets::loadPicture(QString::fromStdString((folder.path() / item.name).string()));
        EXPECT_EQ(picture.has_value(), item.loads) << item.name;
    }
    // A missing file gives an empty result, just like an unreadable one.
    EXPECT_FALSE(
        picturesets::loadPicture(QString::fromStdString((folder.path() / "none").string())));
}

// Each side is limited on its own: 300 x 20 within 256 x 256 becomes 256 x 20, not a proportional
// 256 x 17. A smaller picture is not enlarged, and an empty QSize means no bound.
TEST(PictureFileTest, LargePicturesDecodeWithinTheirBound) {
    ScratchFolder folder;
    const struct {
        const char* name;
        std::string bytes;
        QSize bound;
        QSize decoded;
    } cases[] = {
        {"photo.jpg",
         picture_fixture::statedSizeJpegBytes({8200, 6200}, Qt::red),
         {192, 192},
         {192, 192}},
        {"rle.bmp",
         picture_fixture::runLengthBitmapBytes({1000, 700}, Qt::red),
         {256, 256},
         {256, 256}},
        {"narrow.bmp", pictureBytes("bmp", Qt::red, {300, 20}), {256, 256}, {256, 20}},
        {"small.bmp", pictureBytes("bmp", Qt::red, {40, 30}), {256, 256}, {40, 30}},
        {"unbounded.bmp", pictureBytes("bmp", Qt::red, {300, 20}), {}, {300, 20}},
    };
    for (const auto& item : cases) {
        writeFile(folder.path() / item.name, item.bytes);
        const auto picture = picturesets::loadPicture(
            QString::fromStdString((folder.path() / item.name).string()), item.bound);
        // The size is read through the optional on the next line, so an empty result has to stop
        // the test here.
        ASSERT_TRUE(picture) << item.name;
        EXPECT_EQ(picture->size(), item.decoded) << item.name;
    }
}

// Works out the cost from the header without decoding the picture. The result is empty if the
// header cannot be read or decodingCost gives no cost; the scratch folder lasts only for the call.
std::optional<picturesets::DecodingCost> costOf(const std::string& bytes, QSize bound) {
    ScratchFolder folder;
    writeFile(folder.path() / "picture", bytes);
    const auto header = picturesets::readPictureHeader(
        QString::fromStdString((folder.path() / "picture").string()));
    return header ? picturesets::decodingCost(*header, bound) : std::nullopt;
}

// Costs are checked as ranges. For the 8200 x 6200 photo, an eighth is 1025 x 775 pixels at 4
// bytes, or 3,177,500 bytes, and the scaled copy may add 256 * 256 * 4 = 262,144. For a JPEG of
// many scans the work grows with the scan count: 3000 scans of 16000 x 16000 come to
// 12,000,000,000, which is why that product is computed in 64 bits.
TEST(PictureFileTest, DecodingCostsCountWhatTheDecoderAllocatesAndPassesOver) {
    constexpr std::uint64_t Mega = 1000 * 1000;
    const struct {
        const char* name;
        std::string bytes;
        std::uint64_t leastBytes;  // what the decoder allocates at the least
        std::uint64_t mostBytes;
        std::uint64_t leastWork;
    } cases[] = {
        // Decoded whole, then scaled.
        {"bitmap", picture_fixture::runLengthBitmapBytes({5700, 5700}, Qt::red), 4 * 5700 * 5700,
         4 * 5700 * 5700 + 4 * 256 * 256, 5700 * 5700},
        // A JPEG of one scan is decoded at an eighth at the least.
        {"photo", picture_fixture::statedSizeJpegBytes({8200, 6200}, Qt::red), 4 * 1025 * 775,
         4 * 1025 * 775 + 4 * 256 * 256, 8200 * 6200 / 64},
        {"progressive", picture_fixture::scannedJpegBytes({16000, 16000}, true, 3000),
         2 * 16000 * 16000, 3 * 16000 * 16000, 3000 * 16000ull * 16000 / 64},
        {"scans of a baseline frame", picture_fixture::scannedJpegBytes({4000, 4000}, false, 3),
         2 * 4000 * 4000, 3 * 4000 * 4000, 4 * 4000 * 4000 / 64},
        {"icon holding a large PNG", picture_fixture::iconHoldingPng({600, 500}, Qt::red),
         4 * 600 * 500, 8 * 600 * 500 + 4 * 256 * 256, 600 * 500},
        {"PNG", pictureBytes("png", Qt::red, {300, 200}), 4 * 300 * 200,
         4 * 300 * 200 + 4 * 256 * 200, 300 * 200},
    };
    for (const auto& item : cases) {
        const auto cost = costOf(item.bytes, {256, 256});
        ASSERT_TRUE(cost) << item.name;
        EXPECT_GE(cost->bytes, item.leastBytes) << item.name;
        EXPECT_LE(cost->bytes, item.mostBytes) << item.name;
        EXPECT_GE(cost->work, item.leastWork) << item.name;
        // The upper limit is loose, and the fixed million matters mostly for small pictures: the
        // 300 x 200 PNG may cost between 60,000 and 1,240,000.
        EXPECT_LE(cost->work, 4 * item.leastWork + Mega) << item.name;
    }
}

// What a file from outside may hold to freeze the editor or exhaust its memory is refused
// before a decoder runs, as an unreadable picture is; ordinary pictures of every kind load.
TEST(PictureFileTest, PicturesOfAnyKindDecodeWithinTheirLimits) {
    ScratchFolder folder;
    // This picture exists and could be loaded by itself, so the SVG files that refer to it are
    // refused for the reference and not for a missing target.
    writeFile(folder.path() / "beside.png", pictureBytes("png", Qt::red, {8, 8}));
    // The same kind of picture carried inside the document as base64 is accepted, since nothing
    // outside the file has to be read.
    const std::string besideBase64 =
        QByteArray::fromStdString(pictureBytes("png", Qt::red, {8, 8})).toBase64().toStdString();
    // The root element is left open here; each case adds its content and the closing tag.
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' "
        "xmlns:xlink='http://www.w3.org/1999/xlink' width='40' height='40'>";
    // Each level uses the one below ten times, so eight levels of little markup stand for 10^8
    // rectangles. The size of the file says nothing about the cost of drawing it.
    std::string uses = svg + "<defs><rect id='u0' width='1' height='1'/>";
    for (int level = 1; level <= 8; ++level) {
        uses += "<g id='u" + std::to_string(level) + "'>";
        for (int copy = 0; copy < 10; ++copy) {
            uses += "<use xlink:href='#u" + std::to_string(level - 1) + "'/>";
        }
        uses += "</g>";
    }
    uses += "</defs><use xlink:href='#u8'/></svg>";
    // The cases pair what loads with what is refused: 12 progressive scans of 64 x 64 against
    // thousands over large frames, an embedded PNG against a file reference or a nested SVG, and a
    // small compressed document against one that unpacks to over 20 MiB of spaces.
    const struct {
        const char* name;
        std::string bytes;
        bool loads;
    } cases[] = {
        {"a.png", pictureBytes("png", Qt::red, {40, 40}), true},
        {"b.svg",
         svg + "<a xlink:href='https://example.org/'><rect width='40' height='40'/></a></svg>",
         true},
        {"c.svgz", picture_fixture::gzipped(svg + "<rect width='40' height='40'/></svg>"), true},
        {"d.svg",
         svg + "<image width='40' height='40' xlink:href='data:image/png;base64," + besideBase64 +
             "'/></svg>",
         true},
        {"e.jpg", picture_fixture::scannedJpegBytes({64, 64}, true, 12), true},
        {"f.jpg", picture_fixture::scannedJpegBytes({16000, 16000}, true, 3000), false},
        {"g.jpg", picture_fixture::scannedJpegBytes({4000, 4000}, true, 2000), false},
        {"h.svg",
         svg + "<image width='40' height='40' xlink:href='" +
             (folder.path() / "beside.png").string() + "'/></svg>",
         false},
        {"i.svg", svg + "<image width='40' height='40' href='beside.png'/></svg>", false},
        {"j.svgz", picture_fixture::gzipped(svg + std::string(20 << 20, ' ') + "</svg>"), false},
        // Only a vector document is read compressed.
        {"m.svgz", picture_fixture::gzipped(pictureBytes("png", Qt::red, {40, 40})), false},
        {"k.svg", uses, false},
        {"l.svg",
         svg + "<image width='40' height='40' xlink:href='data:image/svg+xml;base64," +
             QByteArray::fromStdString(svg + "</svg>").toBase64().toStdString() + "'/></svg>",
         false},
    };
    for (const auto& item : cases) {
        writeFile(folder.path() / item.name, item.bytes);
        // The empty last argument lifts the restriction to four kinds, so PNG and SVG can load
        // here; the cost and content limits still apply.
        const auto picture = picturesets::loadPicture(
            QString::fromStdString((folder.path() / item.name).string()), {192, 192}, {});
        EXPECT_EQ(picture.has_value(), item.loads) << item.name;
    }
    // A file beyond any picture's size is not read, even where a picture begins it.
    const fs::path huge = folder.path() / "huge.bmp";
    writeFile(huge, pictureBytes("bmp", Qt::red, {8, 8}));
    // Growing the file pads it with zeros after a valid bitmap, so size alone decides. One byte
    // over the limit is refused, while a file of exactly the limit loads.
    fs::resize_file(huge, picturesets::MaxPictureFileBytes + 1);
    EXPECT_FALSE(picturesets::loadPicture(QString::fromStdString(huge.string()), {}, {}));
    fs::resize_file(huge, picturesets::MaxPictureFileBytes);
    EXPECT_TRUE(picturesets::loadPicture(QString::fromStdString(huge.string()), {}, {}));
    // A pipe is never opened for reading: nothing waits for a writer.
    const fs::path pipe = folder.path() / "pipe.png";
    // The pipe must really exist, because a missing file would also give an empty result and prove
    // nothing.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(picturesets::loadPicture(QString::fromStdString(pipe.string()), {}, {}));
}

TEST(PictureFileTest, TheDialogOffersTheFourKindsFirstAndPng) {
    const QStringList patterns = picturesets::usablePicturePatterns();
    // The size is checked first so that a short list stops the test before the order is compared.
    ASSERT_GE(patterns.size(), 5);
    EXPECT_EQ(patterns.mid(0, 4), (QStringList{"*.ico", "*.bmp", "*.gif", "*.jpg"}));
    EXPECT_TRUE(patterns.contains("*.png"));
    // "*.jpg" already stands among the first four and must not appear again in the rest of the
    // list.
    EXPECT_EQ(patterns.count("*.jpg"), 1);
}

TEST(PreviewTest, FiveCellsWithThreePixelMargins) {
    std::array<QImage, picturesets::PreviewPictures> pictures;
    const QColor colours[] = {Qt::red, Qt::blue, Qt::black, Qt::white, Qt::yellow};
    for (int k = 0; k < 5; ++k) {
        // The sources are half the cell size, so the corner checks below pass only if each picture
        // is stretched to fill its cell.
        pictures[k] = QImage(16, 16, QImage::Format_RGB32);  // stretched to the cell
        pictures[k].fill(colours[k]);
    }
    const QImage preview = picturesets::makePreview(pictures, QSize(32, 32));
    // Five cells of 32 and six margins of 3 give a width of 178; one cell and two margins give a
    // height of 38.
    ASSERT_EQ(preview.size(), QSize(178, 38));
    const QRgb green = picturesets::ConversionBackground;
    EXPECT_EQ(preview.pixel(0, 0), green);
    EXPECT_EQ(preview.pixel(2, 2), green);
    EXPECT_EQ(preview.pixel(177, 37), green);
    // The first cell covers rows 3 to 34, so row 35 is the first one of the bottom margin.
    EXPECT_EQ(preview.pixel(3, 35), green);
    for (int k = 0; k < 5; ++k) {
        // Every cell has k + 1 margins to its left: cell 0 starts at 3, and cell 4 at 128 + 15 =
        // 143 and ends at 174. The checks take two opposite corners and the margin pixel on either
        // side.
        const int left = k * 32 + 3 * (k + 1);
        EXPECT_EQ(preview.pixelColor(left, 3), colours[k]) << k;
        EXPECT_EQ(preview.pixelColor(left + 31, 34), colours[k]) << k;
        EXPECT_EQ(preview.pixel(left - 1, 20), green) << k;
        EXPECT_EQ(preview.pixel(left + 32, 20), green) << k;
    }

    ScratchFolder folder;
    const QString path = QString::fromStdString((folder.path() / "preview.bmp").string());
    // A file already stands at the path, so writePreview has to replace it rather than fail or
    // append.
    writeFile(folder.path() / "preview.bmp", "an older preview");
    ASSERT_TRUE(picturesets::writePreview(preview, path));
    // Naming the format makes Qt read the file as a BMP, so content of another kind would give a
    // null image and fail the size check.
    const QImage written(path, "BMP");
    EXPECT_EQ(written.size(), QSize(178, 38));
    EXPECT_EQ(written.pixelColor(3, 3), QColor(Qt::red));
}

}  // namespace
