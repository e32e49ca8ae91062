// The arithmetic of the board layout in twips: base window size, ratio keeping and tile size.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include "platform/twips/Twips.h"

namespace shell {

using platform::twips::rounded;
using platform::twips::toPixels;
using platform::twips::Twips;

// The game window's measures in twips: a tile's slot, 480 square, and the status strip's height,
// 435. The base client area holds 18.44 x 11.4 slots above the strip (the 18 x 11 tiles and the
// room around them).
inline constexpr double SlotWidth = 480;
inline constexpr double SlotHeight = 480;
inline constexpr double FrameHeight = 435;
inline constexpr double BoardWidthInTiles = 17 + 1.44;
inline constexpr double BoardHeightInTiles = 11 + 0.4;

// The base outer window size. `chromeWidth` and `chromeHeight` are what the window adds around
// its client area (outer size less client size), in twips.
QSizeF baseWindowSize(double chromeWidth, double chromeHeight);

// What the resize handling makes of an outer size in the normal window state: when the width is
// the one seen last time the player changed the height, and the width follows; otherwise the
// height follows the width. All in twips.
QSizeF keepRatio(QSizeF outer, double lastWidth, QSizeF base);
// Neither side below the base size.
QSizeF atLeast(QSizeF outer, QSizeF base);

// One tile for an outer window width: both sides follow the width ratio (the tiles stay square)
// and are snapped to whole pixels.
struct TileSize {
    double widthTwips = SlotWidth;
    double heightTwips = SlotHeight;
    int widthPixels = 32;
    int heightPixels = 32;
};
TileSize tileSizeFor(double outerWidth, double baseWidth, const Twips& twips);

// The outer width the tile size follows: the window's own width, unless its height is the
// tighter (maximised on a screen wider than the board), when it is the width that the height
// allows at the base ratio. So the whole board always fits its area. The height gets one pixel
// of slack: in the normal state it is the width's ratio rounded to whole pixels, and the width
// keeps the say there.
double tileWidthBasis(QSizeF outer, QSizeF base, const Twips& twips);

// `outer` made no larger than `area`, both sides reduced by one factor so that the ratio stays.
QSizeF fitWithin(QSizeF outer, QSizeF area);

// "Size = 32 x 32".
QString sizeCaption(const TileSize& size);

// The command of "Select Size" that carries the check mark for a tile width in pixels.
enum class SizeCommand { Size32, Size40, Size48, Custom };
SizeCommand checkedSizeCommand(int tileWidthPixels);
inline constexpr double SizeFactors[] = {1.0, 1.25, 1.5};

// The place of tile `tile` in the board area, in pixels: left (column + 0.22) tile widths, top
// (row + 0.2) tile heights.
QRect tileRect(int tile, const TileSize& size);

// Where the board (18.44 x 11.4 tiles, the tiles' places above counted from its corner) goes so
// that it sits in the middle of `area`, in pixels; never left of or above the area's corner.
QPoint centredBoardOrigin(QSize area, const TileSize& size);

}  // namespace shell
