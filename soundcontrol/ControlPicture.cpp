// Draws the library's picture once: a loudspeaker and its sound waves on a transparent ground.
#include "soundcontrol/ControlPicture.h"

#include <cmath>

namespace chimebox {

namespace {

// Tests each pixel of the square against three shapes, chosen by column, and keeps the finished
// array for every later caller; a pixel that none of them claims stays 0, fully transparent.
constexpr std::uint32_t Body = 0xFF203060;
constexpr std::uint32_t Cone = 0xFF3C5FA8;
constexpr std::uint32_t Wave = 0xFFE0A020;

std::array<std::uint32_t, PictureSize * PictureSize> draw() {
    std::array<std::uint32_t, PictureSize * PictureSize> pixels{};
    for (int y = 0; y < PictureSize; ++y) {
        for (int x = 0; x < PictureSize; ++x) {
            std::uint32_t colour = 0;
            // The middle lies between rows 15 and 16, so the halves mirror each other: the body
            // fills rows 11 to 20.
            const double dy = y - 15.5;
            if (x >= 4 && x <= 9 && std::abs(dy) <= 4.5) {
                colour = Body;
            } else if (x > 9 && x <= 17 && std::abs(dy) <= 4.5 + (x - 9) * 0.9) {
                colour = Cone;
            } else if (x > 17) {
                // Both arcs are centred on x = 14, inside the cone: at x = 22, y = 15 the radius
                // is about 8.02, within 1 of 8, so the pixel is Wave.
                const double radius = std::hypot(x - 14.0, dy);
                const bool inAngle = std::abs(dy) < (x - 14.0) * 1.1;
                if (inAngle && (std::abs(radius - 8.0) < 1.0 || std::abs(radius - 12.5) < 1.0)) {
                    colour = Wave;
                }
            }
            pixels[static_cast<std::size_t>(y * PictureSize + x)] = colour;
        }
    }
    return pixels;
}

}  // namespace

const std::array<std::uint32_t, PictureSize * PictureSize>& controlPicture() {
    static const auto pixels = draw();
    return pixels;
}

}  // namespace chimebox
