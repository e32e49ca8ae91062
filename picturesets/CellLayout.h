// The twelve picture cells as both picture-set windows place them.
#pragma once

#include <array>

#include "picturesets/SetNames.h"
#include "picturesets/TwipScale.h"

class QWidget;

namespace picturesets {

class PictureCell;

// The scale of the primary screen.
TwipScale screenScale();

// Positions 0 to 9 in rows of four, four and two from (1980, top), 540 twips apart; the wild
// shape and the bomb in a frame of their own at (3060, top + 1080). Cells are 480 twips square.
std::array<PictureCell*, PictureCount> makeCells(QWidget* form, const TwipScale& scale, double top);

}  // namespace picturesets
