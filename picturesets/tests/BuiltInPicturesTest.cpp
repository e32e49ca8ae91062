// Tests of the built-in pictures: twelve distinct 32 x 32 pictures whose outlines differ.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <set>

#include "picturesets/BuiltInDrawings.h"
#include "picturesets/BuiltInPictures.h"
#include "picturesets/SetNames.h"

namespace {

// The outline alone: which pixels are covered, whatever their colour.
QImage coverage(const QImage& picture) {
    // Format_Mono stores one bit per pixel, and on such an image setPixel takes a colour index,
    // here 0 or 1, instead of a colour. A new QImage holds undefined bits, but the loops write
    // them all.
    QImage mask(picture.size(), QImage::Format_Mono);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // An alpha of 128 still counts as uncovered and 129 as covered, so the faint half of a
            // soft edge does not widen the outline.
            mask.setPixel(x, y, qAlpha(picture.pixel(x, y)) > 128 ? 1 : 0);
        }
    }
    return mask;
}

// Walks the size of `a` and reads `b` at the same points, so both masks must have one size.
int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.pixelIndex(x, y) != b.pixelIndex(x, y) ? 1 : 0;
        }
    }
    return count;
}

TEST(BuiltInPictures, TwelvePicturesOf32By32WithATransparentSurround) {
    for (int position = 0; position < picturesets::PictureCount; ++position) {
        const QImage picture = picturesets::drawBuiltInPicture(position);
        EXPECT_EQ(picture.size(), QSize(32, 32)) << position;
        // The bottom left corner stands for the surround.
        EXPECT_EQ(qAlpha(picture.pixel(0, 31)), 0) << position;
    }
}

TEST(BuiltInPictures, EveryTwoPicturesDifferInOutlineNotOnlyInColour) {
    for (int a = 0; a < picturesets::PictureCount; ++a) {
        for (int b = a + 1; b < picturesets::PictureCount; ++b) {
            // Starting at a + 1 compares each pair once: 12 pictures give 12 * 11 / 2 = 66 pairs.
            const int differ = differingPixels(coverage(picturesets::drawBuiltInPicture(a)),
                                               coverage(picturesets::drawBuiltInPicture(b)));
            // 40 of the 32 * 32 = 1024 pixels, or about 4 percent, must be covered in one picture
            // and bare in the other.
            EXPECT_GE(differ, 40) << "pictures " << a << " and " << b;
        }
    }
}

// The ten shapes have a dark ink outline, two pixels wide and more from 48 pixels on: there the
// solid pixels next to the soft rim are ink, never the shading inside showing past the outline.
class ShapeRim : public testing::TestWithParam<int> {};

TEST_P(ShapeRim, TheOutlineHoldsTheShadingIn) {
    const int pixels = GetParam();
    for (int position = 0; position < 10; ++position) {
        const QImage picture = picturesets::drawBuiltInPicture(position, QSize(pixels, pixels))
                                   .convertToFormat(QImage::Format_ARGB32);
        // A point outside the picture is not clear, so a shape that touches the picture's edge
        // gets no rim there.
        const auto clear = [&](int x, int y) {
            return picture.rect().contains(x, y) && qAlpha(picture.pixel(x, y)) < 64;
        };
        int shadingOnTheRim = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                const bool onTheRim =
                    clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1);
                // A solid pixel beside a nearly clear one must be ink, which means that its
                // brightest channel is at most 40: (40, 40, 40) passes, (20, 20, 60) is counted as
                // shading.
                if (qAlpha(pixel) == 255 && onTheRim &&
                    std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 40) {
                    ++shadingOnTheRim;
                }
            }
        }
        EXPECT_EQ(shadingOnTheRim, 0) << "picture " << position << " at " << pixels;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShapeRim, testing::Values(48, 64, 104, 256));

TEST(BuiltInPictures, CompiledInAsResourcesByLetter) {
    // A set drops duplicates, so its final size of 12 proves that no two positions share a file.
    std::set<QString> files;
    for (int position = 0; position < picturesets::PictureCount; ++position) {
        const QString file = picturesets::builtInPictureFile(position);
        files.insert(file);
        const QImage loaded(file);
        ASSERT_FALSE(loaded.isNull()) << file.toStdString();
        // QImage equality also compares the pixel format, so both sides are brought to ARGB32
        // first.
        EXPECT_EQ(loaded.convertToFormat(QImage::Format_ARGB32),
                  picturesets::drawBuiltInPicture(position).convertToFormat(QImage::Format_ARGB32));
    }
    EXPECT_EQ(picturesets::builtInPictureFile(0), QStringLiteral(":/pictures/A.png"));
    EXPECT_EQ(picturesets::builtInPictureFile(11), QStringLiteral(":/pictures/L.png"));
    EXPECT_EQ(files.size(), 12u);
}

}  // namespace
