// Points, the board-cleared bonus, the end of a game, the best score and the score address.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "BoardFixture.h"
#include "RecordingWindow.h"

namespace game::testing {
namespace {

// Plays one deciding move on a small board and checks what follows from it: points, bonus, end of
// game, stored best and the questions put to the player. A move hovers a tile to mark its group
// and then clicks it; the game scores the removal, looks for further moves and, if there are none,
// reports the end through the window. The RecordingWindow serves as both screen and settings
// store, so stored bests and answers are set before the move and the written ones are read from it
// afterwards.
struct PointsCase {
    int tiles;
    int points;
};

class PointsOfAMove : public ::testing::TestWithParam<PointsCase> {};

TEST_P(PointsOfAMove, AreTheSquareOfOneLessThanTheTilesRemoved) {
    const int tiles = GetParam().tiles;
    RecordingWindow window;
    Game game(window);
    // A row of `tiles` 1s with a pair of 2s left over, so that the game goes on.
    game.loadPosition(position(bottomRows({std::string(tiles, '1') + "22"})));
    game.hoverTile(cellIndex(0, 10));
    window.click(game, cellIndex(0, 10));
    EXPECT_EQ(game.playPoints(), GetParam().points);
    EXPECT_EQ(game.totalScore(), GetParam().points);
    EXPECT_FALSE(game.gameOver());
}

// A move of n tiles is worth (n - 1) * (n - 1), so 5 tiles give 16. The run of 16 is the longest
// that fits: with the pair of 2s it fills all 18 columns.
INSTANTIATE_TEST_SUITE_P(Table, PointsOfAMove,
                         ::testing::Values(PointsCase{2, 1}, PointsCase{3, 4}, PointsCase{4, 9},
                                           PointsCase{5, 16}, PointsCase{10, 81},
                                           PointsCase{16, 225}));

// All 198 tiles go in one move: 197 * 197 = 38,809 points. The bonus doubles the total to 77,618,
// more than the 65,535 that 16 bits can hold, while the points of the move stay undoubled.
TEST(GameEnd, ClearingTheWholeBoardDoublesPast16Bits) {
    RecordingWindow window;
    window.settings["Best3"] = "500";
    Game game(window);
    StartPosition full;
    full.level = 3;
    full.codes.fill(1);
    game.loadPosition(full);
    game.hoverTile(0);
    window.click(game, 0);

    EXPECT_EQ(game.playPoints(), 38809);
    EXPECT_EQ(game.totalScore(), 77618);
    EXPECT_EQ(game.highScore(), 77618);
    EXPECT_TRUE(game.gameOver());
    EXPECT_EQ(window.counters[Counter::TotalScore], "77,618");
    EXPECT_EQ(window.counters[Counter::PlayScore], "38,809");
    // The order counts: first the bonus, then the place in the table of best scores.
    EXPECT_EQ(window.operations("message"),
              (std::vector<std::string>{
                  "message Double Score Bouns!\r\rYou cleared the board!",
                  "message Your score is number 1 in the table of best scores for 3 shapes."}));
    EXPECT_EQ(window.operations("question"),
              std::vector<std::string>{"question Game Over!\r\rYour final score is 77,618\r\r\r"
                                       "Save your score on the web?"});
    // The stored 500 is beaten, and the new best is written exactly once, with its digits
    // ungrouped, unlike the counters.
    EXPECT_EQ(window.operations("setting"), std::vector<std::string>{"setting Best3=77618"});
    EXPECT_EQ(window.operations("sound"),
              (std::vector<std::string>{"sound Move Shapes", "sound Game Over"}));
    EXPECT_TRUE(window.operations("open").empty());  // No is the default answer
}

TEST(GameEnd, AnsweringYesOpensTheScoreAddress) {
    RecordingWindow window;
    // Answers Yes to the question at the end of the game; without an answer given here the window
    // says No.
    window.answers = {true};
    // A trailing "/" of the stored address gives no "//" before the page.
    window.settings["SiteAddress"] = "https://games.example.org/";
    Game game(window);
    game.loadPosition(position(bottomRows({"1123"})));
    // Tiles are numbered down each column, 11 to a column, so column 0, row 10 is tile 10, the
    // bottom left one.
    game.hoverTile(0 * 11 + 10);
    window.click(game, 10);
    ASSERT_TRUE(game.gameOver());
    EXPECT_EQ(window.operations("setting"), std::vector<std::string>{"setting Best5=1"});
    // The level and score in the address are those of this game: level 5, and 1 point for the pair
    // of 1s.
    EXPECT_EQ(window.operations("open"),
              std::vector<std::string>{
                  "open https://games.example.org/games/addscore.asp?GameName=Zelvo&GameLevel=5"
                  "&Score=1&GameID=37408.5&GameCode=1137&Version=1.3"});
}

TEST(GameEnd, TheBestIsStoredOnlyAtGameOverAndForgottenByANewDeal) {
    RecordingWindow window;
    window.settings["Best5"] = "3";
    Game game(window);
    // Five 1s give 4 * 4 = 16 points and beat the stored 3; the pair of 2s keeps the game from
    // ending, so nothing may be written yet.
    game.loadPosition(position(bottomRows({"1111122"})));
    game.hoverTile(10);
    window.click(game, 10);
    EXPECT_EQ(game.highScore(), 16);
    EXPECT_EQ(window.counters[Counter::BestScore], "16");
    EXPECT_TRUE(window.operations("setting").empty());
    game.resetClicked();
    // The new deal goes back to the stored best, since the 16 was only shown and never written.
    EXPECT_EQ(game.highScore(), 3);
}

// A game that becomes practice after beating the stored best shows the stored best again,
// whichever way it became practice: none of its scores can be stored.
TEST(GameEnd, PracticeShowsTheStoredBestAgain) {
    // The lambdas capture nothing and so convert to plain function pointers, which lets one list
    // hold the three ways. Every way gets a new window and game, because a practice game stays one
    // for later moves.
    for (const auto& [way, becomePractice] :
         std::initializer_list<std::pair<const char*, void (*)(Game&)>>{
             {"a hint", [](Game& game) { game.showHint(cellIndex(0, 10)); }},
             {"watching", [](Game& game) { game.watchOnly(); }},
             {"an undo", [](Game& game) { game.undo(); }}}) {
        SCOPED_TRACE(way);
        RecordingWindow window;
        window.settings["Best5"] = "3";
        Game game(window);
        // The 2s left after the move matter: showHint and undo do nothing once a game is over, and
        // the game would then not become practice.
        game.loadPosition(position(bottomRows({"11111223"})));
        game.hoverTile(cellIndex(0, 10));
        window.click(game, cellIndex(0, 10));
        // The best shown must have risen to 16 first, or the 3 expected below would prove nothing.
        ASSERT_EQ(window.counters[Counter::BestScore], "16");
        becomePractice(game);
        EXPECT_TRUE(game.practice());
        EXPECT_EQ(game.highScore(), 3);
        EXPECT_EQ(window.counters[Counter::BestScore], "3");
    }
}

// DealTest.cpp has a different struct of the same name; the two do not clash because each stands
// in an unnamed namespace.
struct StoredBestCase {
    const char* name;
    const char* storedBest;
    std::string bottomRow;  // the move takes the 1s at the left; nothing is left to remove then
    const char* written;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. A failure then prints the case's name instead of its raw bytes.
void PrintTo(const StoredBestCase& item, std::ostream* out) { *out << item.name; }

class AtTheEnd : public ::testing::TestWithParam<StoredBestCase> {};

TEST_P(AtTheEnd, TheStoredBestIsTheHigherOfItAndTheFinalScore) {
    RecordingWindow window;
    window.settings["Best5"] = GetParam().storedBest;
    Game game(window);
    game.loadPosition(position(bottomRows({GetParam().bottomRow})));
    game.hoverTile(10);
    window.click(game, 10);
    ASSERT_TRUE(game.gameOver());
    EXPECT_EQ(window.settings["Best5"], GetParam().written);
    EXPECT_EQ(window.counters[Counter::BestScore], GetParam().written);
}

// The row 11123 gives 2 * 2 = 4 points and ends the game, as 2 and 3 have no partner. Against a
// stored 20 the 20 stays, and against a stored 3 the 4 is written.
INSTANTIATE_TEST_SUITE_P(Scores, AtTheEnd,
                         ::testing::Values(StoredBestCase{"ALowerScore", "20", "11123", "20"},
                                           StoredBestCase{"AnEqualScore", "4", "11123", "4"},
                                           StoredBestCase{"AHigherScore", "3", "11123", "4"},
                                           StoredBestCase{"NoStoredBest", "", "1123", "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GoesOnCase {
    const char* name;
    std::string bottomRow;
    bool over;
};

class AfterAMove : public ::testing::TestWithParam<GoesOnCase> {};

// Each board starts with a pair of 9s at the left that the move takes away.
TEST_P(AfterAMove, TheGameEndsOnlyWithoutBombAndPartners) {
    RecordingWindow window;
    Game game(window);
    game.loadPosition(position(bottomRows({"99" + GetParam().bottomRow})));
    game.hoverTile(10);
    window.click(game, 10);
    EXPECT_EQ(game.gameOver(), GetParam().over);
    // The question about saving the score marks the end: asked once when the game is over and not
    // at all while it goes on.
    EXPECT_EQ(window.operations("question").size(), GetParam().over ? 1u : 0u);
}

// A bomb keeps the game going even where no two tiles match, as in 1B2. In 1W the wild tile is a
// partner for the 1 beside it, so a move is left.
INSTANTIATE_TEST_SUITE_P(Boards, AfterAMove,
                         ::testing::Values(GoesOnCase{"NoPairLeft", "123", true},
                                           GoesOnCase{"APairLeft", "1223", false},
                                           GoesOnCase{"ABombWithoutGroups", "1B2", false},
                                           GoesOnCase{"ALoneWildBesideATile", "1W", false},
                                           GoesOnCase{"ALoneWild", "W", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameEnd, ClicksAfterTheEndDoNothing) {
    RecordingWindow window;
    Game game(window);
    game.loadPosition(position(bottomRows({"1123"})));
    game.hoverTile(10);
    window.click(game, 10);
    ASSERT_TRUE(game.gameOver());
    // Drops the messages and sounds of the ending, so that whatever the next click causes would
    // stand alone.
    window.clear();
    window.click(game, cellIndex(0, 10));
    EXPECT_TRUE(window.operations().empty());
    // A reset is still accepted after the end, and its deal starts a game that is under way again.
    game.resetClicked();
    EXPECT_FALSE(game.gameOver());
}

}  // namespace
}  // namespace game::testing
