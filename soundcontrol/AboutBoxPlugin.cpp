// libchimebox-about.so: the about box and the Qt it needs, loaded only when the box is shown.
#include <QString>

#include "soundcontrol/Splash.h"

// Nothing may escape into the library that calls this, nor into its host. Answers 0 when the
// box was shown or skipped without a word, 1 when the host's application cannot hold widgets.
extern "C" __attribute__((visibility("default"))) int chimeboxShowAbout(const char* libraryFolder) {
    try {
        return chimebox::Splash::Display(QString::fromUtf8(libraryFolder)) ==
                       chimebox::Splash::DisplayResult::NoWidgetsApplication
                   ? 1
                   : 0;
    } catch (...) {
        return 0;
    }
}
