// The twelve pictures of a picture window: the built-in ones, or a named set over them.
#pragma once

#include <QPixmap>
#include <QString>
#include <array>

#include "picturesets/SetNames.h"

namespace picturesets {

using CellPictures = std::array<QPixmap, PictureCount>;

void showBuiltIn(CellPictures& pictures);

// The named set's pictures from its file in the program folder, unpacked through the working
// folder, over the built-in pictures wherever the set has none or its file cannot be read.
void loadIntoCells(CellPictures& pictures, const QString& setName);

}  // namespace picturesets
