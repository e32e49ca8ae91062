// The game's icon for its windows, compiled into the program as Qt resources.
#pragma once

#include <QIcon>

namespace icon {

// The largest bitmap a window carries. The window system gets every size the icon holds before
// the window first shows; the larger ones are for the desktop, which reads the installed icon.
inline constexpr int WindowIconLargestSize = 128;

// Every bitmap size of the icon up to WindowIconLargestSize in one QIcon, for
// QApplication::setWindowIcon.
QIcon gameWindowIcon();

}  // namespace icon
