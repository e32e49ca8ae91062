// Word wrapping for the terminal: breaks at spaces, counts characters rather than bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/TextLayout.h"

namespace terminal {
namespace {

// Checks wrapText with a table of cases and fitParts with two direct calls. Each table row becomes
// a test of its own, named by its label.
struct WrapCase {
    std::string label;
    std::string text;
    int width;
    std::vector<std::string> lines;
};

class Wrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, BreaksAtWordsWithinTheWidth) {
    EXPECT_EQ(wrapText(GetParam().text, GetParam().width), GetParam().lines);
}

// In LongWordIsCut the ten letters are cut into 4, 4 and 2, and the last piece still shares its
// line with the next word: "ij b" is exactly 4 wide.
const WrapCase WrapCases[] = {
    {"FitsOnOneLine", "The rules are simple.", 30, {"The rules are simple."}},
    {"BreaksAtSpaces",
     "The rules of the game are simple.",
     12,
     {"The rules of", "the game are", "simple."}},
    {"ExactWidth", "abc def", 7, {"abc def"}},
    {"CarriageReturnsBreakLines", "Game Over!\r\rScore 12", 40, {"Game Over!", "", "Score 12"}},
    {"LongWordIsCut", "a abcdefghij b", 4, {"a", "abcd", "efgh", "ij b"}},
    {"CharactersNotBytes", "●●● ■■■", 3, {"●●●", "■■■"}},
    {"SpacesCollapse", "a   b", 10, {"a b"}},
    {"ZeroWidthStillProgresses", "ab", 0, {"a", "b"}},
};

// GoogleTest accepts only unique names of letters, digits and underscores, so labels must keep to
// that.
INSTANTIATE_TEST_SUITE_P(, Wrap, ::testing::ValuesIn(WrapCases),
                         [](const auto& info) { return info.param.label; });

TEST(FitParts, KeepsEachPartWhole) {
    // The first two parts take 8 + 3 + 8 = 19 of 20 columns; a third would need 28.
    EXPECT_EQ(fitParts({"Shapes 5", "Left 234", "Play 0"}, 20, 3),
              (std::vector<std::string>{"Shapes 5   Left 234", "Play 0"}));
    EXPECT_EQ(fitParts({"a very long part"}, 4, 3), (std::vector<std::string>{"a very long part"}));
}

}  // namespace
}  // namespace terminal
