// The shapes of the game's icon.
#include "icon/IconDrawing.h"

#include <array>

namespace icon {

namespace {

// Builds the icon as one list of filled outlines in canvas units, ordered back to front so that
// later elements cover earlier ones. The board comes first, then the tiles row by row, each
// highlighted tile preceded by its glow. The list is built once and shared by reference, so the
// bitmap and the SVG come from the same numbers.
constexpr Colour Ink{20, 20, 30};
constexpr double TileStep = 64;
// Centres fall at 64, 128 and 192, which puts the grid in the middle of the 256 unit canvas.
constexpr double FirstTileCentre = 64;
constexpr double ShapeRadius = 24;

enum class Shape { Circle, Square, Diamond, Triangle };

struct Tile {
    Shape shape;
    bool highlighted;
};

// Row by row, as on the board; the three touching circles are the group under the pointer.
constexpr std::array<std::array<Tile, 3>, 3> Tiles{{
    {{{Shape::Diamond, false}, {Shape::Square, false}, {Shape::Circle, true}}},
    {{{Shape::Square, false}, {Shape::Circle, true}, {Shape::Circle, true}}},
    {{{Shape::Triangle, false}, {Shape::Diamond, false}, {Shape::Square, false}}},
}};

Element shapeElement(Shape shape, Point centre) {
    const double r = ShapeRadius;
    switch (shape) {
        case Shape::Circle:
            return {Circle{centre, r}, {255, 110, 100}, {190, 25, 25}, Ink, 4};
        case Shape::Square:
            // The square is smaller than the radius suggests: 0.85 * 24 gives half a side of 20.4,
            // so a side of 40.8.
            return {RoundedRectangle{centre.x - r * 0.85, centre.y - r * 0.85, r * 1.7, r * 1.7, 5},
                    {110, 160, 255},
                    {30, 70, 200},
                    Ink,
                    4};
        case Shape::Diamond:
            return {Polygon{{{centre.x, centre.y - r},
                             {centre.x + r, centre.y},
                             {centre.x, centre.y + r},
                             {centre.x - r, centre.y}}},
                    {255, 235, 110},
                    {220, 160, 10},
                    Ink,
                    4};
        case Shape::Triangle:
            // Leaves the switch for the return below, so the function ends in a return whatever
            // the value.
            break;
    }
    return {Polygon{{{centre.x, centre.y - r},
                     {centre.x + r, centre.y + r * 0.8},
                     {centre.x - r, centre.y + r * 0.8}}},
            {120, 225, 120},
            {25, 140, 50},
            Ink,
            4};
}

std::vector<Element> drawIcon() {
    std::vector<Element> elements;
    // The board spans 12 to 244 and its outline of 6 lies half outside, reaching 9 to 247, so
    // nothing is cut off at the canvas edge.
    elements.push_back(
        {RoundedRectangle{12, 12, 232, 232, 40}, {70, 85, 170}, {20, 25, 70}, {10, 12, 35}, 6});
    for (std::size_t row = 0; row < Tiles.size(); ++row) {
        for (std::size_t column = 0; column < Tiles[row].size(); ++column) {
            const Point centre{FirstTileCentre + TileStep * static_cast<double>(column),
                               FirstTileCentre + TileStep * static_cast<double>(row)};
            if (Tiles[row][column].highlighted) {
                // 64 / 2 - 3 is 29, so a glow is 58 wide and neighbouring glows stay 6 apart.
                constexpr double half = TileStep / 2 - 3;
                const Colour glow{255, 255, 255, 110};
                // Pushed before the tile's shape so that it lies behind it. With no stroke given,
                // the width stays 0 and no outline is drawn.
                elements.push_back(
                    {RoundedRectangle{centre.x - half, centre.y - half, half * 2, half * 2, 10},
                     glow, glow});
            }
            elements.push_back(shapeElement(Tiles[row][column].shape, centre));
        }
    }
    return elements;
}

}  // namespace

const std::vector<Element>& gameIcon() {
    static const std::vector<Element> elements = drawIcon();
    return elements;
}

}  // namespace icon
