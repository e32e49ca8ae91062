// The game's icon for its windows, compiled into the program as Qt resources.
#pragma once

#include <QIcon>

namespace icon {

// Every bitmap size of the icon in one QIcon, for QApplication::setWindowIcon.
QIcon gameWindowIcon();

}  // namespace icon
