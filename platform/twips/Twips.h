// Twips, the unit of the windows' places and sizes (1440 per inch), and their conversion.
#pragma once

#include <QRect>
#include <QSize>

class QScreen;

namespace platform::twips {

// Nearest whole number, halves to the even neighbour: the one rounding rule of every layout.
double rounded(double value);

// Twips per pixel of a screen, 1440 / logical dots per inch: 15 at 96 dpi.
struct Twips {
    double perPixelX = 15;
    double perPixelY = 15;

    // A screen that reports no resolution counts as 96 dpi.
    static Twips forDotsPerInch(double dotsPerInchX, double dotsPerInchY);
    // The screen the windows open on: `screen`, or the primary screen when it is null.
    static Twips ofScreen(const QScreen* screen = nullptr);

    double dotsPerInchX() const { return 1440.0 / perPixelX; }
    double dotsPerInchY() const { return 1440.0 / perPixelY; }
    int x(double twips) const;
    int y(double twips) const;
    QSize size(double width, double height) const { return {x(width), y(height)}; }
    QRect rect(double left, double top, double width, double height) const {
        return {x(left), y(top), x(width), y(height)};
    }
};

// `twips` in whole pixels of `twipsPerPixel` twips each, rounded.
int toPixels(double twips, double twipsPerPixel);

}  // namespace platform::twips
