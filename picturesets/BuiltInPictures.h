// The built-in picture set, compiled into the program and drawn afresh for larger sizes.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <optional>

#include "picturesets/SetNames.h"

namespace picturesets {

// The built-in picture of `position` (0 to 11) at its design size, 32 x 32; a null pixmap outside
// that range. Every call hands out the same picture, so that it is known again where it is shown.
QPixmap builtInPicture(int position);

// The position of the built-in picture that `picture` is, or nothing for any other picture.
std::optional<int> builtInPosition(const QPixmap& picture);

// The built-in picture of `position` drawn at `devicePixels`, for a place of `devicePixels` /
// `devicePixelRatio` pixels on the screen. Drawn once per size and kept: a window shows only a
// few sizes at a time. At the design size and ratio 1 it is the compiled-in picture itself.
QPixmap builtInPictureAt(int position, QSize devicePixels, qreal devicePixelRatio);

// The resource path of the built-in picture at `position` (0 to 11): ":/pictures/A.png" to
// ":/pictures/L.png".
QString builtInPictureFile(int position);

}  // namespace picturesets
