// The hover search: which tiles a pointer over a tile marks.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "RecordingWindow.h"

namespace game::testing {
namespace {

// Loads small boards, points at a tile and compares the marks the game then holds with a drawn
// pattern. A group spreads from the hovered tile to neighbours beside, above and below it. From an
// ordinary shape it takes in that shape and wild tiles, but from a wild tile only other wild
// tiles. Marks, their count and the group's shape stay in the game between hovers, so the later
// tests hover several times and check that nothing of the earlier group remains.
struct HoverCase {
    const char* name;
    std::string bottomRow;  // the board's bottom row; everything else empty
    std::string secondRow;  // the row above it
    int column;             // hovered tile, in the bottom row unless `row` says otherwise
    int row;
    std::string marked;  // bottom row of marks: '*' marked
    std::string secondMarked;
};

class Hover : public ::testing::TestWithParam<HoverCase> {};

TEST_P(Hover, MarksTheGroupUnderThePointer) {
    const HoverCase& c = GetParam();
    RecordingWindow window;
    Game game(window);
    game.loadPosition(position(bottomRows({c.bottomRow, c.secondRow})));
    game.hoverTile(cellIndex(c.column, c.row));

    int expectedCount = 0;
    for (int column = 0; column < Columns; ++column) {
        // A pattern may be shorter than the board: columns past its end are expected unmarked, so
        // "**" also demands that columns 2 to 17 carry no mark.
        const bool bottom = column < static_cast<int>(c.marked.size()) && c.marked[column] == '*';
        const bool second =
            column < static_cast<int>(c.secondMarked.size()) && c.secondMarked[column] == '*';
        expectedCount += bottom + second;
        EXPECT_EQ(game.marked(cellIndex(column, 10)), bottom) << "column " << column;
        EXPECT_EQ(game.marked(cellIndex(column, 9)), second) << "column " << column;
    }
    // The loop looks at rows 9 and 10 only; the total also covers marks set higher up.
    EXPECT_EQ(game.markCount(), expectedCount);
}

// A tile without a partner gets no mark, not even itself. In 11W11 the wild tile links both pairs
// into five marks. In GroupAcrossRows the bottom 1s at columns 0 and 3 are joined only through the
// row of 1s above them.
INSTANTIATE_TEST_SUITE_P(
    Boards, Hover,
    ::testing::Values(HoverCase{"LoneTile", "12", "", 0, 10, "", ""},
                      HoverCase{"Pair", "11", "", 1, 10, "**", ""},
                      HoverCase{"DiagonalIsNoNeighbour", "12", "21", 0, 10, "", ""},
                      HoverCase{"ShapeNextToWild", "1W", "", 0, 10, "**", ""},
                      HoverCase{"WildNextToOneShape", "1W", "", 1, 10, "", ""},
                      HoverCase{"TwoWildsOnly", "1WW1", "", 1, 10, ".**", ""},
                      HoverCase{"WildJoinsTwoGroups", "11W11", "", 4, 10, "*****", ""},
                      HoverCase{"WildChainPassesTheShape", "1WW1", "2222", 0, 10, "****", ""},
                      HoverCase{"BombNeverMarked", "BB11", "", 0, 10, "", ""},
                      HoverCase{"EmptyCell", "11", "", 5, 10, "", ""},
                      HoverCase{"GroupAcrossRows", "1221", "1111", 3, 10, "*..*", "****"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Hover, PointingElsewhereTakesTheHighlightAway) {
    RecordingWindow window;
    Game game(window);
    game.loadPosition(position(bottomRows({"1122B"})));
    game.hoverTile(cellIndex(0, 10));
    EXPECT_EQ(game.markCount(), 2);

    game.hoverTile(cellIndex(2, 10));  // the other pair
    EXPECT_FALSE(game.marked(cellIndex(0, 10)));
    EXPECT_TRUE(game.marked(cellIndex(3, 10)));
    EXPECT_EQ(game.groupShape(), 2);

    game.hoverTile(cellIndex(4, 10));  // the bomb
    EXPECT_EQ(game.markCount(), 0);
    EXPECT_FALSE(game.marked(cellIndex(3, 10)));

    // Marks the first pair again, so that hoverBackground has a highlight to take away.
    game.hoverTile(cellIndex(0, 10));
    game.hoverBackground();
    EXPECT_EQ(game.markCount(), 0);
    EXPECT_EQ(game.groupShape(), 0);
    EXPECT_FALSE(game.marked(cellIndex(0, 10)));
}

// The second tile already belongs to the marked group, so the window must get no operation at all;
// unmarking and marking the same tiles again would show here.
TEST(Hover, MovingWithinAMarkedGroupStartsNoNewSearch) {
    RecordingWindow window;
    Game game(window);
    game.loadPosition(position(bottomRows({"111"})));
    game.hoverTile(cellIndex(0, 10));
    window.clear();
    game.hoverTile(cellIndex(2, 10));
    EXPECT_TRUE(window.operations().empty());
    EXPECT_EQ(game.markCount(), 3);
}

// The query must leave the marks and their count alone. An empty cell, such as column 5 here, has
// no partner.
TEST(Hover, ThePartnerQueryMarksNothing) {
    RecordingWindow window;
    Game game(window);
    game.loadPosition(position(bottomRows({"11", "1"})));
    EXPECT_TRUE(game.hasPartner(cellIndex(0, 10)));
    EXPECT_FALSE(game.hasPartner(cellIndex(5, 10)));
    for (int tile = 0; tile < CellCount; ++tile) EXPECT_FALSE(game.marked(tile));
    EXPECT_EQ(game.markCount(), 0);
}

// Starting near the middle, the search has to spread in all four directions and count each of the
// 18 * 11 = 198 tiles once, although most can be reached from several neighbours.
TEST(Hover, WholeBoardIsOneGroup) {
    RecordingWindow window;
    Game game(window);
    StartPosition full;
    full.level = 3;
    full.codes.fill(2);
    game.loadPosition(full);
    game.hoverTile(cellIndex(9, 5));
    EXPECT_EQ(game.markCount(), 198);
}

}  // namespace
}  // namespace game::testing
