// The bomb's blink and blast, and wild tiles in play.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "RecordingWindow.h"

namespace game::testing {
namespace {

// Level 5 with shape order 0..9: the game's shapes are 1 to 5. The first random draw below 5
// that names the bomb's shape is taken from `randomValues`.
StartPosition bombBoard() { return position(bottomRows({"B1223", "4112", "55"})); }

TEST(Bomb, OneHoverGivesOneBlinkWithTheSameShapeEveryTime) {
    RecordingWindow window;
    Game game(window);
    game.loadPosition(bombBoard());
    window.randomValues = {0.25};  // Int(0.25 * 5) = 1: shape 2
    window.clear();
    game.hoverTile(10);
    EXPECT_EQ(window.operations("timer"), std::vector<std::string>{"timer on"});
    EXPECT_EQ(game.bombSlot(), 10);
    EXPECT_TRUE(game.blinkRunning());

    game.blinkTick();
    EXPECT_EQ(game.bombShape(), 2);
    game.blinkTick();
    EXPECT_FALSE(game.blinkRunning());
    EXPECT_EQ(window.operations("picture"),
              (std::vector<std::string>{"picture 10 1", "picture 10 11"}));
    EXPECT_EQ(window.operations("timer"), (std::vector<std::string>{"timer on", "timer off"}));

    window.clear();
    game.hoverTile(10);
    game.blinkTick();
    game.blinkTick();
    EXPECT_EQ(window.operations("picture"),
              (std::vector<std::string>{"picture 10 1", "picture 10 11"}));
    EXPECT_EQ(game.code(10), Bomb);
}

TEST(Bomb, TheBlastClearsItsShapeScoresNothingAndRefillsWithoutIt) {
    RecordingWindow window;
    Game game(window);
    StartPosition board = bombBoard();
    board.reserves.fill(4);
    // Full columns so that the reserves are consistent: fill every empty cell with 3s and 4s.
    for (int tile = 0; tile < CellCount; ++tile) {
        if (board.codes[tile] == Empty) board.codes[tile] = 3 + (tile % 2);
    }
    game.loadPosition(board);
    // Int(0 * 5) = 0: the bomb clears shape 1. Every refill then draws shape 1 first (0.1) and
    // shape 3 (0.5) when it draws again, so a refill that keeps the bomb's shape shows at once.
    window.randomValues = {0.0};
    for (int refill = 0; refill < 8; ++refill) {
        window.randomValues.insert(window.randomValues.end(), {0.1, 0.5});
    }
    const int before = game.shapesRemaining();
    int ones = 0;
    for (int tile = 0; tile < CellCount; ++tile) ones += game.code(tile) == 1;
    window.clear();
    window.click(game, 10);

    EXPECT_EQ(game.bombShape(), 1);
    EXPECT_EQ(window.operations("sound"), std::vector<std::string>{"sound Explosion"});
    EXPECT_EQ(game.playPoints(), 0);
    EXPECT_EQ(window.counters[Counter::PlayScore], "0");
    EXPECT_EQ(game.totalScore(), 0);
    EXPECT_EQ(game.shapesRemaining(), before - ones - 1);
    for (int tile = 0; tile < CellCount; ++tile) {
        EXPECT_NE(game.code(tile), 1) << "tile " << tile;
        EXPECT_NE(game.code(tile), Bomb);
        EXPECT_FALSE(game.marked(tile));
    }
    // Bomb pictures first, then the pauses of a blast: two of 0.1 s and one per column.
    EXPECT_EQ(window.operations("pause 0.1").size(), 2u);
    EXPECT_EQ(window.operations("pause 0.01").size(), 18u);
    EXPECT_EQ(window.operations("picture 10 11").size(), 1u);
}

TEST(Bomb, ABombWhoseShapeIsGoneRemovesOnlyItself) {
    RecordingWindow window;
    Game game(window);
    window.randomValues = {0.99};  // Int(0.99 * 5) = 4: shape 5, with no tile on the board
    StartPosition noFive = position(bottomRows({"B1223", "4112"}));
    game.loadPosition(noFive);
    window.click(game, 10);
    EXPECT_EQ(game.bombShape(), 5);
    EXPECT_EQ(game.shapesRemaining(), 8);
    EXPECT_EQ(game.code(10), 4);  // the 4 above fell into the bomb's place
}

TEST(Bomb, AMoveOrADealStopsABlinkAndPutsTheBombBack) {
    RecordingWindow window;
    Game game(window);
    game.loadPosition(bombBoard());
    game.hoverTile(10);
    game.blinkTick();  // showing the shape
    window.clear();
    game.hoverTile(cellIndex(1, 9));  // the pair of 1s
    window.click(game, cellIndex(1, 9));
    EXPECT_FALSE(game.blinkRunning());
    EXPECT_EQ(window.operations("picture 10 "), std::vector<std::string>{"picture 10 11"});
    window.clear();
    game.blinkTick();  // a late tick paints nothing
    EXPECT_TRUE(window.operations().empty());
}

TEST(Bomb, NoBombOrWildAtLevelsThreeAndFour) {
    for (const int level : {3, 4}) {
        RecordingWindow window;
        Game game(window);
        game.setLevel(level);
        game.deal();
        EXPECT_EQ(game.bombSlot(), -1);
        window.clear();
        for (int tile = 0; tile < CellCount; ++tile) game.hoverTile(tile);
        EXPECT_TRUE(window.operations("timer").empty());
    }
}

TEST(Wild, TwoTouchingWildTilesAreAGroupWorthOnePoint) {
    RecordingWindow window;
    Game game(window);
    game.loadPosition(position(bottomRows({"WW1", "2"})));
    game.hoverTile(10);
    ASSERT_EQ(game.markCount(), 2);
    window.click(game, 10);
    EXPECT_EQ(game.playPoints(), 1);
    EXPECT_EQ(game.code(cellIndex(0, 10)), 2);
}

}  // namespace
}  // namespace game::testing
