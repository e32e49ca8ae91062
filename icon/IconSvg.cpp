// Writing the icon's shapes as SVG elements: one gradient per shape, then the shape itself.
#include "icon/IconSvg.h"

#include <locale>
#include <sstream>

#include "icon/IconDrawing.h"

namespace icon {

namespace {

// Writes the shared element list as one SVG text, in list order, which is also the order in which
// SVG paints. Each element yields a gradient with its own id and then a shape that refers to it.
// The outline writer and the main function share one stream, so that stream's locale governs the
// coordinates.
std::string colourText(const Colour& colour) {
    std::ostringstream text;
    text << "rgb(" << colour.red << ',' << colour.green << ',' << colour.blue << ')';
    return text.str();
}

std::string opacityText(const Colour& colour) {
    std::ostringstream text;
    // Keeps the decimal point whatever the global locale: the glow's alpha of 110 becomes
    // 0.431373.
    text.imbue(std::locale::classic());
    text << colour.alpha / 255.0;
    return text.str();
}

// Each overload leaves its tag open, without the closing "/>", because gameIconSvg still has to
// add the fill and stroke attributes.
struct OutlineWriter {
    std::ostringstream& out;
    void operator()(const RoundedRectangle& r) const {
        out << "<rect x=\"" << r.left << "\" y=\"" << r.top << "\" width=\"" << r.width
            << "\" height=\"" << r.height << "\" rx=\"" << r.cornerRadius << '"';
    }
    void operator()(const Circle& c) const {
        out << "<circle cx=\"" << c.centre.x << "\" cy=\"" << c.centre.y << "\" r=\"" << c.radius
            << '"';
    }
    void operator()(const Polygon& p) const {
        out << "<polygon points=\"";
        const char* separator = "";
        for (const Point& corner : p.corners) {
            out << separator << corner.x << ',' << corner.y;
            separator = " ";
        }
        out << '"';
    }
};

}  // namespace

std::string gameIconSvg() {
    std::ostringstream out;
    // Must come before the first number. The square's 20.4 leads to coordinates with fractions,
    // and a decimal comma in a polygon's points would split one number in two.
    out.imbue(std::locale::classic());
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << CanvasSize << "\" height=\""
        << CanvasSize << "\" viewBox=\"0 0 " << CanvasSize << ' ' << CanvasSize << "\">\n";
    int index = 0;
    for (const Element& element : gameIcon()) {
        // Ids must differ within the document, since each shape finds its gradient by id: the
        // board uses fill0, the next element fill1.
        const std::string id = "fill" + std::to_string(index++);
        out << "  <linearGradient id=\"" << id << "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
            << "<stop offset=\"0\" stop-color=\"" << colourText(element.top) << "\" stop-opacity=\""
            << opacityText(element.top) << "\"/>"
            << "<stop offset=\"1\" stop-color=\"" << colourText(element.bottom)
            << "\" stop-opacity=\"" << opacityText(element.bottom) << "\"/></linearGradient>\n  ";
        std::visit(OutlineWriter{out}, element.outline);
        out << " fill=\"url(#" << id << ")\"";
        // Without a stroke attribute SVG draws no outline, which is what a width of 0 means.
        if (element.strokeWidth > 0) {
            out << " stroke=\"" << colourText(element.stroke) << "\" stroke-width=\""
                << element.strokeWidth << "\" stroke-linejoin=\"round\"";
        }
        out << "/>\n";
    }
    out << "</svg>\n";
    return out.str();
}

}  // namespace icon
