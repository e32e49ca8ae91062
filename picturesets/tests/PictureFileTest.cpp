// Picture decoding limits, the size rule for conversion, the conversion and the preview.
#include <gtest/gtest.h>

#include "picturesets/PictureFile.h"
#include "picturesets/Preview.h"
#include "picturesets/tests/PictureFixture.h"
#include "platform/archive/tests/ZipFixture.h"

namespace {

using archive_fixture::ScratchFolder;
using archive_fixture::writeFile;
using picture_fixture::pictureBytes;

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
    const QImage bitmap = picturesets::convertToBitmap(wide, QSize(96, 96));
    EXPECT_EQ(bitmap.size(), QSize(96, 96));
    EXPECT_EQ(bitmap.pixelColor(10, 90), QColor(Qt::red));
    EXPECT_EQ(bitmap.pixel(90, 10), picturesets::ConversionBackground);
}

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
    EXPECT_FALSE(
        picturesets::loadPicture(QString::fromStdString((folder.path() / "none").string())));
}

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
        ASSERT_TRUE(picture) << item.name;
        EXPECT_EQ(picture->size(), item.decoded) << item.name;
    }
}

TEST(PictureFileTest, DecodingBytesCountWhatTheDecoderAllocates) {
    const struct {
        const char* kind;
        QSize natural;
        QSize bound;
        std::uint64_t bytes;
    } cases[] = {
        {"bmp", {5700, 5700}, {256, 256}, 4ull * 5700 * 5700},  // decoded whole, then scaled
        {"gif", {100, 50}, {256, 256}, 4ull * 100 * 50},
        {"jpeg", {8200, 6200}, {256, 256}, 4ull * 1025 * 775},  // an eighth at the least
        {"jpeg", {1000, 800}, {256, 256}, 4ull * 256 * 256},
        {"jpeg", {40, 30}, {256, 256}, 4ull * 40 * 30},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(picturesets::decodingBytes({item.kind, item.natural}, item.bound), item.bytes)
            << item.kind << " " << item.natural.width();
    }
}

TEST(PictureFileTest, TheDialogOffersTheFourKindsFirstAndPng) {
    const QStringList patterns = picturesets::usablePicturePatterns();
    ASSERT_GE(patterns.size(), 5);
    EXPECT_EQ(patterns.mid(0, 4), (QStringList{"*.ico", "*.bmp", "*.gif", "*.jpg"}));
    EXPECT_TRUE(patterns.contains("*.png"));
    EXPECT_EQ(patterns.count("*.jpg"), 1);
}

TEST(PreviewTest, FiveCellsWithThreePixelMargins) {
    std::array<QImage, picturesets::PreviewPictures> pictures;
    const QColor colours[] = {Qt::red, Qt::blue, Qt::black, Qt::white, Qt::yellow};
    for (int k = 0; k < 5; ++k) {
        pictures[k] = QImage(16, 16, QImage::Format_RGB32);  // stretched to the cell
        pictures[k].fill(colours[k]);
    }
    const QImage preview = picturesets::makePreview(pictures, QSize(32, 32));
    ASSERT_EQ(preview.size(), QSize(178, 38));
    const QRgb green = picturesets::ConversionBackground;
    EXPECT_EQ(preview.pixel(0, 0), green);
    EXPECT_EQ(preview.pixel(2, 2), green);
    EXPECT_EQ(preview.pixel(177, 37), green);
    EXPECT_EQ(preview.pixel(3, 35), green);
    for (int k = 0; k < 5; ++k) {
        const int left = k * 32 + 3 * (k + 1);
        EXPECT_EQ(preview.pixelColor(left, 3), colours[k]) << k;
        EXPECT_EQ(preview.pixelColor(left + 31, 34), colours[k]) << k;
        EXPECT_EQ(preview.pixel(left - 1, 20), green) << k;
        EXPECT_EQ(preview.pixel(left + 32, 20), green) << k;
    }

    ScratchFolder folder;
    const QString path = QString::fromStdString((folder.path() / "preview.bmp").string());
    writeFile(folder.path() / "preview.bmp", "an older preview");
    ASSERT_TRUE(picturesets::writePreview(preview, path));
    const QImage written(path, "BMP");
    EXPECT_EQ(written.size(), QSize(178, 38));
    EXPECT_EQ(written.pixelColor(3, 3), QColor(Qt::red));
}

}  // namespace
