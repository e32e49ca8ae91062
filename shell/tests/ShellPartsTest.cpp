// Tests of the window's arithmetic and helpers: layout, tile size, gradient, command line.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QObject>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "game/WindowOperations.h"
#include "platform/folders/Folders.h"
#include "shell/BoardGeometry.h"
#include "shell/BoardWidget.h"
#include "shell/CommandLine.h"
#include "shell/CounterBox.h"
#include "shell/Gradient.h"
#include "shell/SetFileImport.h"
#include "shell/StatusStrip.h"
#include "testing/FileText.h"
#include "testing/QtTestMain.h"

namespace {

namespace fs = std::filesystem;
using testing_support::fileText;

// Checks the window's parts without a whole game window, in two halves. The first feeds sizes in
// twips or pixels to the layout functions and reads geometry or grabbed pixels back from single
// widgets. The second hands picture set files to the command line import and compares folder
// listings, file contents and the trash before and after. Most of these tests rebuild their
// folders first, because an import moves its source away. The private helpers at the end find
// those folders through the environment, so a test that changes a variable has to restore it
// before calling them.
int channelValue(QRgb pixel, int channel) {
    return channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : qBlue(pixel);
}

// Replaces an existing file. The stream is a temporary that closes at the end of the statement, so
// the text is on disk when the function returns.
void writeFile(const fs::path& path, const std::string& text = "set") {
    std::ofstream(path) << text;
}

}  // namespace

class ShellPartsTest : public QObject {
    Q_OBJECT

private slots:
    void baseSizeAtFifteenTwipsPerPixel() {
        const QSizeF base = shell::baseWindowSize(0, 20 * 15);
        QCOMPARE(base.width(), 8851.0);
        // The 300 is the second argument passed in, and 480 is a 32 pixel tile at 15 twips per
        // pixel. The sum is 300 + 5472 + 435 = 6207 twips.
        QCOMPARE(base.height(), 300.0 + 11.4 * 480 + 435);
    }

    // The base has the ratio 4:3. In the first row the width still equals lastWidth, so the height
    // leads: 9000 x 8000 / 6000 = 12000. In the next two the width has changed and leads: 10000
    // gives 7500, and 12000 gives 9000 whatever the dragged height of 7000 says.
    void keepRatio_data() {
        QTest::addColumn<QSizeF>("outer");
        QTest::addColumn<double>("lastWidth");
        QTest::addColumn<QSizeF>("kept");
        const QSizeF base(8000, 6000);
        QTest::newRow("bottom edge: the width follows the height")
            << QSizeF(8000, 9000) << 8000.0 << QSizeF(12000, 9000);
        QTest::newRow("right edge: the height follows the width")
            << QSizeF(10000, 6000) << 8000.0 << QSizeF(10000, 7500);
        QTest::newRow("corner: the height follows the width")
            << QSizeF(12000, 7000) << 8000.0 << QSizeF(12000, 9000);
        // The width leads and gives 4000 x 3000, which atLeast then raises to the base.
        QTest::newRow("smaller than the base") << QSizeF(4000, 6000) << 8000.0 << base;
        Q_UNUSED(base);
    }
    void keepRatio() {
        QFETCH(QSizeF, outer);
        QFETCH(double, lastWidth);
        QFETCH(QSizeF, kept);
        const QSizeF base(8000, 6000);
        // The two functions are tested as a pair: keepRatio alone may go below the base, and
        // atLeast brings such a size back up to it.
        QCOMPARE(shell::atLeast(shell::keepRatio(outer, lastWidth, base), base), kept);
    }

    void tileSize_data() {
        QTest::addColumn<double>("outerWidth");
        QTest::addColumn<double>("twipsPerPixel");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("command");
        const double base = 8851;
        // 590 pixels are 8850 twips, one less than the base width. The tile still has to come out
        // at 32, so the result is rounded and not cut: 8850 / 8851 x 32 = 31.996.
        QTest::newRow("base size")
            << 590 * 15.0 << 15.0 << 32 << "Size = 32 x 32" << int(shell::SizeCommand::Size32);
        QTest::newRow("1.25 times")
            << 1.25 * base << 15.0 << 40 << "Size = 40 x 40" << int(shell::SizeCommand::Size40);
        QTest::newRow("1.5 times")
            << 1.5 * base << 15.0 << 48 << "Size = 48 x 48" << int(shell::SizeCommand::Size48);
        // 45 is a valid tile size without a menu entry of its own, so the Custom entry gets the
        // check mark.
        QTest::newRow("45 pixels") << 45.0 / 32 * base << 15.0 << 45 << "Size = 45 x 45"
                                   << int(shell::SizeCommand::Custom);
        // The window has its base width, yet the tile grows: 32 pixels at 15 twips are 480 twips,
        // and at 12 twips per pixel these make 40 pixels.
        QTest::newRow("120 dpi") << base << 12.0 << 40 << "Size = 40 x 40"
                                 << int(shell::SizeCommand::Size40);
    }
    void tileSize() {
        QFETCH(double, outerWidth);
        QFETCH(double, twipsPerPixel);
        QFETCH(int, pixels);
        QFETCH(QString, caption);
        QFETCH(int, command);
        const shell::TileSize size =
            shell::tileSizeFor(outerWidth, 8851, shell::Twips{twipsPerPixel, twipsPerPixel});
        QCOMPARE(size.widthPixels, pixels);
        QCOMPARE(size.heightPixels, pixels);
        QCOMPARE(shell::sizeCaption(size), caption);
        // The command travels through the table as an int, which spares the enum a registration
        // with Qt's meta types.
        QCOMPARE(int(shell::checkedSizeCommand(size.widthPixels)), command);
    }

    // Base 8851 x 6450 twips (590 x 430 pixels at 15 twips per pixel).
    void tileSizeFollowsTheTighterSide_data() {
        QTest::addColumn<QSizeF>("outer");
        QTest::addColumn<int>("pixels");
        QTest::newRow("base size") << QSizeF(8851, 6450) << 32;
        // The height gives (9675 - 7) / 6450 x 32 = 47.97, which must still count as 48. Whole
        // pixels rarely hit the exact ratio, and cutting would drop the tile to 47.
        QTest::newRow("1.5 times, the height rounded down a pixel")
            << QSizeF(1.5 * 8851, 1.5 * 6450 - 7) << 48;
        QTest::newRow("1.25 times, the height rounded up a pixel")
            << QSizeF(1.25 * 8851, 1.25 * 6450 + 7) << 40;
        // The width would allow 28800 / 8851 x 32 = 104 pixels, the height only 15195 / 6450 x 32
        // = 75.4, so the tile gets 75.
        QTest::newRow("maximised on 1920 x 1080: the height is tighter")
            << QSizeF(1920 * 15, 1013 * 15) << 75;
        // Here the width gives 16200 / 8851 x 32 = 58.6, rounded to 59, while the height would
        // allow 141.
        QTest::newRow("maximised on a tall screen: the width is tighter")
            << QSizeF(1080 * 15, 1900 * 15) << 59;
    }
    void tileSizeFollowsTheTighterSide() {
        QFETCH(QSizeF, outer);
        QFETCH(int, pixels);
        const shell::Twips twips{15, 15};
        const QSizeF base(8851, 6450);
        const shell::TileSize size =
            shell::tileSizeFor(shell::tileWidthBasis(outer, base, twips), base.width(), twips);
        QCOMPARE(size.widthPixels, pixels);
        QCOMPARE(size.heightPixels, pixels);
    }

    void fitWithin_data() {
        QTest::addColumn<QSizeF>("outer");
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<QSizeF>("fitted");
        // A size that fits is left as it is: fitting shrinks but does not enlarge.
        QTest::newRow("fits already") << QSizeF(600, 400) << QSizeF(1920, 1050) << QSizeF(600, 400);
        QTest::newRow("too wide") << QSizeF(3000, 2000) << QSizeF(1500, 1500) << QSizeF(1500, 1000);
        QTest::newRow("too tall") << QSizeF(600, 2100) << QSizeF(1920, 1050) << QSizeF(300, 1050);
        // The smaller of the two scales wins: 1920 / 3000 = 0.64 against 1050 / 2099 = 0.50. The
        // width becomes about 1500.7 and stays a fraction, as nothing is rounded here.
        QTest::newRow("4K size on 1920 x 1080")
            << QSizeF(3000, 2099) << QSizeF(1920, 1050) << QSizeF(3000 * 1050 / 2099.0, 1050);
    }
    void fitWithin() {
        QFETCH(QSizeF, outer);
        QFETCH(QSizeF, area);
        QFETCH(QSizeF, fitted);
        QCOMPARE(shell::fitWithin(outer, area), fitted);
    }

    void tilesTouchWithoutGaps() {
        shell::TileSize size;
        size.widthPixels = size.heightPixels = 45;
        QCOMPARE(shell::tileRect(0, size), QRect(10, 9, 45, 45));
        // The index runs down a column of 11 cells, so 10 lies below 9 and 11 lies to the right of
        // 0. QRect's bottom() and right() name the last pixel inside, hence the + 1.
        QCOMPARE(shell::tileRect(10, size).top(), shell::tileRect(9, size).bottom() + 1);
        QCOMPARE(shell::tileRect(11, size).left(), shell::tileRect(0, size).right() + 1);
        // Tile 197 is column 17, row 10. 17.22 x 45 = 774.9 rounds to 775, which is 17 x 45 plus
        // the left edge of 10 seen at tile 0, and 10.2 x 45 = 459 is 10 x 45 plus the top edge of
        // 9. Offset and columns therefore round together without a gap.
        QCOMPARE(shell::tileRect(197, size), QRect(qRound(17.22 * 45), qRound(10.2 * 45), 45, 45));
    }

    void statusStripFitsItsTexts_data() {
        QTest::addColumn<double>("twipsPerPixel");
        QTest::addColumn<int>("dealNumber");  // 0 for none
        QTest::addColumn<bool>("practice");
        QTest::addColumn<int>("stripTwips");
        // An inch has 1440 twips, so 15, 12 and 10 twips per pixel are 96, 120 and 144 dpi. Fonts
        // and boxes scale differently there, which is where texts could stop fitting.
        for (const double twips : {15.0, 12.0, 10.0}) {
            const QByteArray dpi = QByteArray::number(qRound(1440 / twips)) + " dpi";
            // As wide as the client area of the base window.
            QTest::newRow(dpi) << twips << 0 << false << 8851;
            QTest::newRow(dpi + ", a short deal number") << twips << 42 << false << 8851;
            // The largest int is the longest number showDealNumber can get: ten digits.
            QTest::newRow(dpi + ", the largest deal number")
                << twips << 2147483647 << false << 8851;
            QTest::newRow(dpi + ", a deal number and practice")
                << twips << 2147483647 << true << 8851;
        }
        // Maximised on a screen 1920 pixels wide: room for the notes on the labels' line.
        for (const auto& [name, dealNumber, practice] :
             {std::tuple{"maximised", 0, true},
              std::tuple{"maximised, a deal number", 1234567, false},
              std::tuple{"maximised, a deal number and practice", 2147483647, true}}) {
            QTest::newRow(name) << 15.0 << dealNumber << practice << 1920 * 15;
        }
    }
    void statusStripFitsItsTexts() {
        QFETCH(double, twipsPerPixel);
        shell::StatusStrip strip(shell::Twips{twipsPerPixel, twipsPerPixel});
        QFETCH(int, stripTwips);
        // The strip gets its width and its help button before the notes are shown, so that the
        // notes are placed in the room that is really there.
        strip.resize(shell::toPixels(stripTwips, twipsPerPixel), strip.designHeight());
        strip.placeHelpButton();
        QFETCH(int, dealNumber);
        QFETCH(bool, practice);
        strip.showDealNumber(dealNumber);
        strip.showPractice(practice);
        // Direct children only: the inner parts of a combo box lie inside their parent and would
        // be reported as overlapping it.
        const QList<QWidget*> controls =
            strip.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (const QWidget* a : controls) {
            for (const QWidget* b : controls) {
                // One extra pixel on the right makes two boxes that stand edge to edge count as
                // touching. Both orders of each pair are visited, so the gap is checked whichever
                // control is on the left. Hidden controls take part as well.
                QVERIFY2(a == b || !a->geometry().adjusted(0, 0, 1, 0).intersects(b->geometry()),
                         qPrintable(a->metaObject()->className() + QStringLiteral(" ") +
                                    a->objectName() + " touches " + b->objectName()));
            }
        }
        // The note of a practice game and the deal's number fit their gap in fonts of their own.
        for (QLabel* note : {strip.practiceNote(), strip.dealNote()}) {
            if (note->isHidden()) continue;
            QVERIFY2(note->width() >= note->fontMetrics().horizontalAdvance(note->text()),
                     qPrintable(note->text() +
                                QStringLiteral(" %1 %2")
                                    .arg(note->width())
                                    .arg(note->fontMetrics().horizontalAdvance(note->text()))));
            // ... and in the largest of them: half a point more would not fit.
            if (note->font().pointSizeF() < strip.font().pointSizeF()) {
                QFont larger = note->font();
                larger.setPointSizeF(larger.pointSizeF() + 0.5);
                QVERIFY2(QFontMetrics(larger).horizontalAdvance(note->text()) > note->width(),
                         qPrintable(note->text()));
            }
        }
        QVERIFY(strip.dealNote()->text().endsWith(dealNumber > 0 ? QString::number(dealNumber)
                                                                 : QString()));
        QCOMPARE(strip.dealNote()->toolTip(),
                 dealNumber > 0 ? QStringLiteral("Deal %1").arg(dealNumber) : QString());
        QCOMPARE(strip.dealNote()->isHidden(), dealNumber == 0);
        // A screen reader hears the whole note, also where the strip shows the number alone.
        if (dealNumber > 0) {
            QCOMPARE(strip.dealNote()->accessibleName(), QStringLiteral("Deal %1").arg(dealNumber));
        }
        // Taking the two notes out leaves the four captions, which have to share one line and one
        // height.
        QList<QLabel*> labels = strip.findChildren<QLabel*>();
        labels.removeOne(strip.practiceNote());
        labels.removeOne(strip.dealNote());
        QCOMPARE(labels.size(), 4);
        for (const QLabel* label : labels) {
            QCOMPARE(label->y(), labels.first()->y());
            QCOMPARE(label->height(), labels.first()->height());
            // Strictly wider than the text, so the last letter does not end at the label's edge.
            QVERIFY(label->width() > label->fontMetrics().horizontalAdvance(label->text()));
        }
        // Where the strip is wide, the notes stand on the labels' line in the strip's font, set
        // off from the Best box and from each other as "Best" is from the box before it.
        if (stripTwips > 8851) {
            // The reference distance is the gap between the total score box and the "Best"
            // caption. It relies on "Best" being the last label found, which the next check makes
            // sure of.
            const int spacing = labels.last()->x() -
                                (strip.counter(game::Counter::TotalScore)->geometry().right() + 1);
            QCOMPARE(labels.last()->text(), QStringLiteral("Best"));
            // Holds the first column after the previous item. Each visible note moves it on, so
            // the practice note is measured from the deal note when there is one and from the Best
            // box otherwise.
            int before = strip.counter(game::Counter::BestScore)->geometry().right() + 1;
            for (const QLabel* note : {strip.dealNote(), strip.practiceNote()}) {
                if (note->isHidden()) continue;
                QVERIFY2(note->x() - before >= spacing, qPrintable(note->text()));
                QCOMPARE(note->y(), labels.first()->y());
                QCOMPARE(note->font().pointSizeF(), strip.font().pointSizeF());
                before = note->geometry().right() + 1;
            }
            QVERIFY(before < strip.helpButton()->x());
            // With enough room the note shows the whole text of its tool tip, not the number
            // alone.
            if (dealNumber > 0) QCOMPARE(strip.dealNote()->text(), strip.dealNote()->toolTip());
        }
        QComboBox* level = strip.level();
        QStyleOptionComboBox option;
        option.initFrom(level);
        option.rect = level->rect();
        // The style is asked for the part of the box that holds the text, because the arrow takes
        // some of the width. That part must have room for the two digits of "10".
        const QRect field = level->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, level);
        QVERIFY(field.width() >= level->fontMetrics().horizontalAdvance(QStringLiteral("10")));
    }

    // A value wider than its box is drawn smaller, never cut: the columns beside the frame stay
    // the plain base colour.
    void aCounterNeverCutsItsValue_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("the largest value the box is made for") << "999,999";
        QTest::newRow("a stored best of ten digits") << "2,147,483,647";
    }
    void aCounterNeverCutsItsValue() {
        QFETCH(QString, value);
        shell::StatusStrip strip(shell::Twips{15, 15});
        shell::CounterBox* box = strip.counter(game::Counter::BestScore);
        box->setText(value);
        // grab() draws the widget into a picture without showing it on a screen, so the drawn
        // digits can be examined pixel by pixel.
        const QImage shown = box->grab().toImage();
        const QRgb base = box->palette().color(QPalette::Base).rgb();
        int inkColumns = 0;
        // The outermost pixel on each side is the frame and is left out. Any other pixel that
        // differs from the base colour counts as ink, softened edges of digits included.
        for (int x = 1; x < shown.width() - 1; ++x) {
            bool ink = false;
            for (int y = 1; y < shown.height() - 1; ++y) {
                ink = ink || shown.pixel(x, y) != base;
            }
            // Two columns inside the frame on each side must stay blank. Ink there would mean that
            // the value runs up to the frame and may be cut.
            if (x <= 2 || x >= shown.width() - 3) {
                QVERIFY2(!ink, qPrintable(QStringLiteral("ink in column %1").arg(x)));
            }
            inkColumns += ink ? 1 : 0;
        }
        // Blank margins alone would also pass with nothing drawn. Ink in more than a third of the
        // columns shows that the value is there and was not shrunk to a speck.
        QVERIFY(inkColumns > shown.width() / 3);
    }

    // The mark's border grows with the tile, so that it stays visible on large tiles.
    void theMarkGrowsWithTheTile_data() {
        QTest::addColumn<int>("tile");
        QTest::addColumn<int>("border");
        QTest::newRow("32: one pixel") << 32 << 1;
        QTest::newRow("40: one pixel") << 40 << 1;
        QTest::newRow("48: two pixels") << 48 << 2;
        QTest::newRow("104: three pixels") << 104 << 3;
        QTest::newRow("128: four pixels") << 128 << 4;
    }
    void theMarkGrowsWithTheTile() {
        QFETCH(int, tile);
        QFETCH(int, border);
        shell::BoardWidget board;
        // Three tiles each way leave room for the whole of tile 0, which starts a little inside
        // the board's corner.
        board.resize(tile * 3, tile * 3);
        board.setTileSize(QSize(tile, tile));
        board.setMark(0, true);
        const QImage shown = board.grab().toImage();
        const QRect place = board.tileRect(0);
        const QPoint middle(place.center().x(), place.top());
        // Walks inwards from all four edges at their middles; each step within the border must be
        // pure black.
        for (int depth = 0; depth < border; ++depth) {
            QCOMPARE(shown.pixel(middle + QPoint(0, depth)), qRgb(0, 0, 0));
            QCOMPARE(shown.pixel(place.left() + depth, place.center().y()), qRgb(0, 0, 0));
            QCOMPARE(shown.pixel(place.right() - depth, place.center().y()), qRgb(0, 0, 0));
            QCOMPARE(shown.pixel(place.center().x(), place.bottom() - depth), qRgb(0, 0, 0));
        }
        // The first pixel past the border must differ from black, otherwise a border that is too
        // thick would pass as well.
        QVERIFY(shown.pixel(middle + QPoint(0, border)) != qRgb(0, 0, 0));
        QVERIFY(shown.pixel(place.left() + border, place.center().y()) != qRgb(0, 0, 0));
    }

    void gradient_data() {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("direction");
        QTest::newRow("red, darkest top-left") << 0 << 1;
        QTest::newRow("green, mirrored") << 1 << 0;
        QTest::newRow("blue, darkest top-left") << 2 << 1;
    }
    void gradient() {
        QFETCH(int, channel);
        QFETCH(int, direction);
        const QSize area(600, 360);
        QImage image(area, QImage::Format_RGB32);
        // A pixel the gradient leaves out stays at 0, which differs from the 100 to 255 it paints
        // in its channel.
        image.fill(Qt::black);
        QPainter painter(&image);
        shell::Gradient(area, 600 * 15, 15, {channel, direction}).paint(painter, image.rect());
        painter.end();
        QCOMPARE(image.size(), area);
        // Direction 1 has its dark corner at the top left, direction 0 at the bottom left.
        // Swapping the two rows lets the same checks serve both.
        const int top = direction == 1 ? 0 : area.height() - 1;
        const int bottom = direction == 1 ? area.height() - 1 : 0;
        // The channel climbs from 100 at the dark corner to 255 on the diagonal between the two
        // neighbouring corners, then falls back to about 100 at the far corner. One pixel before
        // the right edge that is 599 / 600 x 155 + 100 = 254.7, rounded to 255.
        QCOMPARE(channelValue(image.pixel(0, top), channel), 100);
        QCOMPARE(channelValue(image.pixel(area.width() - 1, top), channel),
                 qRound((area.width() - 1) / double(area.width()) * 155 + 100));
        // The lines end one row below the board area, so its last row is one pixel short.
        QVERIFY(channelValue(image.pixel(0, bottom), channel) >= 253);
        QVERIFY(channelValue(image.pixel(area.width() - 1, bottom), channel) <= 102);
        // The channels that are not graded hold a constant 150; the next one in the cycle is taken
        // as a sample.
        const int other = (channel + 1) % 3;
        QCOMPARE(channelValue(image.pixel(300, 100), other), 150);
        // Along the bright diagonal from the far corner to the near one the value is 255.
        QCOMPARE(channelValue(image.pixel(300, direction == 1 ? 180 : 179), channel), 255);
    }

    // At scale 2 and 3 every pixel of the board area is a square of the pixel at scale 1.
    void gradientOnAScaledScreen_data() {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("direction");
        QTest::newRow("2x") << 2 << 1;
        QTest::newRow("2x, mirrored") << 2 << 0;
        QTest::newRow("3x") << 3 << 1;
    }
    void gradientOnAScaledScreen() {
        QFETCH(int, scale);
        QFETCH(int, direction);
        const QSize area(300, 180);
        const shell::Gradient gradient(area, 300 * 15, 15, {2, direction});
        QImage plain(area, QImage::Format_RGB32);
        QPainter onPlain(&plain);
        gradient.paint(onPlain, plain.rect());
        onPlain.end();
        QImage scaled(area * scale, QImage::Format_RGB32);
        // With the ratio set, the painter counts in the units of the 300 x 180 board while the
        // image has 600 x 360 pixels at scale 2. This is how a scaled screen asks for painting.
        scaled.setDevicePixelRatio(scale);
        scaled.fill(Qt::black);
        QPainter onScaled(&scaled);
        // In parts, as a frame repaints strips of the board.
        gradient.paint(onScaled, QRect(0, 0, 120, 180));
        // Together with the left strip, these two parts cover the 300 x 180 area once, without
        // overlap. A gradient that started anew in each part would show a step at column 120 or
        // row 90.
        gradient.paint(onScaled, QRect(120, 0, 180, 90));
        gradient.paint(onScaled, QRect(120, 90, 180, 90));
        onScaled.end();
        scaled.setDevicePixelRatio(1);
        // FastTransformation repeats pixels without blending, so it yields exactly the squares
        // that are expected.
        QCOMPARE(scaled, plain.scaled(area * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    void commandLine_data() {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QString>("setName");
        QTest::addColumn<QByteArray>("movedAs");  // the file in the program folder, "" for none
        QTest::addColumn<QString>("refusal");     // part of the player's message, "" for none
        const QByteArray elsewhere = QByteArray::fromStdString(downloads().string());
        // File names may have 255 bytes on common Linux file systems, so this one is legal but has
        // room for only five more. A working copy named by adding a longer ending to it could not
        // be created.
        const QByteArray longName = QByteArray(246, 'n') + ".zvs";  // 250 bytes, a legal name
        // The quotes are part of the argument and must not end up in the path or the name.
        QTest::newRow("quoted path elsewhere") << QByteArrayList{'"' + elsewhere + "/Birds.zvs\""}
                                               << "Birds" << QByteArray("Birds.zvs") << "";
        QTest::newRow("capital extension")
            << QByteArrayList{elsewhere + "/Fish.ZVS"} << "Fish" << QByteArray("Fish.ZVS") << "";
        // A path cut at its blank arrives as two arguments, which have to be joined with a blank
        // again.
        QTest::newRow("path with blanks, split") << QByteArrayList{elsewhere + "/Big", "Cats.zvs"}
                                                 << "Big Cats" << QByteArray("Big Cats.zvs") << "";
        QTest::newRow("already in the program folder")
            << QByteArrayList{QByteArray::fromStdString((program() / "Home.zvs").string())}
            << "Home" << QByteArray() << "";
        QTest::newRow("another kind of file")
            << QByteArrayList{elsewhere + "/notes.txt"} << "" << QByteArray() << "";
        QTest::newRow("no argument") << QByteArrayList{} << "" << QByteArray() << "";
        QTest::newRow("missing set file")
            << QByteArrayList{elsewhere + "/Gone.zvs"} << "" << QByteArray() << "cannot be read";
        // The byte E9 alone is not valid UTF-8. The name is read as Latin-1 instead, and the moved
        // file gets the UTF-8 bytes C3 A9.
        QTest::newRow("a name in Latin-1")
            << QByteArrayList{elsewhere + "/Caf\xe9.zvs"} << QStringLiteral("Caf\u00e9")
            << QByteArray("Caf\xc3\xa9.zvs") << "";
        QTest::newRow("a name of 250 bytes")
            << QByteArrayList{elsewhere + "/" + longName} << QString::fromLatin1(longName.left(246))
            << longName << "";
        // Opening a pipe for reading can wait for a writer for ever, so the refusal also shows
        // that the import does not hang on it.
        QTest::newRow("a pipe") << QByteArrayList{elsewhere + "/Pipe.zvs"} << "" << QByteArray()
                                << "not a regular file";
        QTest::newRow("a sparse file of 65 MiB") << QByteArrayList{elsewhere + "/Huge.zvs"} << ""
                                                 << QByteArray() << "larger than 64 MiB";
        // Files under /proc report a size of 0, so looking at the size is not enough: the limit
        // has to hold for the bytes actually read.
        QTest::newRow("a link to a file that never ends")
            << QByteArrayList{elsewhere + "/p.zvs"} << "" << QByteArray() << "larger than 64 MiB";
    }
    void commandLine() {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QString, setName);
        QFETCH(QByteArray, movedAs);
        QFETCH(QString, refusal);
        // Built anew for each row, because an accepted file is moved out of here and the refused
        // ones must be found as they were.
        fs::remove_all(downloads());
        fs::create_directories(downloads());
        for (const char* name :
             {"Birds.zvs", "Fish.ZVS", "Big Cats.zvs", "notes.txt", "Caf\xe9.zvs"}) {
            writeFile(downloads() / name, name);
        }
        writeFile(downloads() / (std::string(246, 'n') + ".zvs"), "long");
        QCOMPARE(::mkfifo((downloads() / "Pipe.zvs").c_str(), 0600), 0);
        writeFile(downloads() / "Huge.zvs");
        // The file grows without its blocks being written, so 65 MiB cost no real disk space.
        fs::resize_file(downloads() / "Huge.zvs", 65 * 1024 * 1024);
        fs::create_symlink("/proc/self/pagemap", downloads() / "p.zvs");
        const fs::path folder = home() / "command-line-program";
        fs::remove_all(folder);
        fs::create_directories(folder);
        writeFile(program() / "Home.zvs");
        const QStringList before = entries(downloads());

        std::vector<std::string> bytes;
        for (const QByteArray& argument : arguments) {
            bytes.push_back(argument.toStdString());
        }
        // A set that already lies in the program folder is imported with that folder as target.
        // The other rows get a folder of their own, empty at first, so its listing shows just what
        // this import brought.
        const fs::path target =
            program() == fs::path(bytes.empty() ? "" : bytes[0]).parent_path() ? program() : folder;
        const shell::CommandLineSet given = shell::pictureSetFromCommandLine(bytes, target);

        QCOMPARE(given.name, setName);
        QCOMPARE(given.refusal.isEmpty(), refusal.isEmpty());
        QVERIFY2(given.refusal.contains(refusal), qPrintable(given.refusal));
        if (!movedAs.isEmpty()) {
            // Under the name the windows show; the source is gone.
            const fs::path source =
                fs::path(QByteArray(arguments.join(' ')).replace('"', "").toStdString());
            // The listing must hold the one file and nothing else, so a leftover working copy
            // would fail the test too.
            QCOMPARE(entries(folder), QStringList{QString::fromUtf8(movedAs)});
            // symlink_status looks at the name itself. A link left behind with its target gone
            // would pass a plain exists() check.
            QVERIFY(!fs::exists(fs::symlink_status(source)));
        } else {
            QVERIFY(fs::is_empty(folder));
            // The import left its hands off the source folder: a refused or ignored file keeps its
            // place.
            QCOMPARE(entries(downloads()), before);
        }
        QVERIFY(fs::exists(program() / "Home.zvs"));
    }

    void theMovedSetHasTheModeOfANewFile_data() {
        QTest::addColumn<int>("mask");
        QTest::newRow("umask 022") << 022;
        QTest::newRow("umask 007") << 007;
    }
    void theMovedSetHasTheModeOfANewFile() {
        QFETCH(int, mask);
        const fs::path folder = home() / "mode-program";
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::create_directories(downloads());
        writeFile(downloads() / "Mode.zvs");
        // The mask belongs to the whole process, so it is put back right after the import, before
        // any check can leave the test. The source was written under the old mask and has the same
        // mode in both rows, so copying its mode could not satisfy both.
        const mode_t saved = ::umask(static_cast<mode_t>(mask));
        const shell::CommandLineSet given =
            shell::pictureSetFromCommandLine({(downloads() / "Mode.zvs").string()}, folder);
        ::umask(saved);
        QCOMPARE(given.name, QStringLiteral("Mode"));
        struct stat status {};
        QCOMPARE(::stat((folder / "Mode.zvs").c_str(), &status), 0);
        // A new file gets 0666 without the bits of the mask: 0644 for 022 and 0660 for 007. A
        // working copy kept private to its owner has to be opened up to this mode.
        QCOMPARE(static_cast<int>(status.st_mode & 0777), 0666 & ~mask);
    }

    // An older set of the same name (compared without regard to case) stays restorable: in the
    // trash when its contents differ, simply replaced when they are the same.
    void commandLineKeepsThePlayersSet_data() {
        QTest::addColumn<QString>("older");
        QTest::addColumn<QString>("olderContents");
        QTest::addColumn<bool>("trashed");
        QTest::newRow("same name, other contents") << "Birds.zvs"
                                                   << "edited set" << true;
        QTest::newRow("other case, other contents") << "birds.ZVS"
                                                    << "edited set" << true;
        QTest::newRow("same name, same contents") << "Birds.zvs"
                                                  << "downloaded set" << false;
        QTest::newRow("other case, same contents") << "BIRDS.zvs"
                                                   << "downloaded set" << false;
    }
    void commandLineKeepsThePlayersSet() {
        QFETCH(QString, older);
        QFETCH(QString, olderContents);
        QFETCH(bool, trashed);
        const fs::path folder = program() / "keeps";
        const fs::path downloads = home() / "keeps-downloads";
        fs::remove_all(folder);
        fs::remove_all(downloads);
        // Removes the whole trash, the lists beside the files included, so that what is found
        // there later comes from this row.
        fs::remove_all(trashFiles().parent_path());
        fs::create_directories(folder);
        fs::create_directories(downloads);
        writeFile(folder / older.toStdString(), olderContents.toStdString());
        writeFile(downloads / "Birds.zvs", "downloaded set");

        QCOMPARE(
            shell::pictureSetFromCommandLine({(downloads / "Birds.zvs").string()}, folder).name,
            QStringLiteral("Birds"));
        QCOMPARE(fileText(folder / "Birds.zvs"), std::string("downloaded set"));
        QVERIFY(!fs::exists(downloads / "Birds.zvs"));
        // One file of the name, and no partial copy, is left in the program folder.
        QCOMPARE(entries(folder), QStringList{"Birds.zvs"});
        if (trashed) {
            // In the trash the older set keeps its own spelling and contents, so the player can
            // restore it as it was.
            QCOMPARE(entries(trashFiles()), QStringList{older});
            QCOMPARE(fileText(trashFiles() / older.toStdString()), olderContents.toStdString());
        } else {
            // Identical contents lose nothing by being replaced, so the trash gets no needless
            // copy. A trash folder that does not exist also counts as empty here.
            QVERIFY(entries(trashFiles()).isEmpty());
        }
    }

    // Nothing moves, no set of the folder changes and the player is told why.
    void aSetThatCannotBeTakenLeavesEverythingAsItWas_data() {
        QTest::addColumn<QStringList>("olderSets");  // "name" a set, "name/" a folder
        QTest::addColumn<bool>("trashReachable");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("a folder holds the name")
            << QStringList{"Cats.zvs/"} << true << "a folder or a link of that name";
        QTest::newRow("a folder holds the name in another case, beside an older set")
            << QStringList{"Cats.zvs", "cats.zvs/"} << true << "a folder or a link of that name";
        QTest::newRow("the older set cannot go to the trash")
            << QStringList{"Cats.zvs"} << false << "cannot be moved to the trash";
        QTest::newRow("two older sets that cannot go to the trash")
            << QStringList{"Cats.zvs", "CATS.zvs"} << false << "cannot be moved to the trash";
    }
    void aSetThatCannotBeTakenLeavesEverythingAsItWas() {
        QFETCH(QStringList, olderSets);
        QFETCH(bool, trashReachable);
        QFETCH(QString, refusal);
        const fs::path folder = program() / "taken";
        const fs::path downloads = home() / "taken-downloads";
        fs::remove_all(folder);
        fs::remove_all(downloads);
        fs::remove_all(trashFiles().parent_path());
        fs::create_directories(downloads);
        for (const QString& older : olderSets) {
            // Makes each entry a folder first, which also creates the program folder itself. A
            // name without a closing slash is then turned into a file with a text of its own, so
            // the two sets can be told apart.
            fs::create_directories(folder / older.toStdString());
            if (!older.endsWith('/')) {
                fs::remove(folder / older.toStdString());
                writeFile(folder / older.toStdString(), "the player's " + older.toStdString());
            }
        }
        writeFile(downloads / "Cats.zvs", "downloaded set");
        // Taken after the older sets are in place: a refused import must leave exactly this
        // listing, without a working copy.
        const QStringList before = entries(folder);
        // A file where the trash folder belongs: the desktop's trash cannot take anything.
        const QByteArray savedData = qgetenv("XDG_DATA_HOME");
        const fs::path brokenData = home() / "data-without-trash";
        fs::create_directories(brokenData);
        writeFile(brokenData / "Trash", "no folder");
        if (!trashReachable) {
            qputenv("XDG_DATA_HOME", QByteArray::fromStdString(brokenData.string()));
        }
        const shell::CommandLineSet given =
            shell::pictureSetFromCommandLine({(downloads / "Cats.zvs").string()}, folder);
        // Restored before the first check, since a failing check leaves the function and
        // trashFiles() reads this variable.
        qputenv("XDG_DATA_HOME", savedData);

        QCOMPARE(given.name, QString());
        QVERIFY2(given.refusal.contains(refusal), qPrintable(given.refusal));
        // The message names the file, so the player knows which set was refused.
        QVERIFY(given.refusal.contains(QStringLiteral("\"Cats.zvs\"")));
        QCOMPARE(fileText(downloads / "Cats.zvs"), std::string("downloaded set"));
        QCOMPARE(entries(folder), before);
        for (const QString& older : olderSets) {
            if (!older.endsWith('/')) {
                QCOMPARE(fileText(folder / older.toStdString()),
                         "the player's " + older.toStdString());
            }
        }
        QVERIFY(entries(trashFiles()).isEmpty());
        // No trash folder may have been made up in the working directory when the real one was out
        // of reach.
        QVERIFY(!fs::exists(fs::current_path() / "files"));
    }

    // The first older set went to the trash, the second cannot: the first comes back.
    void aSecondSetThatCannotGoToTheTrashBringsTheFirstBack() {
        const fs::path folder = program() / "halfway";
        const fs::path downloads = home() / "halfway-downloads";
        fs::remove_all(folder);
        fs::remove_all(trashFiles().parent_path());
        fs::create_directories(folder);
        fs::create_directories(downloads);
        writeFile(folder / "Cats.zvs", "first");
        writeFile(folder / "CATS.zvs", "second");
        writeFile(downloads / "Cats.zvs", "downloaded set");
        int moves = 0;
        shell::TrashBin trash = shell::desktopTrash();
        const auto desktopMove = trash.move;
        // The first call really moves the file to the desktop's trash; the second reports a
        // failure by returning no value. The import thus fails after one of the two older sets has
        // already left the folder.
        trash.move = [&](const std::string& path) -> std::optional<std::string> {
            return ++moves == 1 ? desktopMove(path) : std::nullopt;
        };
        const QString refused =
            shell::importSetFile(downloads / "Cats.zvs", folder, "Cats.zvs", trash);
        QVERIFY2(refused.contains(QStringLiteral("trash")), qPrintable(refused));
        // Both older sets were tried, so the refusal really came halfway through.
        QCOMPARE(moves, 2);
        // Capitals sort before small letters, hence CATS before Cats. Both names are back, and the
        // two texts checked next show that they were not mixed up.
        QCOMPARE(entries(folder), (QStringList{"CATS.zvs", "Cats.zvs"}));
        QCOMPARE(fileText(folder / "Cats.zvs"), std::string("first"));
        QCOMPARE(fileText(folder / "CATS.zvs"), std::string("second"));
        QVERIFY(entries(trashFiles()).isEmpty());
        // The desktop's trash keeps a record in "info" for each file in "files". Bringing the set
        // back has to remove that record too, or the trash would list a file it no longer has.
        QCOMPARE(entries(trashFiles().parent_path() / "info"), QStringList());
    }

    // A start that was killed while it copied left its hidden copy; one that still copies holds
    // its copy locked.
    void anAbandonedPartialCopyGoesAndOneInUseStays() {
        const fs::path folder = program() / "abandoned";
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::create_directories(downloads());
        for (const char* name :
             {".Birds.zvs.part-AbC123", ".zelvo-import-Qw12Er.part", ".zelvo-import-InUse1.part",
              ".hidden", ".notes.txt.part-AbC123"}) {
            writeFile(folder / name, "partial");
        }
        const int inUse = ::open((folder / ".zelvo-import-InUse1.part").c_str(), O_RDONLY);
        QVERIFY(inUse >= 0);
        // flock belongs to the opened file, not to the process. The import opens the copy anew and
        // so meets this lock although both run in the same program.
        QCOMPARE(::flock(inUse, LOCK_EX), 0);
        writeFile(downloads() / "Owls.zvs");
        QCOMPARE(
            shell::pictureSetFromCommandLine({(downloads() / "Owls.zvs").string()}, folder).name,
            QStringLiteral("Owls"));
        ::close(inUse);
        // The two unlocked copies are gone. The file ending in .part-AbC123 stays because what
        // comes before that ending is no set file.
        QCOMPARE(entries(folder), (QStringList{".hidden", ".notes.txt.part-AbC123",
                                               ".zelvo-import-InUse1.part", "Owls.zvs"}));
    }

    // Another start sweeps the folder in the moment between this start creating its hidden copy
    // and locking it, and removes the copy as an abandoned one: the import goes on under a new
    // copy instead of writing into the removed file.
    void aCopySweptBeforeItIsLockedIsMadeAgain() {
        const fs::path folder = program() / "swept";
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::create_directories(downloads());
        writeFile(downloads() / "Owls.zvs", "owls");
        writeFile(downloads() / "Bats.zvs", "bats");
        QString otherStart = QStringLiteral("not run");
        int ownCopies = 0;
        const shell::CopyLock lock = [&](int descriptor, const fs::path& copy, bool wait) {
            // A waiting request is the import locking its own copy; the sweep asks without
            // waiting. The count goes up for own copies alone, because && skips the right side
            // otherwise, and only the first of them lets the other start run.
            if (wait && ownCopies++ == 0) {
                // This inner import uses the default lock, so it is not counted. It finds the
                // outer copy unlocked, takes it for abandoned and removes it.
                otherStart = shell::importSetFile(downloads() / "Bats.zvs", folder, "Bats.zvs");
            }
            return shell::lockHiddenCopy(descriptor, copy, wait);
        };
        QCOMPARE(shell::importSetFile(downloads() / "Owls.zvs", folder, "Owls.zvs",
                                      shell::desktopTrash(), lock),
                 QString());
        QCOMPARE(otherStart, QString());
        // The first copy was lost and a second one made. A count of 1 would mean that the import
        // had gone on with the removed file.
        QCOMPARE(ownCopies, 2);
        QCOMPARE(entries(folder), (QStringList{"Bats.zvs", "Owls.zvs"}));
        QCOMPARE(fileText(folder / "Owls.zvs"), std::string("owls"));
        QCOMPARE(fileText(folder / "Bats.zvs"), std::string("bats"));
    }

    // Between the sweep opening an abandoned copy and locking it, another sweep removes that
    // copy and a start makes its own under the same name: the sweep leaves the new copy alone.
    void aSweepLeavesACopyMadeUnderTheNameItFound() {
        const fs::path folder = program() / "retaken";
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::create_directories(downloads());
        const fs::path abandoned = folder / ".zelvo-import-Stale1.part";
        writeFile(abandoned, "abandoned");
        writeFile(downloads() / "Owls.zvs", "owls");
        int otherCopy = -1;
        const shell::CopyLock lock = [&](int descriptor, const fs::path& copy, bool wait) {
            // Acts once, when the sweep is about to lock the old copy. The descriptor still refers
            // to the removed file, while the path now leads to a new one that is held locked.
            if (copy == abandoned && otherCopy < 0) {
                fs::remove(abandoned);
                writeFile(abandoned, "another start's copy");
                otherCopy = ::open(abandoned.c_str(), O_RDONLY);
                ::flock(otherCopy, LOCK_EX);
            }
            // The real function decides last, after the exchange. It has to notice that the
            // descriptor and the path no longer mean the same file; a lock on the descriptor alone
            // would succeed and the new copy would be deleted.
            return shell::lockHiddenCopy(descriptor, copy, wait);
        };
        const QString refused = shell::importSetFile(downloads() / "Owls.zvs", folder, "Owls.zvs",
                                                     shell::desktopTrash(), lock);
        // Shows that the exchange took place. Without it the test could pass with the sweep never
        // having met the old copy.
        QVERIFY(otherCopy >= 0);
        ::close(otherCopy);
        QCOMPARE(refused, QString());
        QCOMPARE(entries(folder), (QStringList{".zelvo-import-Stale1.part", "Owls.zvs"}));
        QCOMPARE(fileText(abandoned), std::string("another start's copy"));
    }

private:
    // Lists hidden names as well, so leftover working copies show up. With the error code a folder
    // that does not exist gives an empty list instead of an exception, and sorting is needed
    // because a folder is read in no fixed order.
    static QStringList entries(const fs::path& folder) {
        QStringList names;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            names << QString::fromStdString(entry.path().filename().string());
        }
        names.sort();
        return names;
    }
    static fs::path home() { return fs::path(qEnvironmentVariable("HOME").toStdString()); }
    static fs::path downloads() { return home() / "Downloads"; }
    // Reads the variable at each call, so the result follows a changed XDG_DATA_HOME. The deleted
    // sets lie here, and their records in "info" beside it.
    static fs::path trashFiles() {
        return fs::path(qEnvironmentVariable("XDG_DATA_HOME").toStdString()) / "Trash" / "files";
    }
    // The folder that the main function set before the application started; the tests put their
    // own folders below it or beside it in the home.
    static fs::path program() { return platform::folders::programFolder(); }
};

ZELVO_QTEST_MAIN(ShellPartsTest)
#include "ShellPartsTest.moc"
