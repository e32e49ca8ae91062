// The coloured background of the board area: a diagonal gradient in one colour channel.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <vector>

class QPainter;

namespace shell {

struct GradientChoice {
    int channel = 0;    // 0 red, 1 green, 2 blue
    int direction = 0;  // 1: darkest top-left and bottom-right; 0: mirrored top to bottom
};

// What drawing one-pixel lines for x = 0, S, 2S ... W gives, where the colour value at x is
// x / W * 155 + 100 (rounded) in the chosen channel and 150 in the others, with the line pairs
// (x, 0)-(x - W, H) and (W - x, H)-(2W - x, 0) for direction 1 and their mirror image for
// direction 0. Each pixel takes the colour of the last line over it. Every row of that picture
// is a stretch of one ramp of colours, shifted along the row, so only the ramp and each row's
// shift are kept and the rows are painted straight from the ramp: no board-sized picture is
// built, and a new choice costs a few microseconds. `pixels` is the board area, `pixelTwips`
// the rounded width of one pixel in twips (S) and `widthTwips` the rounded client width (W).
class Gradient {
public:
    Gradient(QSize pixels, double widthTwips, double pixelTwips, GradientChoice choice);

    QSize size() const { return m_size; }
    // Paints the part of `area` (board pixels) that the gradient covers.
    void paint(QPainter& painter, QRect area) const;

private:
    QSize m_size;
    const QImage& rampAtScale(int scale) const;

    QImage m_ramp;                // one row of 2 * width + 1 colours
    std::vector<int> m_rowShift;  // where each row starts in the ramp
    // The ramp at the last whole-number screen scale painted on, made when first needed.
    mutable QImage m_scaledRamp;
    mutable int m_scaledRampScale = 0;
};

}  // namespace shell
