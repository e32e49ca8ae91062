// The hint's solver: its moves are legal groups, it never reads the game's random numbers, and a
// game with a hint shown is a practice game.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "NumberedDeals.h"
#include "RecordingWindow.h"
#include "game/ScoreTable.h"
#include "game/Solver.h"

namespace game::testing {
namespace {

struct HintCase {
    const char* name;
    std::string board;
    std::vector<int> moves;   // legalMoves, in order
    std::optional<int> hint;  // when only one answer is right
};

void PrintTo(const HintCase& item, std::ostream* out) { *out << item.name; }

class HintOn : public ::testing::TestWithParam<HintCase> {};

TEST_P(HintOn, TheHintIsALegalGroup) {
    RecordingWindow window;
    Game game(window);
    game.loadPosition(position(GetParam().board));
    EXPECT_EQ(legalMoves(game.position()), GetParam().moves);
    const auto hint = bestMove(game.position(), game.rules(), {16, 1.0, 2, 7});
    if (GetParam().moves.empty()) {
        EXPECT_EQ(hint, std::nullopt);
        return;
    }
    ASSERT_TRUE(hint.has_value());
    if (GetParam().hint) {
        EXPECT_EQ(*hint, *GetParam().hint);
    }
    const auto& moves = GetParam().moves;
    EXPECT_NE(std::find(moves.begin(), moves.end(), *hint), moves.end());
    // Shown, the hint marks the group a hover on it marks.
    game.showHint(*hint);
    if (game.code(*hint) != Bomb) {
        EXPECT_GE(game.markCount(), 2);
        EXPECT_TRUE(game.marked(*hint));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, HintOn,
    ::testing::Values(HintCase{"SingleGroupLeft", bottomRows({"1123"}), {10}, 10},
                      HintCase{"OnlyABomb", bottomRows({"1B2"}), {21}, 21},
                      HintCase{"OnlyWildTiles", bottomRows({"WW"}), {10}, 10},
                      // A group through a wild tile, and the wild tiles' own group beside it.
                      HintCase{
                          "WildTilesJoinAGroup", bottomRows({"1W2", "3WW"}), {9, 10, 20, 32}, {}},
                      HintCase{"NoMove", bottomRows({"1213", "2121"}), {}, {}},
                      HintCase{"AnEndedGameHasNoMove", bottomRows({"1"}), {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The solver plays on guesses of its own: a hint asked for draws nothing from the game's source,
// and the move made after it brings the refills it brings without one.
TEST(Solver, NeverReadsTheGamesRandomNumbers) {
    for (const bool numbered : {false, true}) {
        SCOPED_TRACE(numbered ? "numbered deal" : "seeded stream");
        RecordingWindow hinted(77), plain(77);
        Game withHint(hinted), without(plain);
        for (Game* game : {&withHint, &without}) {
            game->setLevel(6);
            if (numbered) {
                game->dealNumbered(4242);
            } else {
                game->deal();
            }
        }
        const int drawsBefore = hinted.randomDraws;
        const auto hint = bestMove(withHint.position(), withHint.rules(), {4, 1.0, 3, 5});
        ASSERT_TRUE(hint.has_value());
        EXPECT_EQ(hinted.randomDraws, drawsBefore);
        withHint.showHint(*hint);
        EXPECT_EQ(hinted.randomDraws, drawsBefore);
        without.hoverTile(*hint);
        hinted.click(withHint, *hint);
        plain.click(without, *hint);
        EXPECT_EQ(boardCodes(withHint), boardCodes(without));
        EXPECT_EQ(hinted.randomDraws, plain.randomDraws);
    }
}

// A game with a hint shown stores no best and enters no table, and says why at its end.
TEST(Solver, AHintedGameIsPractice) {
    RecordingWindow window;
    window.settings["Best5"] = "3";
    Game game(window);
    game.loadPosition(position(bottomRows({"111112"})));
    EXPECT_FALSE(game.practice());
    game.showHint(10);
    EXPECT_TRUE(game.practice());
    EXPECT_TRUE(game.hintTaken());
    EXPECT_EQ(game.markCount(), 5);
    window.click(game, 10);
    ASSERT_TRUE(game.gameOver());
    EXPECT_EQ(window.settings["Best5"], "3");
    EXPECT_TRUE(readScoreTable(window, 5).empty());
    EXPECT_TRUE(window.operations("question").empty());
    const auto messages = window.operations("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("a hint was taken"), std::string::npos);
    // The next deal is a game of its own again.
    game.resetClicked();
    EXPECT_FALSE(game.practice());
    EXPECT_FALSE(game.hintTaken());
}

// On a whole numbered game the hint plays better than the largest group first.
TEST(Solver, PlaysBetterThanTheLargestGroupFirst) {
    long long hinted = 0, largest = 0;
    for (int deal = 1; deal <= 2; ++deal) {
        RecordingWindow window;
        Game game(window);
        game.setLevel(5);
        game.dealNumbered(deal);
        for (const bool hint : {true, false}) {
            Position position = game.position();
            while (!position.gameOver) {
                const int tile = hint ? bestMove(position, game.rules(), {8, 1.0, 0, 3}).value()
                                      : largestGroupMove(position);
                playMove(position, tile, game.rules(), game.draws());
            }
            (hint ? hinted : largest) += position.totalScore;
        }
    }
    EXPECT_GT(hinted, 2 * largest);
}

}  // namespace
}  // namespace game::testing
