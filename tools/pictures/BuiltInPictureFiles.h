// Where the program finds the built-in pictures compiled into it.
#pragma once

#include <QString>

namespace pictures {

// The resource path of the built-in picture at `position` (0 to 11): ":/pictures/A.png" to
// ":/pictures/L.png".
QString builtInPictureFile(int position);

}  // namespace pictures
