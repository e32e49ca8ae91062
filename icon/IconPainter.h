// The game's icon as a bitmap of any size.
#pragma once

#include <QImage>

namespace icon {

// The icon drawn into a `size` x `size` image with a transparent surround.
QImage paintGameIcon(int size);

}  // namespace icon
