// Drawing the twelve built-in pictures: ten shapes, the wild shape and the bomb.
#pragma once

#include <QImage>

namespace picturesets {

// The size the pictures are designed at, and compiled into the program at.
inline constexpr int BuiltInPictureSize = 32;

// Position 0 to 9 are the shapes, each with its own outline and colour, so that a player who
// cannot tell the colours apart still tells the shapes apart; 10 is the wild shape, 11 the bomb.
// Drawn at `pixels` from the same paths, so that a tile of any size is sharp; at the design size
// it is exactly the compiled-in picture.
QImage drawBuiltInPicture(int position, QSize pixels = {BuiltInPictureSize, BuiltInPictureSize});

}  // namespace picturesets
