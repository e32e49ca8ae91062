// A picture of a set as a place on the screen shows it: at the place's real device pixels.
#pragma once

#include <QPixmap>
#include <QSize>

namespace picturesets {

// `picture` for a place of `place` pixels on a screen of `devicePixelRatio`: a built-in picture
// drawn at that size, any other picture stretched to it with smooth filtering. The result paints
// at `place` pixels, sharp on a screen of any scale.
QPixmap shownPicture(const QPixmap& picture, QSize place, qreal devicePixelRatio);

}  // namespace picturesets
