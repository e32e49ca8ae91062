// Showing the about box from the library that lies beside the control's own library.
#pragma once

#include <string>

namespace chimebox {

// Loads libchimebox-about.so from the library folder (once) and shows the box modally. The
// toolkit is loaded with it, so that creating a control costs no host the loading of Qt.
// A box that cannot be shown is skipped without a word, as every step of the box is; only a
// host whose application object cannot hold widgets (where a box would abort it) gets false.
bool showAboutBox(const std::string& libraryFolder);

}  // namespace chimebox
