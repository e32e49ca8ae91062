// The places of both picture-set windows: their twelve picture cells and their buttons.
#pragma once

#include <QRect>
#include <QString>
#include <array>

#include "picturesets/SetNames.h"
#include "platform/twips/Twips.h"

class QPushButton;
class QWidget;

namespace picturesets {

class PictureCell;

// The scale of the primary screen.
platform::twips::Twips screenScale();

// Positions 0 to 9 in rows of four, four and two from (1980, top), 540 twips apart; the wild
// shape and the bomb in a frame of their own at (3060, top + 1080). Cells are 480 twips square.
std::array<PictureCell*, PictureCount> makeCells(QWidget* form, const platform::twips::Twips& scale,
                                                 double top);

// A button at `place`; Enter goes to the window's default button, not the focused one.
QPushButton* makeButton(QWidget* form, const QString& name, const QString& caption, QRect place);

}  // namespace picturesets
