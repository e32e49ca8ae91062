// The game's icon as a list of simple vector shapes, so that one drawing gives both the bitmaps
// and the scalable picture.
#pragma once

#include <variant>
#include <vector>

namespace icon {

// The drawing's own coordinates: a square of this many units, origin at the top left.
inline constexpr double CanvasSize = 256;

struct Colour {
    int red;
    int green;
    int blue;
    int alpha = 255;
};

struct Point {
    double x;
    double y;
};

struct RoundedRectangle {
    double left;
    double top;
    double width;
    double height;
    double cornerRadius;
};

struct Circle {
    Point centre;
    double radius;
};

struct Polygon {
    std::vector<Point> corners;
};

using Outline = std::variant<RoundedRectangle, Circle, Polygon>;

// A shape filled from `top` at its upper edge to `bottom` at its lower edge (the same colour
// twice fills it plainly), drawn round with `stroke` when `strokeWidth` is above 0.
struct Element {
    Outline outline;
    Colour top;
    Colour bottom;
    Colour stroke{0, 0, 0};
    double strokeWidth = 0;
};

// The icon, back to front: a rounded board holding three rows of tiles, with a highlighted
// group of three alike, as the game shows a group under the pointer.
const std::vector<Element>& gameIcon();

}  // namespace icon
