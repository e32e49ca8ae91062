// Numbered deals: a number gives one board and one game, whatever the front end's own source.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BoardFixture.h"
#include "NumberedDeals.h"
#include "RecordingWindow.h"
#include "game/DealNumbers.h"

namespace game::testing {
namespace {

// Deals `number` at `level` and makes the first-group moves; returns the board after each step.
std::vector<std::string> playKnownMoves(Game& game, int level, int number) {
    game.setLevel(level);
    game.dealNumbered(number);
    std::vector<std::string> boards{boardCodes(game)};
    for (int move = 0; move < KnownDealMoves; ++move) {
        const int tile = firstGroupTile(game);
        if (tile < 0) break;
        game.hoverTile(tile);
        game.clickTile(tile);
        boards.push_back(boardCodes(game));
    }
    return boards;
}

TEST(DealNumber, GivesTheKnownBoardsAndRefillsAtEveryLevel) {
    for (const NumberedDealCase& known : knownDeals()) {
        SCOPED_TRACE("level " + std::to_string(known.level));
        RecordingWindow window;
        Game game(window);
        const auto boards = playKnownMoves(game, known.level, KnownDeal);
        EXPECT_EQ(boards.front(), known.dealt);
        EXPECT_EQ(boards.back(), known.afterMoves);
        EXPECT_EQ(game.totalScore(), known.score);
        EXPECT_EQ(game.dealNumber(), KnownDeal);
        // Nothing of a numbered game comes from the front end's own source.
        EXPECT_EQ(window.randomDraws, 0);
    }
}

TEST(DealNumber, TheSameNumberPlaysTheSameGameAndAnotherNumberAnother) {
    for (int level = MinLevel; level <= MaxLevel; ++level) {
        for (const int number : {1, 2, 77, LastDealNumber}) {
            SCOPED_TRACE("level " + std::to_string(level) + " deal " + std::to_string(number));
            RecordingWindow first(1), second(999);
            Game a(first), b(second);
            const auto boards = playKnownMoves(a, level, number);
            EXPECT_EQ(boards, playKnownMoves(b, level, number));
            EXPECT_EQ(a.shapeOrder(), b.shapeOrder());
            for (int column = 0; column < Columns; ++column) {
                EXPECT_EQ(a.columnReserve(column), b.columnReserve(column));
            }
            RecordingWindow third;
            Game c(third);
            EXPECT_NE(playKnownMoves(c, level, number == 1 ? 3 : number - 1).front(),
                      boards.front());
        }
    }
}

// A random deal of a numbered game takes one draw for its number and is that number's deal.
TEST(DealNumber, ARandomDealIsTheDealOfItsNumber) {
    RecordingWindow window(5);
    Game game(window);
    game.setNumberedDeals(true);
    game.deal();
    EXPECT_EQ(window.randomDraws, 1);
    const int number = game.dealNumber();
    EXPECT_GE(number, FirstDealNumber);
    const std::string board = boardCodes(game);
    RecordingWindow other;
    Game again(other);
    again.dealNumbered(number);
    EXPECT_EQ(boardCodes(again), board);

    // A board set up from a position is no numbered deal; nor is a deal from the stream.
    game.loadPosition(position(bottomRows({"11"})));
    EXPECT_EQ(game.dealNumber(), 0);
    game.setNumberedDeals(false);
    game.deal();
    EXPECT_EQ(game.dealNumber(), 0);
}

TEST(DealNumber, EveryDrawPicksANumberInRange) {
    const struct {
        double draw;
        int number;
    } cases[] = {{0.0, 1},
                 {0.5, 1073741824},
                 {std::nextafter(1.0, 0.0), LastDealNumber},
                 {1.0, LastDealNumber},
                 {-0.25, 1},
                 {std::numeric_limits<double>::quiet_NaN(), 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(dealNumberFrom(c.draw), c.number) << c.draw;
    }
}

}  // namespace
}  // namespace game::testing
