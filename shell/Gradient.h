// The coloured background of the board area: a diagonal gradient in one colour channel.
#pragma once

#include <QImage>
#include <QSize>

namespace shell {

struct GradientChoice {
    int channel = 0;    // 0 red, 1 green, 2 blue
    int direction = 0;  // 1: darkest top-left and bottom-right; 0: mirrored top to bottom
};

// The picture that drawing one-pixel lines for x = 0, S, 2S ... W gives, where the colour value
// at x is x / W * 155 + 100 (rounded) in the chosen channel and 150 in the others, with the line
// pairs (x, 0)-(x - W, H) and (W - x, H)-(2W - x, 0) for direction 1 and their mirror image for
// direction 0. Each pixel takes the colour of the last line over it, which is worked out here row
// by row instead of drawing some two thousand lines. `pixels` is the board area, `pixelTwips` the
// rounded width of one pixel in twips (S) and `widthTwips` the rounded client width (W).
QImage paintGradient(QSize pixels, double widthTwips, double pixelTwips, GradientChoice choice);

}  // namespace shell
