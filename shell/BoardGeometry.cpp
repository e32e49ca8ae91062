// The layout arithmetic of the game window, step for step in twips.
#include "shell/BoardGeometry.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "game/Board.h"

namespace shell {

// Works out window sizes, tile sizes and board positions as plain functions that keep no state.
// The base size from baseWindowSize is the yardstick for the ratio, the lower limit and the tile
// size. tileWidthBasis picks the width that tileSizeFor scales by; up to there the window is
// measured in twips, and the TileSize it returns carries whole pixels for placing tiles and
// centring the board.
QSizeF baseWindowSize(double chromeWidth, double chromeHeight) {
    return {rounded(chromeWidth + BoardWidthInTiles * SlotWidth),
            rounded(chromeHeight + BoardHeightInTiles * SlotHeight + FrameHeight)};
}

QSizeF keepRatio(QSizeF outer, double lastWidth, QSizeF base) {
    // An exact comparison, so lastWidth must have been rounded the same way. With a base of 9000 x
    // 6000 and an unchanged width of 9000, a height of 7200 makes the width 10800.
    if (rounded(outer.width()) == lastWidth) {
        outer.setWidth(outer.height() / base.height() * base.width());
    } else {
        outer.setHeight(outer.width() / base.width() * base.height());
    }
    return outer;
}

QSizeF atLeast(QSizeF outer, QSizeF base) {
    if (outer.width() < base.width()) {
        outer.setWidth(base.width());
    }
    if (outer.height() < base.height()) {
        outer.setHeight(base.height());
    }
    return outer;
}

TileSize tileSizeFor(double outerWidth, double baseWidth, const Twips& twips) {
    TileSize size;
    size.widthTwips = rounded(outerWidth / baseWidth * SlotWidth);
    size.heightTwips = rounded(outerWidth / baseWidth * SlotHeight);
    // Snaps to the nearest whole pixel: at 15 twips per pixel, 487 twips is 32.47 pixels and
    // becomes 480.
    size.widthTwips =
        rounded(std::floor(size.widthTwips / twips.perPixelX + 0.5) * twips.perPixelX);
    size.heightTwips =
        rounded(std::floor(size.heightTwips / twips.perPixelY + 0.5) * twips.perPixelY);
    // The small addition keeps a quotient such as 31.9999999999 from being cut to 31.
    size.widthPixels = static_cast<int>(std::floor(size.widthTwips / twips.perPixelX + 1e-9));
    size.heightPixels = static_cast<int>(std::floor(size.heightTwips / twips.perPixelY + 1e-9));
    return size;
}

double tileWidthBasis(QSizeF outer, QSizeF base, const Twips& twips) {
    // With a base of 9000 x 6000 and 15 twips per pixel, an outer size of 12000 x 6000 allows 6015
    // / 6000 * 9000 = 9022.5, which wins over 12000.
    const double allowedByHeight =
        (outer.height() + twips.perPixelY) / base.height() * base.width();
    return std::min(outer.width(), allowedByHeight);
}

QSizeF fitWithin(QSizeF outer, QSizeF area) {
    // The 1.0 prevents enlarging. 2000 x 1000 in an area of 1000 x 800 takes the factor 0.5 and
    // becomes 1000 x 500.
    const double factor =
        std::min({1.0, area.width() / outer.width(), area.height() / outer.height()});
    return outer * factor;
}

QString sizeCaption(const TileSize& size) {
    return QCoreApplication::translate("BoardGeometry", "Size = %1 x %2")
        .arg(size.widthPixels)
        .arg(size.heightPixels);
}

SizeCommand checkedSizeCommand(int tileWidthPixels) {
    switch (tileWidthPixels) {
        case 32:
            return SizeCommand::Size32;
        case 40:
            return SizeCommand::Size40;
        case 48:
            return SizeCommand::Size48;
        default:
            return SizeCommand::Custom;
    }
}

QRect tileRect(int tile, const TileSize& size) {
    const int column = game::columnOf(tile);
    const int row = game::rowOf(tile);
    // Computed from the column each time, so rounding does not add up across the board: column 2
    // at 32 pixels gives 2.22 * 32 = 71.04, hence 71.
    const int left = static_cast<int>(rounded((column + 0.22) * size.widthPixels));
    const int top = static_cast<int>(rounded((row + 0.2) * size.heightPixels));
    return {left, top, size.widthPixels, size.heightPixels};
}

QPoint centredBoardOrigin(QSize area, const TileSize& size) {
    const double boardWidth = BoardWidthInTiles * size.widthPixels;
    const double boardHeight = BoardHeightInTiles * size.heightPixels;
    // An 800-pixel area with 32-pixel tiles leaves (800 - 590.08) / 2, cut to 104; a board larger
    // than the area starts at 0.
    return {std::max(0, static_cast<int>((area.width() - boardWidth) / 2)),
            std::max(0, static_cast<int>((area.height() - boardHeight) / 2))};
}

}  // namespace shell
