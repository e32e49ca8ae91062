// libchimebox-about.so: the library's Qt side (the about box, the host's window), loaded on use.
#include <QApplication>
#include <QString>
#include <QWidget>

#include "soundcontrol/Splash.h"

#define CHIMEBOX_ABOUT_EXPORT extern "C" __attribute__((visibility("default")))

// Nothing may escape into the library that calls these, nor into its host.

// Answers 0 when the box was shown or skipped without a word, 1 when the host's application
// cannot hold widgets.
CHIMEBOX_ABOUT_EXPORT int chimeboxShowAbout(const char* libraryFolder) {
    try {
        return chimebox::Splash::Display(QString::fromUtf8(libraryFolder)) ==
                       chimebox::Splash::DisplayResult::NoWidgetsApplication
                   ? 1
                   : 0;
    } catch (...) {
        return 0;
    }
}

// Answers 1 with the centre of the host's window (the one the about box would belong to) in
// screen pixels; 0 when the host is no widgets application or shows no window.
CHIMEBOX_ABOUT_EXPORT int chimeboxHostWindowCentre(int* x, int* y) {
    try {
        if (x == nullptr || y == nullptr ||
            qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
            return 0;
        }
        const QWidget* window = chimebox::Splash::hostWindow();
        if (window == nullptr) {
            return 0;
        }
        const QPoint centre = window->frameGeometry().center();
        *x = centre.x();
        *y = centre.y();
        return 1;
    } catch (...) {
        return 0;
    }
}
