// The deal: what each level gives, the sounds and settings around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "DealtGame.h"
#include "RecordingWindow.h"
#include "game/Settings.h"

namespace game::testing {
namespace {

// Deals boards and compares what the game then holds, and what it asked of its window, with fixed
// numbers. The table test deals each level with twenty seeds through DealtGame, so a count that
// varied with the random draws would show up. Other tests drive a Game over a RecordingWindow and
// read back the operations, settings and counters it recorded. Stored settings are put in place
// before the deal that needs them, and clear() separates the operations of one step from those
// before it.
struct LevelCase {
    int level;
    int reservePerColumn;
    int totalTiles;
    int bombs;
    int wildTiles;
};

class DealByLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(DealByLevel, GivesTheLevelsTilesReservesBombAndWildTiles) {
    const LevelCase expected = GetParam();
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        DealtGame dealt(expected.level, seed);
        Game& game = dealt.game;

        EXPECT_EQ(game.shapesRemaining(), expected.totalTiles);
        int bombs = 0, wild = 0;
        for (int tile = 0; tile < CellCount; ++tile) {
            const int code = game.code(tile);
            bombs += code == Bomb;
            wild += code == Wild;
            if (code < Wild) {
                // Every ordinary tile is one of this game's shapes.
                const auto& order = game.shapeOrder();
                // Codes count from 1 but the shape order counts from 0, and a game uses only the
                // first `level` entries. At level 3 with an order starting 4, 0, 7 the codes
                // allowed are 5, 1 and 8.
                EXPECT_NE(std::find(order.begin(), order.begin() + expected.level, code - 1),
                          order.begin() + expected.level);
            }
            EXPECT_FALSE(game.marked(tile));
        }
        EXPECT_EQ(bombs, expected.bombs);
        EXPECT_EQ(wild, expected.wildTiles);
        EXPECT_EQ(game.bombSlot() >= 0, expected.bombs == 1);
        if (expected.bombs == 1) {
            EXPECT_EQ(game.code(game.bombSlot()), Bomb);
        }
        for (int column = 0; column < Columns; ++column) {
            EXPECT_EQ(game.columnReserve(column), expected.reservePerColumn);
        }
        // Sorted, the order must read 0, 1, 2 and so on, which holds only when no shape is missing
        // or doubled.
        ShapeOrder sorted = game.shapeOrder();
        std::sort(sorted.begin(), sorted.end());
        ShapeOrder identity{};
        std::iota(identity.begin(), identity.end(), 0);
        EXPECT_EQ(sorted, identity);
        EXPECT_EQ(game.markCount(), 0);
        EXPECT_EQ(game.groupShape(), 0);
        EXPECT_FALSE(game.gameOver());
    }
}

// The total is the 198 cells of 18 columns by 11 rows plus 18 times the reserve: at level 5, 198 +
// 18 * 2 = 234. The bomb and the wild tiles are among the 198.
INSTANTIATE_TEST_SUITE_P(EveryLevel, DealByLevel,
                         ::testing::Values(LevelCase{3, 0, 198, 0, 0}, LevelCase{4, 0, 198, 0, 0},
                                           LevelCase{5, 2, 234, 1, 1}, LevelCase{6, 4, 270, 1, 1},
                                           LevelCase{7, 6, 306, 1, 2}, LevelCase{8, 8, 342, 1, 2},
                                           LevelCase{9, 10, 378, 1, 3},
                                           LevelCase{10, 12, 414, 1, 3}));

// The seed is fixed because a random board need not show all ten shapes; with the same seed the
// result repeats.
TEST(Deal, AtLevelTenEveryPictureTakesPart) {
    DealtGame dealt(10, 7);
    Game& game = dealt.game;
    std::array<bool, 10> seen{};
    for (int tile = 0; tile < CellCount; ++tile) {
        if (game.code(tile) <= LastShape) seen[game.code(tile) - 1] = true;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 10);
}

TEST(Deal, StartUpDealIsSilentAndCreatesTheTilesOnce) {
    RecordingWindow window;
    window.visible = false;
    Game game(window);
    game.deal();
    EXPECT_TRUE(window.operations("sound").empty());
    EXPECT_EQ(window.operations("create").size(), 197u);  // tile 0 exists from the start
    EXPECT_EQ(window.operations("setting").size(), 0u);

    window.visible = true;
    // Drops the first deal's operations, so that the checks below see the reset alone: it reuses
    // the tiles and sets their pictures in one call.
    window.clear();
    game.resetClicked();
    EXPECT_EQ(window.operations("sound"), std::vector<std::string>{"sound Reset"});
    EXPECT_TRUE(window.operations("create").empty());
    EXPECT_EQ(window.operations("setpictures").size(), 1u);
}

TEST(Deal, PickingALevelStoresItAndReadsThatLevelsBest) {
    RecordingWindow window;
    window.settings["Best8"] = "1234";
    Game game(window);
    game.levelClicked(8);
    EXPECT_EQ(window.operations("setting"), std::vector<std::string>{"setting Shapes=8"});
    EXPECT_EQ(game.numShapes(), 8);
    EXPECT_EQ(game.highScore(), 1234);
    EXPECT_EQ(window.counters[Counter::BestScore], "1,234");
    // Level 8 has 8 in reserve for each column: 198 + 18 * 8 = 342.
    EXPECT_EQ(window.counters[Counter::ShapesLeft], "342");
}

TEST(Deal, WhileLoadingALevelClickDealsNothing) {
    RecordingWindow window;
    Game game(window);
    // While loading, even the picked level is not stored: no setting operation may appear either.
    game.setLoading(true);
    game.levelClicked(7);
    EXPECT_TRUE(window.operations().empty());
}

struct StoredBestCase {
    const char* stored;
    int best;
};

class StoredBest : public ::testing::TestWithParam<StoredBestCase> {};

TEST_P(StoredBest, ReadsAsItsLeadingNumberOrZero) {
    RecordingWindow window;
    window.settings["Best5"] = GetParam().stored;
    Game game(window);
    game.deal();
    EXPECT_EQ(game.highScore(), GetParam().best);
}

// Reading stops at the first character that is no digit, so "12 points" gives 12. A number too
// large for an int counts as 0 and is not cut down to the largest int.
INSTANTIATE_TEST_SUITE_P(Texts, StoredBest,
                         ::testing::Values(StoredBestCase{"417", 417}, StoredBestCase{"abc", 0},
                                           StoredBestCase{"77618", 77618},
                                           StoredBestCase{"12 points", 12},
                                           StoredBestCase{"99999999999", 0},
                                           StoredBestCase{"", 0}));

}  // namespace
}  // namespace game::testing
