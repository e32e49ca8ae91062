// The library's toolkit side, loaded from beside the library: the about box and the host's window.
#pragma once

#include <optional>
#include <string>

#include "soundcontrol/ControlError.h"

namespace chimebox {

// Loads libchimebox-about.so from the library folder (once) and shows the box modally. The
// toolkit is loaded with it, so that creating a control costs no host the loading of Qt.
// A missing or unusable about library is the control's "File not found" error naming it; a
// host whose application object cannot hold widgets (where a box would abort it) gets an
// error of its own. Everything else that fails inside the box is skipped without a word.
Raised showAboutBox(const std::string& libraryFolder);

// The centre of the host's window on the screen, in pixels, when the host is a widgets
// application with a window shown; the programs the control starts open there.
struct ScreenPoint {
    int x = 0;
    int y = 0;
};
std::optional<ScreenPoint> hostWindowCentre(const std::string& libraryFolder);

}  // namespace chimebox
