// Building the gradient background from one ramp of colours, shifted along each row.
#include "shell/Gradient.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace shell {

QImage paintGradient(QSize pixels, double widthTwips, double pixelTwips, GradientChoice choice) {
    const int width = pixels.width();
    const int height = pixels.height();
    if (width <= 0 || height <= 0 || widthTwips <= 0) {
        return {};
    }
    // The line of index k (x = k * S) reaches the row at column k - offset; along a row the
    // value rises to 255 at x = W and falls again on the mirrored half (the second line of
    // each pair), so one ramp of 2 * width + 1 colours serves every row.
    std::vector<QRgb> ramp(static_cast<std::size_t>(2 * width + 1));
    for (int k = 0; k <= 2 * width; ++k) {
        const double x = std::min(k, 2 * width - k) * pixelTwips;
        const int value =
            std::clamp(static_cast<int>(std::nearbyint(x / widthTwips * 155 + 100)), 100, 255);
        int rgb[3] = {150, 150, 150};
        rgb[std::clamp(choice.channel, 0, 2)] = value;
        ramp[static_cast<std::size_t>(k)] = qRgb(rgb[0], rgb[1], rgb[2]);
    }
    QImage image(pixels, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row) {
        const int fromTop = choice.direction == 1 ? row : height - 1 - row;
        const int offset = std::clamp(
            static_cast<int>(std::nearbyint(static_cast<double>(fromTop) * width / height)), 0,
            width);
        std::memcpy(image.scanLine(row), ramp.data() + offset,
                    static_cast<std::size_t>(width) * sizeof(QRgb));
    }
    return image;
}

}  // namespace shell
