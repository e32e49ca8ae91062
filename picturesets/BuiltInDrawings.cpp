// The drawings of the built-in pictures, made with paths only (no fonts), 32 x 32 with alpha.
#include "picturesets/BuiltInDrawings.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

namespace picturesets {

namespace {

constexpr double Centre = BuiltInPictureSize / 2.0;

QPolygonF regularPolygon(int corners, double radius, double startDegrees) {
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i) {
        const double angle = (startDegrees + 360.0 * i / corners) * std::numbers::pi / 180.0;
        polygon << QPointF(Centre + radius * std::cos(angle), Centre + radius * std::sin(angle));
    }
    return polygon;
}

QPolygonF star(int points, double outer, double inner) {
    QPolygonF polygon;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = (-90.0 + 180.0 * i / points) * std::numbers::pi / 180.0;
        polygon << QPointF(Centre + radius * std::cos(angle), Centre + radius * std::sin(angle));
    }
    return polygon;
}

QPainterPath shapeOutline(int position) {
    QPainterPath path;
    switch (position) {
        case 0:  // circle
            path.addEllipse(QPointF(Centre, Centre), 13, 13);
            break;
        case 1:  // square
            path.addRoundedRect(QRectF(4, 4, 24, 24), 3, 3);
            break;
        case 2:  // triangle, point up
            path.addPolygon(QPolygonF{{16, 2.5}, {29.5, 28}, {2.5, 28}});
            path.closeSubpath();
            break;
        case 3:  // diamond
            path.addPolygon(QPolygonF{{16, 1.5}, {28, 16}, {16, 30.5}, {4, 16}});
            path.closeSubpath();
            break;
        case 4:  // five-pointed star
            path.addPolygon(star(5, 15, 6.2));
            path.closeSubpath();
            break;
        case 5:  // heart
            path.moveTo(16, 29);
            path.cubicTo(2, 19, 1, 11, 5, 7);
            path.cubicTo(9, 3, 14, 5, 16, 10);
            path.cubicTo(18, 5, 23, 3, 27, 7);
            path.cubicTo(31, 11, 30, 19, 16, 29);
            path.closeSubpath();
            break;
        case 6:  // plus
            path.addPolygon(QPolygonF{{11, 3},
                                      {21, 3},
                                      {21, 11},
                                      {29, 11},
                                      {29, 21},
                                      {21, 21},
                                      {21, 29},
                                      {11, 29},
                                      {11, 21},
                                      {3, 21},
                                      {3, 11},
                                      {11, 11}});
            path.closeSubpath();
            break;
        case 7:  // hexagon
            path.addPolygon(regularPolygon(6, 14, 0));
            path.closeSubpath();
            break;
        case 8: {  // crescent moon
            QPainterPath disc;
            disc.addEllipse(QPointF(15, 16), 13, 13);
            QPainterPath bite;
            bite.addEllipse(QPointF(22, 12), 11, 11);
            path = disc.subtracted(bite);
            break;
        }
        default: {  // 9: lightning bolt
            path.addPolygon(
                QPolygonF{{19, 1.5}, {5, 18}, {14, 18}, {11, 30.5}, {27, 12}, {17.5, 12}});
            path.closeSubpath();
            break;
        }
    }
    return path;
}

struct Colour {
    int red;
    int green;
    int blue;
};

constexpr Colour ShapeColours[10] = {
    {225, 35, 35},    // circle: red
    {40, 90, 225},    // square: blue
    {35, 170, 60},    // triangle: green
    {245, 200, 25},   // diamond: yellow
    {145, 60, 210},   // star: purple
    {245, 95, 170},   // heart: pink
    {250, 130, 20},   // plus: orange
    {30, 195, 205},   // hexagon: cyan
    {235, 235, 225},  // moon: white
    {165, 225, 40},   // bolt: lime
};

// Fills `path` with a gradient `brush`: the gradient is worked out for whole rows of a layer and
// kept where the path covers it. The same picture as filling the path with the brush directly,
// several times faster at large sizes, where the antialiased outline cuts every row into many
// short spans that each set the gradient up anew.
void fillThroughMask(QPainter& painter, const QPainterPath& path, const QBrush& brush) {
    const QRect device = painter.transform().mapRect(path.boundingRect()).toAlignedRect() &
                         QRect(0, 0, painter.device()->width(), painter.device()->height());
    if (device.isEmpty()) {
        return;
    }
    QImage layer(device.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter mask(&layer);
    mask.setRenderHint(QPainter::Antialiasing);
    mask.translate(-device.topLeft());
    mask.setTransform(painter.transform(), true);
    mask.fillPath(path, Qt::black);
    mask.setCompositionMode(QPainter::CompositionMode_SourceIn);
    mask.setRenderHint(QPainter::Antialiasing, false);
    mask.fillRect(path.boundingRect().adjusted(-1, -1, 1, 1), brush);
    mask.end();
    painter.save();
    painter.resetTransform();
    painter.drawImage(device.topLeft(), layer);
    painter.restore();
}

void fillShaded(QPainter& painter, const QPainterPath& path, const QColor& colour) {
    QRadialGradient shade(QPointF(11, 10), 22);
    shade.setColorAt(0, colour.lighter(150));
    shade.setColorAt(0.6, colour);
    shade.setColorAt(1, colour.darker(140));
    fillThroughMask(painter, path, shade);
    painter.strokePath(path,
                       QPen(QColor(20, 20, 20), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A wheel of every colour under a white four-pointed spark: it stands for any shape.
void drawWild(QPainter& painter) {
    QConicalGradient rainbow(QPointF(Centre, Centre), 90);
    const QColor stops[] = {Qt::red,  QColor(255, 160, 0), Qt::yellow, Qt::green, Qt::cyan,
                            Qt::blue, Qt::magenta};
    for (int i = 0; i < 7; ++i) {
        rainbow.setColorAt(i / 6.0, stops[i]);
    }
    rainbow.setColorAt(1, Qt::red);
    QPainterPath wheel;
    wheel.addEllipse(QPointF(Centre, Centre), 14, 14);
    fillThroughMask(painter, wheel, rainbow);
    painter.strokePath(wheel, QPen(QColor(20, 20, 20), 1.6));
    QPainterPath spark;
    spark.addPolygon(star(4, 11, 3.2));
    spark.closeSubpath();
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(20, 20, 20), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(spark);
}

// A round black bomb with a shine, a fuse and a burning spark.
void drawBomb(QPainter& painter) {
    painter.setPen(QPen(QColor(120, 85, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath fuse;
    fuse.moveTo(20, 9);
    fuse.cubicTo(21.5, 5.5, 24, 5, 25.5, 6.5);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(fuse);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 70, 70));
    painter.drawRect(QRectF(16.5, 7, 6, 5));
    QRadialGradient body(QPointF(11, 14), 16);
    body.setColorAt(0, QColor(110, 110, 120));
    body.setColorAt(0.5, QColor(35, 35, 40));
    body.setColorAt(1, QColor(5, 5, 5));
    QPainterPath round;
    round.addEllipse(QPointF(15, 19), 11.5, 11.5);
    fillThroughMask(painter, round, body);
    painter.strokePath(round, QPen(Qt::black, 1.2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.drawEllipse(QPointF(10.5, 14.5), 3, 2.2);
    QPainterPath flame;
    flame.addPolygon(star(8, 5, 2).translated(10.5, -10));
    flame.closeSubpath();
    painter.setBrush(QColor(255, 200, 0));
    painter.setPen(QPen(QColor(230, 60, 0), 1.0));
    painter.drawPath(flame);
}

}  // namespace

QImage drawBuiltInPicture(int position, QSize pixels) {
    // The outlines are worked out once (the moon's is a path subtraction) and only scaled after.
    static const std::array<QPainterPath, 10> outlines = [] {
        std::array<QPainterPath, 10> made;
        for (int shape = 0; shape < 10; ++shape) {
            made[static_cast<std::size_t>(shape)] = shapeOutline(shape);
        }
        return made;
    }();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (pixels != QSize(BuiltInPictureSize, BuiltInPictureSize)) {
        painter.scale(pixels.width() / double(BuiltInPictureSize),
                      pixels.height() / double(BuiltInPictureSize));
    }
    if (position >= 0 && position < 10) {
        const Colour& colour = ShapeColours[position];
        fillShaded(painter, outlines[static_cast<std::size_t>(position)],
                   QColor(colour.red, colour.green, colour.blue));
    } else if (position == 10) {
        drawWild(painter);
    } else {
        drawBomb(painter);
    }
    painter.end();
    return image;
}

}  // namespace picturesets
