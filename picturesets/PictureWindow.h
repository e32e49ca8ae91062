// A window that holds twelve pictures a board can take its tiles from.
#pragma once

#include <QPixmap>

namespace picturesets {

// Positions 0 to 9 are the shapes, 10 the wild shape and 11 the bomb. The chooser and the editor
// are picture windows; SetPictures of the game window copies their pictures onto the tiles.
class PictureWindow {
public:
    virtual ~PictureWindow() = default;
    virtual QPixmap Pic(int position) const = 0;
};

}  // namespace picturesets
