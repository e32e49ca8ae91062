// Drawing the icon's shapes with QPainter, scaled from the drawing's units to the bitmap.
#include "icon/IconPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include "icon/IconDrawing.h"

namespace icon {

namespace {

// Paints the shared element list into a transparent square image, in list order. The painter is
// scaled once, so the outlines and pens below can be given in canvas units, and each element sets
// its brush and pen before its outline is drawn.
QColor toColor(const Colour& colour) {
    return QColor(colour.red, colour.green, colour.blue, colour.alpha);
}

// Matches the scalable picture: a vertical gradient over the shape's own bounding box.
QBrush fill(const Element& element) {
    QLinearGradient gradient(0, 0, 0, 1);
    // In this mode 0 and 1 mean the top and bottom of the shape being painted, so one gradient
    // fits every outline.
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, toColor(element.top));
    gradient.setColorAt(1, toColor(element.bottom));
    return QBrush(gradient);
}

// Visitor for Outline: a new kind of outline needs an overload here, or std::visit does not
// compile.
struct OutlinePainter {
    QPainter& painter;
    void operator()(const RoundedRectangle& r) const {
        painter.drawRoundedRect(QRectF(r.left, r.top, r.width, r.height), r.cornerRadius,
                                r.cornerRadius);
    }
    void operator()(const Circle& c) const {
        painter.drawEllipse(QPointF(c.centre.x, c.centre.y), c.radius, c.radius);
    }
    void operator()(const Polygon& p) const {
        QPolygonF polygon;
        for (const Point& corner : p.corners) {
            polygon << QPointF(corner.x, corner.y);
        }
        painter.drawPolygon(polygon);
    }
};

}  // namespace

QImage paintGameIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before anything is blended
    // onto it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // CanvasSize is a double, so a size of 16 gives 0.0625 rather than 0. Pens shrink too: a
    // stroke of 4 becomes a quarter of a pixel.
    painter.scale(size / CanvasSize, size / CanvasSize);
    for (const Element& element : gameIcon()) {
        painter.setBrush(fill(element));
        if (element.strokeWidth > 0) {
            painter.setPen(QPen(toColor(element.stroke), element.strokeWidth, Qt::SolidLine,
                                Qt::RoundCap, Qt::RoundJoin));
        } else {
            // The painter keeps its pen between shapes; without this a glow would get the previous
            // shape's outline.
            painter.setPen(Qt::NoPen);
        }
        std::visit(OutlinePainter{painter}, element.outline);
    }
    painter.end();
    return image;
}

}  // namespace icon
