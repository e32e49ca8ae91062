// The drawings of the built-in pictures, made with paths only (no fonts), 32 x 32 with alpha.
#include "picturesets/BuiltInDrawings.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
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

// A picture being drawn: the drawings are given at the design size and mapped to device pixels
// here, before they reach the painter, which works untransformed. The raster engine fills a path
// given in device pixels several times faster than the same path under a scaling transform, and
// a stroke is made into an outline first and filled like any other path.
class Canvas {
public:
    Canvas(QImage& image, QSize pixels)
        : m_painter(&image),
          m_toDevice(QTransform::fromScale(pixels.width() / double(BuiltInPictureSize),
                                           pixels.height() / double(BuiltInPictureSize))) {
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setPen(Qt::NoPen);
    }

    void fill(const QPainterPath& path, const QBrush& brush) {
        m_painter.fillPath(m_toDevice.map(path), deviceBrush(brush));
        m_blank = false;
    }

    void fillEllipse(QPointF centre, double radiusX, double radiusY, const QBrush& brush) {
        QPainterPath ellipse;
        ellipse.addEllipse(centre, radiusX, radiusY);
        fill(ellipse, brush);
    }

    void fillRect(const QRectF& rect, const QBrush& brush) {
        m_painter.setBrush(deviceBrush(brush));
        m_painter.drawRect(m_toDevice.mapRect(rect));
        m_blank = false;
    }

    // Draws `pen` along `path`: as an outline made at the design size, with curves followed as
    // closely as the device needs, the way the painter strokes under a scaling transform. A line
    // of a pixel or less the painter draws its own way, cheaply, and is left to it.
    void stroke(const QPainterPath& path, const QPen& pen) {
        m_blank = false;
        const double scale = std::max(m_toDevice.m11(), m_toDevice.m22());
        if (pen.widthF() * scale <= 1) {
            m_painter.setTransform(m_toDevice);
            m_painter.strokePath(path, pen);
            m_painter.resetTransform();
            return;
        }
        QPainterPathStroker stroker(pen);
        stroker.setCurveThreshold(CurveThreshold / std::max(scale, 1.0));
        m_painter.fillPath(m_toDevice.map(stroker.createStroke(path)), deviceBrush(pen.brush()));
    }

    // Fills `path` with a gradient `brush` and draws `pen` along it. Where the pen covers the
    // edge of the fill with solid ink at least a pixel to either side, the edge cannot be seen,
    // and the fill is made without antialiasing: a whole row at a time, at a fraction of the
    // cost of working out its coverage.
    void fillOutlined(const QPainterPath& path, const QBrush& brush, const QPen& pen) {
        const double scale = std::min(m_toDevice.m11(), m_toDevice.m22());
        if (pen.widthF() / 2 * scale >= 1 && pen.brush().isOpaque()) {
            m_painter.setRenderHint(QPainter::Antialiasing, false);
            m_painter.fillPath(m_toDevice.map(path), deviceBrush(brush));
            m_painter.setRenderHint(QPainter::Antialiasing);
            m_blank = false;
        } else {
            fillThroughMask(path, brush);
        }
        stroke(path, pen);
    }

    // Fills `path` with a gradient `brush`: the gradient is worked out for whole rows and kept
    // where the path covers it. The same picture as filling the path with the brush directly,
    // several times faster at large sizes, where the antialiased outline cuts every row into
    // many short spans that each set the gradient up anew. On a blank picture the picture itself
    // holds the coverage; else a layer of its own does.
    void fillThroughMask(const QPainterPath& path, const QBrush& brush) {
        const QPainterPath outline = m_toDevice.map(path);
        const QRect area = outline.boundingRect().toAlignedRect() &
                           QRect(0, 0, m_painter.device()->width(), m_painter.device()->height());
        if (area.isEmpty()) {
            return;
        }
        if (m_blank) {
            keepWhereCovered(m_painter, outline, area, deviceBrush(brush));
            m_blank = false;
            return;
        }
        QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        QPainter mask(&layer);
        mask.setRenderHint(QPainter::Antialiasing);
        mask.translate(-area.topLeft());
        keepWhereCovered(mask, outline, area, deviceBrush(brush));
        mask.end();
        m_painter.drawImage(area.topLeft(), layer);
    }

private:
    // The painter's own flattening tolerance at the design size, in pixels.
    static constexpr double CurveThreshold = 0.25;

    // Paints `brush` over `area` of a blank `painter`, kept only where `outline` covers it.
    static void keepWhereCovered(QPainter& painter, const QPainterPath& outline, QRect area,
                                 const QBrush& brush) {
        painter.save();
        painter.fillPath(outline, Qt::black);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(area, brush);
        painter.restore();
    }

    QBrush deviceBrush(QBrush brush) const {
        if (brush.gradient() != nullptr) {
            brush.setTransform(m_toDevice);
        }
        return brush;
    }

    QPainter m_painter;
    QTransform m_toDevice;
    bool m_blank = true;  // nothing drawn yet
};

const QColor Ink(20, 20, 20);

void fillShaded(Canvas& canvas, const QPainterPath& path, const QColor& colour) {
    QRadialGradient shade(QPointF(11, 10), 22);
    shade.setColorAt(0, colour.lighter(150));
    shade.setColorAt(0.6, colour);
    shade.setColorAt(1, colour.darker(140));
    canvas.fillOutlined(path, shade, QPen(Ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A wheel of every colour under a white four-pointed spark: it stands for any shape.
void drawWild(Canvas& canvas) {
    QConicalGradient rainbow(QPointF(Centre, Centre), 90);
    const QColor stops[] = {Qt::red,  QColor(255, 160, 0), Qt::yellow, Qt::green, Qt::cyan,
                            Qt::blue, Qt::magenta};
    for (int i = 0; i < 7; ++i) {
        rainbow.setColorAt(i / 6.0, stops[i]);
    }
    rainbow.setColorAt(1, Qt::red);
    QPainterPath wheel;
    wheel.addEllipse(QPointF(Centre, Centre), 14, 14);
    canvas.fillOutlined(wheel, rainbow, QPen(Ink, 1.6));
    QPainterPath spark;
    spark.addPolygon(star(4, 11, 3.2));
    spark.closeSubpath();
    canvas.fill(spark, Qt::white);
    canvas.stroke(spark, QPen(Ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A round black bomb with a shine, a fuse and a burning spark.
void drawBomb(Canvas& canvas) {
    QPainterPath fuse;
    fuse.moveTo(20, 9);
    fuse.cubicTo(21.5, 5.5, 24, 5, 25.5, 6.5);
    canvas.stroke(fuse, QPen(QColor(120, 85, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
    canvas.fillRect(QRectF(16.5, 7, 6, 5), QColor(70, 70, 70));
    QRadialGradient body(QPointF(11, 14), 16);
    body.setColorAt(0, QColor(110, 110, 120));
    body.setColorAt(0.5, QColor(35, 35, 40));
    body.setColorAt(1, QColor(5, 5, 5));
    QPainterPath round;
    round.addEllipse(QPointF(15, 19), 11.5, 11.5);
    canvas.fillOutlined(round, body, QPen(Qt::black, 1.2));
    canvas.fillEllipse(QPointF(10.5, 14.5), 3, 2.2, QColor(255, 255, 255, 170));
    QPainterPath flame;
    flame.addPolygon(star(8, 5, 2).translated(10.5, -10));
    flame.closeSubpath();
    canvas.fill(flame, QColor(255, 200, 0));
    canvas.stroke(flame, QPen(QColor(230, 60, 0), 1.0));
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
    {
        Canvas canvas(image, pixels);
        if (position >= 0 && position < 10) {
            const Colour& colour = ShapeColours[position];
            fillShaded(canvas, outlines[static_cast<std::size_t>(position)],
                       QColor(colour.red, colour.green, colour.blue));
        } else if (position == 10) {
            drawWild(canvas);
        } else {
            drawBomb(canvas);
        }
    }
    return image;
}

}  // namespace picturesets
