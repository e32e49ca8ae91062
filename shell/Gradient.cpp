// Building the gradient's ramp of colours and painting rows of the board area from it.
#include "shell/Gradient.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace shell {

Gradient::Gradient(QSize pixels, double widthTwips, double pixelTwips, GradientChoice choice) {
    const int width = pixels.width();
    const int height = pixels.height();
    if (width <= 0 || height <= 0 || widthTwips <= 0) {
        return;
    }
    m_size = pixels;
    // The line of index k (x = k * S) reaches the row at column k - shift; along a row the
    // value rises to 255 at x = W and falls again on the mirrored half (the second line of
    // each pair), so one ramp of 2 * width + 1 colours serves every row.
    m_ramp = QImage(2 * width + 1, 1, QImage::Format_RGB32);
    auto* ramp = reinterpret_cast<QRgb*>(m_ramp.scanLine(0));
    for (int k = 0; k <= 2 * width; ++k) {
        const double x = std::min(k, 2 * width - k) * pixelTwips;
        const int value =
            std::clamp(static_cast<int>(std::nearbyint(x / widthTwips * 155 + 100)), 100, 255);
        int rgb[3] = {150, 150, 150};
        rgb[std::clamp(choice.channel, 0, 2)] = value;
        ramp[k] = qRgb(rgb[0], rgb[1], rgb[2]);
    }
    m_rowShift.resize(static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        const int fromTop = choice.direction == 1 ? row : height - 1 - row;
        m_rowShift[static_cast<std::size_t>(row)] = std::clamp(
            static_cast<int>(std::nearbyint(static_cast<double>(fromTop) * width / height)), 0,
            width);
    }
}

// On a screen of whole-number scale the rows are copied from a ramp kept at that scale: stretching
// each one-pixel row on the way to the screen costs as much as the rest of a frame at scale 2.
void Gradient::paint(QPainter& painter, QRect area) const {
    const QRect covered = area & QRect(QPoint(0, 0), m_size);
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatio() : 1;
    const int scale = qRound(ratio);
    if (scale > 1 && qFuzzyCompare(ratio, qreal(scale)) && painter.transform().isIdentity()) {
        const QImage& ramp = rampAtScale(scale);
        for (int row = covered.top(); row <= covered.bottom(); ++row) {
            const int from = m_rowShift[static_cast<std::size_t>(row)] + covered.left();
            painter.drawImage(QPointF(covered.left(), row), ramp,
                              QRectF(from * scale, 0, covered.width() * scale, scale));
        }
        return;
    }
    for (int row = covered.top(); row <= covered.bottom(); ++row) {
        painter.drawImage(QPoint(covered.left(), row), m_ramp,
                          QRect(m_rowShift[static_cast<std::size_t>(row)] + covered.left(), 0,
                                covered.width(), 1));
    }
}

// Each colour of the ramp `scale` pixels wide and `scale` rows high: one row of the board area.
const QImage& Gradient::rampAtScale(int scale) const {
    if (m_scaledRamp.isNull() || m_scaledRampScale != scale) {
        QImage ramp(m_ramp.width() * scale, scale, QImage::Format_RGB32);
        const auto* colours = reinterpret_cast<const QRgb*>(m_ramp.constScanLine(0));
        for (int y = 0; y < scale; ++y) {
            auto* line = reinterpret_cast<QRgb*>(ramp.scanLine(y));
            for (int x = 0; x < ramp.width(); ++x) line[x] = colours[x / scale];
        }
        ramp.setDevicePixelRatio(scale);
        m_scaledRamp = ramp;
        m_scaledRampScale = scale;
    }
    return m_scaledRamp;
}

}  // namespace shell
