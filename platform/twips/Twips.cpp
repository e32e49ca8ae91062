// The rounding rule and the screen's resolution behind every conversion of twips to pixels.
#include "platform/twips/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform::twips {

// Lengths are divided by their axis's twips per pixel and rounded once, at the end, by nearbyint,
// which follows the current floating-point rounding mode, by default halves to even.
double rounded(double value) { return std::nearbyint(value); }

int toPixels(double twips, double twipsPerPixel) {
    return static_cast<int>(rounded(twips / twipsPerPixel));
}

Twips Twips::forDotsPerInch(double dotsPerInchX, double dotsPerInchY) {
    Twips twips;
    // One unusable axis leaves both at 15. NaN already fails the comparisons; infinity needs
    // isfinite, as it would give 0 twips per pixel.
    if (dotsPerInchX > 0 && dotsPerInchY > 0 && std::isfinite(dotsPerInchX) &&
        std::isfinite(dotsPerInchY)) {
        twips.perPixelX = 1440.0 / dotsPerInchX;
        twips.perPixelY = 1440.0 / dotsPerInchY;
    }
    return twips;
}

Twips Twips::ofScreen(const QScreen* screen) {
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return {};
    }
    return forDotsPerInch(screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY());
}

int Twips::x(double twips) const { return toPixels(twips, perPixelX); }
int Twips::y(double twips) const { return toPixels(twips, perPixelY); }

}  // namespace platform::twips
