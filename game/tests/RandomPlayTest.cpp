// Whole random games at every level: the board keeps its invariants, every game ends, and the
// pure move function and the steps of each move agree with the game.
#include <gtest/gtest.h>

#include <random>

#include "BoardFixture.h"
#include "DealtGame.h"

namespace game::testing {
namespace {

// The board a view shows after `steps` on `before`: the steps alone take it to the new codes.
Codes shownCodes(const Position& before, const MoveSteps& steps) {
    Codes shown = before.codes;
    for (const MoveStep& step : steps) {
        if (const auto* removed = std::get_if<steps::TileRemoved>(&step)) {
            shown[removed->tile] = Empty;
        } else if (const auto* fall = std::get_if<steps::Fall>(&step)) {
            shown[fall->to] = shown[fall->from];
            shown[fall->from] = Empty;
        } else if (const auto* refill = std::get_if<steps::Refill>(&step)) {
            shown[refill->tile] = refill->picture + 1;
        } else if (const auto* shift = std::get_if<steps::ColumnShift>(&step)) {
            for (int row = Rows - 1; row >= Rows - shift->tiles; --row) {
                shown[cellIndex(shift->to, row)] = shown[cellIndex(shift->from, row)];
                shown[cellIndex(shift->from, row)] = Empty;
            }
        }
    }
    return shown;
}

TEST(RandomPlay, EveryGameKeepsTheInvariantsAndEnds) {
    for (int level = MinLevel; level <= MaxLevel; ++level) {
        for (unsigned seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            DealtGame dealt(level, seed);
            Game& game = dealt.game;
            std::mt19937 player(seed * 7919u);
            int clicks = 0;
            while (!game.gameOver()) {
                ASSERT_LT(++clicks, 100000) << "the game does not end";
                const int tile = std::uniform_int_distribution<int>(0, CellCount - 1)(player);
                game.hoverTile(tile);
                // Mostly play real moves; now and then a click that removes nothing.
                if (game.markCount() < 2 && game.code(tile) != Bomb && clicks % 8 != 0) continue;
                if (game.code(tile) == Bomb) game.blinkTick();
                const int scoreBefore = game.totalScore();
                const int marked = game.markCount();
                const Position before = game.position();
                const MoveResult pure = applyMove(before, tile, game.rules(), game.draws());
                const MoveSteps steps = dealt.window.click(game, tile);
                // The pure function on a copy makes the same move, step for step.
                ASSERT_EQ(pure.position, game.position());
                ASSERT_EQ(pure.steps, steps);
                ASSERT_EQ(shownCodes(before, steps), game.position().codes);
                if (game.shapesRemaining() > 0 && game.code(tile) != Bomb) {
                    EXPECT_GE(game.totalScore(), scoreBefore);
                }
                if (marked >= 2) {
                    EXPECT_EQ(game.playPoints(), (marked - 1) * (marked - 1));
                }
                ASSERT_EQ(brokenInvariant(game), "");
            }
            EXPECT_EQ(dealt.window.settings["Best" + std::to_string(level)],
                      std::to_string(game.highScore()));
        }
    }
}

}  // namespace
}  // namespace game::testing
