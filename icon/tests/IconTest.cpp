// Tests of the game's icon: every bitmap size, the scalable picture and the window icon.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QXmlStreamReader>

#include "icon/IconPainter.h"
#include "icon/IconSizes.h"
#include "icon/IconSvg.h"
#include "icon/WindowIcon.h"
#include "platform/folders/InstallLayout.h"

namespace {

// Checks the icon in its three forms against one another and against the drawing's layout. Bitmaps
// are probed at a few telling pixels, the SVG is parsed and its shapes counted, and the bitmaps
// stored as resources are compared pixel by pixel with freshly painted ones. A change to the
// drawing therefore fails here until the stored bitmaps are made again.
class IconBitmap : public testing::TestWithParam<int> {};

TEST_P(IconBitmap, FillsItsSizeWithATransparentSurroundAndAnOpaqueBoard) {
    const int size = GetParam();
    const QImage image = icon::paintGameIcon(size);
    EXPECT_EQ(image.size(), QSize(size, size));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(size - 1, size - 1)), 0);
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
    // Just inside the board's top edge: at size 256 this is row 14, within the outline that covers
    // 9 to 15.
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 20 + 2)), 255);
}

INSTANTIATE_TEST_SUITE_P(HicolorSizes, IconBitmap, testing::ValuesIn(icon::BitmapSizes));

// Every number in the picture must read as a number whatever the locale: "12,5" would not.
TEST(IconSvg, IsWellFormedWithAViewBoxAndPlainNumbers) {
    const QString svg = QString::fromStdString(icon::gameIconSvg());
    QXmlStreamReader reader(svg);
    int shapes = 0;
    bool sawRoot = false;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == QLatin1String("svg")) {
            sawRoot = true;
            EXPECT_EQ(reader.attributes().value("viewBox"), QLatin1String("0 0 256 256"));
        }
        // A shape has only some of these attributes, so each is checked only where present. The
        // corners of polygons are not covered.
        for (const char* name : {"x", "y", "width", "height", "rx", "cx", "cy", "r"}) {
            if (reader.attributes().hasAttribute(name)) {
                bool number = false;
                // This conversion follows the C locale, so a decimal comma fails it. Only the flag
                // matters, hence the discarded value.
                static_cast<void>(reader.attributes().value(name).toDouble(&number));
                EXPECT_TRUE(number) << name << " of " << reader.name().toString().toStdString();
            }
        }
        const auto name = reader.name();
        shapes += name == QLatin1String("rect") || name == QLatin1String("circle") ||
                          name == QLatin1String("polygon")
                      ? 1
                      : 0;
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_TRUE(sawRoot);
    // The nine tile shapes alone are not enough: the board or the glows must be there too. The
    // drawing now gives 13, from one board, three glows and nine tiles.
    EXPECT_GT(shapes, 9);
}

// The compiled-in bitmaps are the ones the drawing makes now, at every size; the window carries
// those up to its largest size.
TEST(WindowIcon, HoldsTheDrawnBitmapAtEverySize) {
    // QGuiApplication keeps referring to argc and argv, so they are locals declared before it and
    // outlive it.
    int argc = 1;
    char name[] = "zelvo_icon_tests";
    char* argv[] = {name, nullptr};
    // Has to exist before gameWindowIcon, which creates pixmaps.
    QGuiApplication application(argc, argv);
    const QIcon windowIcon = icon::gameWindowIcon();
    QList<QSize> carried;
    for (const int size : icon::BitmapSizes) {
        if (size <= icon::WindowIconLargestSize) {
            carried.append(QSize(size, size));
        }
    }
    // The lists are compared in order as well as in content.
    EXPECT_EQ(windowIcon.availableSizes(), carried);
    for (const int size : icon::BitmapSizes) {
        // Read straight from the resources, not through the icon, so that sizes above the window's
        // largest are compared too.
        const QImage stored(QStringLiteral(":/icon/%1x%1/apps/%2.png")
                                .arg(size)
                                .arg(QLatin1String(platform::folders::layout::ApplicationId)));
        // Images of different formats compare as unequal, so the loaded one is first brought to
        // the painter's format.
        EXPECT_EQ(stored.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  icon::paintGameIcon(size))
            << size;
    }
}

}  // namespace
