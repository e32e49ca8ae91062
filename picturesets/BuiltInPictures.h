// The built-in picture set, compiled into the program.
#pragma once

#include <QPixmap>
#include <QString>

#include "picturesets/SetNames.h"

namespace picturesets {

// The built-in picture of `position` (0 to 11); a null pixmap outside that range.
QPixmap builtInPicture(int position);

// The resource path of the built-in picture at `position` (0 to 11): ":/pictures/A.png" to
// ":/pictures/L.png".
QString builtInPictureFile(int position);

}  // namespace picturesets
