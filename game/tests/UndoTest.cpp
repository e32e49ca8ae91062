// Taking back moves and redoing them, and the practice game that taking back makes.
#include <gtest/gtest.h>

#include <random>
#include <regex>

#include "BoardFixture.h"
#include "DealtGame.h"
#include "RecordingWindow.h"

namespace game::testing {
namespace {

// The whole position as `state` prints it, without the best: a practice game shows the stored
// best instead of the best reached in the game.
std::string positionWithoutBest(const Game& game) {
    return std::regex_replace(formatState(game), std::regex(" best=[0-9]+"), "");
}

// The board, the reserves and the counters of a position.
std::string withoutMarks(const std::string& position) {
    const auto marks = position.find("marks");
    const auto reserves = position.find("reserves");
    return position.substr(0, marks) + position.substr(reserves, position.find("flags") - reserves);
}

// Plays random moves short of the end of the game and returns the positions just before each
// click and at the end. A move that would end the game is found on a copy of the position.
std::vector<std::string> playRandomMoves(Game& game, std::mt19937& player, int moves,
                                         std::vector<int>* clicked = nullptr) {
    std::vector<std::string> positions;
    int tries = 0;
    while (moves > 0 && ++tries < 10000) {
        const int tile = std::uniform_int_distribution<int>(0, CellCount - 1)(player);
        game.hoverTile(tile);
        if (game.markCount() < 2 && game.code(tile) != Bomb) continue;
        if (applyMove(game.position(), tile, game.rules(), game.draws()).position.gameOver) {
            continue;
        }
        positions.push_back(positionWithoutBest(game));
        game.clickTile(tile);
        if (clicked) clicked->push_back(tile);
        --moves;
    }
    positions.push_back(positionWithoutBest(game));
    return positions;
}

TEST(Undo, TakesBackEveryMoveToTheDealAndRedoesThemAll) {
    for (int level : {3, 5, 10}) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            DealtGame dealt(level, seed);
            Game& game = dealt.game;
            std::mt19937 player(seed * 31u);
            const auto positions = playRandomMoves(game, player, 40);
            ASSERT_GT(positions.size(), 1u);

            for (std::size_t at = positions.size() - 1; at-- > 0;) {
                ASSERT_TRUE(game.canUndo());
                game.undo();
                ASSERT_EQ(positionWithoutBest(game), positions[at]) << "after undo to " << at;
            }
            EXPECT_FALSE(game.canUndo());
            for (std::size_t at = 1; at < positions.size(); ++at) {
                ASSERT_TRUE(game.canRedo());
                game.redo();
                ASSERT_EQ(positionWithoutBest(game), positions[at]) << "after redo to " << at;
            }
            EXPECT_FALSE(game.canRedo());
        }
    }
}

// Taking a move back and making it again draws the same refills: undo cannot fish for better.
TEST(Undo, AMoveMadeAgainGivesTheSameRefills) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        DealtGame dealt(8, seed);
        Game& game = dealt.game;
        std::mt19937 player(seed);
        std::vector<int> clicked;
        const auto positions = playRandomMoves(game, player, 6, &clicked);
        ASSERT_FALSE(clicked.empty());
        for (std::size_t i = 0; i < clicked.size(); ++i) game.undo();
        for (std::size_t i = 0; i < clicked.size(); ++i) {
            game.hoverTile(clicked[i]);
            if (game.code(clicked[i]) == Bomb) game.blinkTick();
            game.clickTile(clicked[i]);
            // Compared without the marks: the next position was taken after the next hover.
            ASSERT_EQ(withoutMarks(positionWithoutBest(game)), withoutMarks(positions[i + 1]))
                << "move " << i;
        }
    }
}

TEST(Undo, RestoresTheBombAndTheShapeItWouldClear) {
    RecordingWindow window;
    Game game(window);
    game.loadPosition(position(bottomRows({"12B1122", "2211"})));
    const std::string before = positionWithoutBest(game);
    game.hoverTile(cellIndex(2, 10));
    window.click(game, cellIndex(2, 10));
    ASSERT_NE(game.bombShape(), 0);
    ASSERT_EQ(game.bombSlot(), cellIndex(2, 10));
    ASSERT_NE(game.code(cellIndex(2, 10)), Bomb);
    const std::string after = positionWithoutBest(game);

    game.undo();
    EXPECT_EQ(game.code(cellIndex(2, 10)), Bomb);
    EXPECT_EQ(window.operations("picture " + std::to_string(cellIndex(2, 10))).back(),
              "picture " + std::to_string(cellIndex(2, 10)) + " 11");
    game.redo();
    EXPECT_EQ(positionWithoutBest(game), after);
    game.undo();
    game.hoverTile(cellIndex(2, 10));
    window.click(game, cellIndex(2, 10));
    EXPECT_EQ(positionWithoutBest(game), after);
    EXPECT_NE(before, after);
}

TEST(Undo, OnlyMovesThatRemovedTilesAreSteps) {
    RecordingWindow window;
    Game game(window);
    game.loadPosition(position(bottomRows({"1122334"})));
    EXPECT_FALSE(game.canUndo());
    game.undo();
    EXPECT_FALSE(game.practice());
    EXPECT_TRUE(window.operations("practice").empty());

    window.click(game, cellIndex(6, 10));  // a lone tile: nothing removed
    EXPECT_FALSE(game.canUndo());
    game.hoverTile(cellIndex(0, 10));
    window.click(game, cellIndex(0, 10));
    game.hoverTile(cellIndex(0, 10));
    window.click(game, cellIndex(0, 10));
    EXPECT_EQ(game.moves(), 2);
    game.undo();
    EXPECT_EQ(game.moves(), 1);
    EXPECT_TRUE(game.canRedo());
    // A new move forgets what was taken back.
    game.hoverTile(cellIndex(1, 10));
    window.click(game, cellIndex(1, 10));
    EXPECT_FALSE(game.canRedo());
    EXPECT_EQ(game.moves(), 2);
}

TEST(Practice, TakingBackMakesAPracticeGameUntilTheNextDeal) {
    RecordingWindow window;
    window.settings["Best5"] = "3";
    Game game(window);
    game.loadPosition(position(bottomRows({"1111122334"})));
    game.hoverTile(cellIndex(0, 10));
    window.click(game, cellIndex(0, 10));
    EXPECT_EQ(window.counters[Counter::BestScore], "16");
    game.undo();
    EXPECT_TRUE(game.practice());
    EXPECT_EQ(window.operations("practice"), std::vector<std::string>{"practice on"});
    // The best shown is the stored one again, and practice scores never raise it.
    EXPECT_EQ(window.counters[Counter::BestScore], "3");
    game.redo();
    EXPECT_TRUE(game.practice());
    EXPECT_EQ(game.totalScore(), 16);
    EXPECT_EQ(window.counters[Counter::BestScore], "3");

    game.resetClicked();
    EXPECT_FALSE(game.practice());
    EXPECT_FALSE(game.canUndo());
    EXPECT_FALSE(game.canRedo());
    EXPECT_EQ(window.operations("practice"),
              (std::vector<std::string>{"practice on", "practice off"}));
}

TEST(Practice, ItsEndStoresNothingAndOffersNoSubmission) {
    RecordingWindow window;
    window.answers = {true};
    Game game(window);
    game.loadPosition(position(bottomRows({"1122334"})));
    game.hoverTile(cellIndex(0, 10));
    window.click(game, cellIndex(0, 10));
    game.undo();
    window.clear();
    for (int move = 0; move < 3; ++move) {
        game.hoverTile(cellIndex(0, 10));
        window.click(game, cellIndex(0, 10));
    }
    ASSERT_TRUE(game.gameOver());
    EXPECT_TRUE(window.operations("setting").empty());
    EXPECT_TRUE(window.operations("score").empty());
    EXPECT_TRUE(window.operations("question").empty());
    EXPECT_TRUE(window.operations("open").empty());
    EXPECT_EQ(window.operations("sound Game Over").size(), 1u);
    const std::string ending =
        "message Game Over!\r\rYour final score is 3\r\r\rThis was a practice game: a move was "
        "taken back, so no best score is stored and the score cannot be saved on the web.";
    EXPECT_EQ(window.operations("message"), std::vector<std::string>{ending});

    // An ended game takes nothing back, practice or not.
    EXPECT_FALSE(game.canUndo());
    window.clear();
    game.undo();
    EXPECT_TRUE(game.gameOver());
    EXPECT_TRUE(window.operations("").empty());
    window.click(game, cellIndex(0, 10));
    EXPECT_TRUE(window.operations("").empty());

    // A fresh deal scores again.
    game.loadPosition(position(bottomRows({"113"})));
    game.hoverTile(cellIndex(0, 10));
    window.click(game, cellIndex(0, 10));
    EXPECT_EQ(window.operations("setting"), std::vector<std::string>{"setting Best5=1"});
    EXPECT_EQ(window.operations("question").size(), 1u);
}

// The end of a scored game stores its best and enters the table: taking it back would show a
// practice game whose Best forgot the stored best, and a redo would end it as practice.
TEST(Undo, AGameThatEndedTakesNothingBackAndTheNextDealStartsAfresh) {
    RecordingWindow window;
    Game game(window);
    window.settings["Best5"] = "0";
    game.loadPosition(position(bottomRows({"1123"})));
    game.hoverTile(cellIndex(0, 10));
    window.click(game, cellIndex(0, 10));
    ASSERT_TRUE(game.gameOver());
    EXPECT_EQ(window.settings["Best5"], "1");
    const std::string ended = formatState(game);
    EXPECT_FALSE(game.canUndo());
    EXPECT_FALSE(game.canRedo());
    game.undo();
    game.redo();
    EXPECT_EQ(formatState(game), ended);
    EXPECT_FALSE(game.practice());
    EXPECT_EQ(window.counters[Counter::BestScore], "1");

    game.loadPosition(position(bottomRows({"1123"})));
    EXPECT_FALSE(game.canUndo());
    EXPECT_FALSE(game.practice());
    EXPECT_EQ(window.counters[Counter::BestScore], "1");
}

}  // namespace
}  // namespace game::testing
