// The built-in picture set, compiled into the program.
#pragma once

#include <QPixmap>

#include "picturesets/SetNames.h"

namespace picturesets {

// The built-in picture of `position` (0 to 11); a null pixmap outside that range.
QPixmap builtInPicture(int position);

}  // namespace picturesets
