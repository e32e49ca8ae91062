// Tests of the pictures as places show them: the built-in ones drawn at the real device size
// (and exactly the compiled-in ones at 32 x 32), a set's pictures stretched smoothly.
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include "picturesets/BuiltInDrawings.h"
#include "picturesets/BuiltInPictures.h"
#include "picturesets/PictureCell.h"
#include "picturesets/ShownPicture.h"
#include "testing/QtTestMain.h"

namespace {

// The pixels alone, whatever the scale the picture is made for.
QImage argb(const QImage& picture) {
    QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    pixels.setDevicePixelRatio(1);
    return pixels;
}
QImage argb(const QPixmap& picture) { return argb(picture.toImage()); }

// Pixels that are neither clear nor solid: the soft rim of every outline.
int softPixels(const QImage& picture) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int alpha = qAlpha(picture.pixel(x, y));
            count += alpha > 0 && alpha < 255 ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

class ShownPictureTest : public QObject {
    Q_OBJECT

private slots:
    void builtInPicturesAreDrawnAtTheDeviceSize_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("place");
        QTest::addColumn<double>("ratio");
        QTest::newRow("circle at 32, scale 1") << 0 << 32 << 1.0;
        QTest::newRow("heart at 48, scale 1") << 5 << 48 << 1.0;
        QTest::newRow("wild shape at 104, scale 1") << 10 << 104 << 1.0;
        QTest::newRow("bomb at 32, scale 2") << 11 << 32 << 2.0;
        QTest::newRow("bolt at 40, scale 1.5") << 9 << 40 << 1.5;
    }
    void builtInPicturesAreDrawnAtTheDeviceSize() {
        QFETCH(int, position);
        QFETCH(int, place);
        QFETCH(double, ratio);
        const QPixmap shown = picturesets::shownPicture(picturesets::builtInPicture(position),
                                                        QSize(place, place), ratio);
        const int device = qRound(place * ratio);
        QCOMPARE(shown.size(), QSize(device, device));
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QCOMPARE(argb(shown),
                 argb(picturesets::drawBuiltInPicture(position, QSize(device, device))));
        // Drawn once per size: the same picture again.
        QCOMPARE(picturesets::shownPicture(picturesets::builtInPicture(position),
                                           QSize(place, place), ratio)
                     .cacheKey(),
                 shown.cacheKey());
    }

    // At the design size and scale 1 the board shows the compiled-in pictures unchanged.
    void atTheDesignSizeTheCompiledInPictureIsShown() {
        for (int position = 0; position < picturesets::PictureCount; ++position) {
            const QPixmap compiledIn = picturesets::builtInPicture(position);
            QCOMPARE(picturesets::shownPicture(compiledIn, QSize(32, 32), 1).cacheKey(),
                     compiledIn.cacheKey());
            QCOMPARE(argb(compiledIn), argb(picturesets::drawBuiltInPicture(position)));
        }
    }

    // Drawn at three times the size an outline keeps a rim of about a pixel; stretched from
    // 32 x 32 it spreads over three.
    void drawnLargerTheEdgesStaySharp() {
        for (int position = 0; position < picturesets::PictureCount; ++position) {
            const QImage drawn = picturesets::drawBuiltInPicture(position, QSize(96, 96));
            const QImage stretched = picturesets::drawBuiltInPicture(position).scaled(
                96, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QVERIFY2(softPixels(drawn) * 2 < softPixels(stretched),
                     qPrintable(QStringLiteral("picture %1: %2 soft pixels drawn, %3 stretched")
                                    .arg(position)
                                    .arg(softPixels(drawn))
                                    .arg(softPixels(stretched))));
        }
    }

    void aSetsPictureIsStretchedSmoothly_data() {
        QTest::addColumn<double>("ratio");
        QTest::newRow("scale 1") << 1.0;
        QTest::newRow("scale 2") << 2.0;
    }
    void aSetsPictureIsStretchedSmoothly() {
        QFETCH(double, ratio);
        // Left half black, right half white: a smooth stretch has greys at the seam.
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter(&picture).fillRect(0, 0, 16, 32, Qt::black);
        const QPixmap shown =
            picturesets::shownPicture(QPixmap::fromImage(picture), QSize(48, 48), ratio);
        const int device = qRound(48 * ratio);
        QCOMPARE(shown.size(), QSize(device, device));
        QCOMPARE(shown.devicePixelRatio(), ratio);
        const QImage image = shown.toImage();
        bool grey = false;
        for (int x = 0; x < device; ++x) {
            const int value = qGray(image.pixel(x, device / 2));
            grey = grey || (value > 40 && value < 215);
        }
        QVERIFY(grey);
        // A picture of the place's own size is shown as it is.
        const QPixmap exact = QPixmap::fromImage(picture);
        QCOMPARE(picturesets::shownPicture(exact, QSize(32, 32), 1).cacheKey(), exact.cacheKey());
    }

    // A cell (the chooser's cells and the editor's enlargements) paints what the place needs.
    void aCellPaintsTheBuiltInPictureDrawnAtItsSize() {
        picturesets::PictureCell cell(0, nullptr);
        cell.resize(48, 48);
        cell.setPicture(picturesets::builtInPicture(4));
        QImage painted(48, 48, QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        cell.render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
        QCOMPARE(argb(painted), argb(picturesets::drawBuiltInPicture(4, QSize(48, 48))));
    }
};

ZELVO_QTEST_MAIN(ShownPictureTest)
#include "ShownPictureTest.moc"
