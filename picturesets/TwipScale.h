// Places and sizes of the picture windows' design, in twips, turned into pixels.
#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

namespace picturesets {

// Twips per pixel of the screen: 1440 / logical dots per inch, 15 at 96 dpi.
class TwipScale {
public:
    TwipScale(double dotsPerInchX, double dotsPerInchY)
        : m_perPixelX(1440.0 / dotsPerInchX), m_perPixelY(1440.0 / dotsPerInchY) {}

    double perPixelX() const { return m_perPixelX; }
    double perPixelY() const { return m_perPixelY; }
    double dotsPerInchX() const { return 1440.0 / m_perPixelX; }
    double dotsPerInchY() const { return 1440.0 / m_perPixelY; }
    int x(double twips) const { return static_cast<int>(std::lround(twips / m_perPixelX)); }
    int y(double twips) const { return static_cast<int>(std::lround(twips / m_perPixelY)); }
    QRect rect(double left, double top, double width, double height) const {
        return QRect(x(left), y(top), x(width), y(height));
    }
    QSize size(double width, double height) const { return QSize(x(width), y(height)); }

private:
    double m_perPixelX;
    double m_perPixelY;
};

}  // namespace picturesets
