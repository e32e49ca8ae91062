// libchimebox-about.so: the about box and the Qt it needs, loaded only when the box is shown.
#include <QString>

#include "soundcontrol/Splash.h"

// Nothing may escape into the library that calls this, nor into its host.
extern "C" __attribute__((visibility("default"))) void chimeboxShowAbout(
    const char* libraryFolder) {
    try {
        chimebox::Splash::Display(QString::fromUtf8(libraryFolder));
    } catch (...) {
    }
}
