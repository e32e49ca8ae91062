// Tests of the conversion of twips to pixels: the rounding rule at common resolutions.
#include <gtest/gtest.h>

#include <limits>

#include "platform/twips/Twips.h"

namespace {

using platform::twips::Twips;

// Each case gives a resolution, a length in twips and the pixels expected, and runs through both
// axes and the rectangle, so that all of them are held to the same rounding.
struct PixelsCase {
    double dotsPerInch;
    double twips;
    int pixels;
};

class TwipsToPixels : public ::testing::TestWithParam<PixelsCase> {};

TEST_P(TwipsToPixels, RoundHalvesToTheEvenNeighbour) {
    const PixelsCase& c = GetParam();
    const Twips twips = Twips::forDotsPerInch(c.dotsPerInch, c.dotsPerInch);
    EXPECT_EQ(twips.x(c.twips), c.pixels);
    EXPECT_EQ(twips.y(c.twips), c.pixels);
    EXPECT_EQ(twips.rect(c.twips, 0, c.twips, 0), QRect(c.pixels, 0, c.pixels, 0));
}

// At 144 dpi a pixel is 10 twips: 45 gives 4.5 and goes down to 4, while 135 gives 13.5 and goes
// up to 14.
INSTANTIATE_TEST_SUITE_P(Twips, TwipsToPixels,
                         ::testing::Values(PixelsCase{96, 480, 32}, PixelsCase{96, 8595, 573},
                                           PixelsCase{120, 480, 40}, PixelsCase{144, 45, 4},
                                           PixelsCase{144, 795, 80}, PixelsCase{144, 135, 14},
                                           PixelsCase{144, 1275, 128}, PixelsCase{192, 60, 8}));

TEST(Twips, AScreenWithoutAResolutionCountsAs96Dpi) {
    for (const double dpi : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        const Twips twips = Twips::forDotsPerInch(dpi, 96);
        EXPECT_EQ(twips.perPixelX, 15);
        EXPECT_EQ(twips.perPixelY, 15);
    }
    // The axes are computed separately: 1440 / 72 is 20, whatever the horizontal value.
    EXPECT_EQ(Twips::forDotsPerInch(144, 72).perPixelY, 20);
}

}  // namespace
