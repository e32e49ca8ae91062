// Whole random games at every level: the board keeps its invariants and every game ends.
#include <gtest/gtest.h>

#include <random>

#include "BoardFixture.h"
#include "RecordingWindow.h"

namespace game::testing {
namespace {

TEST(RandomPlay, EveryGameKeepsTheInvariantsAndEnds) {
    for (int level = MinLevel; level <= MaxLevel; ++level) {
        for (unsigned seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            RecordingWindow window(seed);
            Game game(window);
            game.setLevel(level);
            game.deal();
            std::mt19937 player(seed * 7919u);
            int clicks = 0;
            while (!game.gameOver()) {
                ASSERT_LT(++clicks, 100000) << "the game does not end";
                const int tile = std::uniform_int_distribution<int>(0, CellCount - 1)(player);
                game.hoverTile(tile);
                // Mostly play real moves; now and then a click that removes nothing.
                if (game.markCount() < 2 && game.code(tile) != Bomb && clicks % 8 != 0) continue;
                if (game.code(tile) == Bomb) game.blinkTick();
                const int before = game.totalScore();
                const int marked = game.markCount();
                game.clickTile(tile);
                if (game.shapesRemaining() > 0 && game.code(tile) != Bomb) {
                    EXPECT_GE(game.totalScore(), before);
                }
                if (marked >= 2) {
                    EXPECT_EQ(game.playPoints(), (marked - 1) * (marked - 1));
                }
                ASSERT_EQ(brokenInvariant(game), "");
            }
            EXPECT_EQ(window.settings["Best" + std::to_string(level)],
                      std::to_string(game.highScore()));
        }
    }
}

}  // namespace
}  // namespace game::testing
