// One move: removal, gravity, refill and column close-up, as the board and the window see them.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "RecordingWindow.h"
#include "game/SoundEvents.h"

namespace game::testing {
namespace {

// The board rows of the state text, top row first.
std::vector<std::string> boardRows(const Game& game) {
    std::vector<std::string> rows;
    for (int row = 0; row < Rows; ++row) {
        std::string line;
        for (int column = 0; column < Columns; ++column) {
            line += codeCharacter(game.code(cellIndex(column, row)));
        }
        rows.push_back(line);
    }
    return rows;
}

std::string padded(const std::string& row) { return row + std::string(18 - row.size(), '.'); }

// The check that follows every move names the first fault of a board that breaks it.
TEST(BoardInvariant, NamesTheFirstFault) {
    const std::string reserveOfColumn0 = "reserves 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
    const struct {
        std::string board;
        const char* fault;
    } cases[] = {
        {bottomRows({"12"}), ""},
        {bottomRows({"12", "21", "12", "21", "12", "21", "12", "21", "12", "21", "12"},
                    reserveOfColumn0),
         ""},
        {bottomRows({".2", "1"}), "a hole below a tile in column 0"},
        {bottomRows({"12"}, reserveOfColumn0), "a reserve beside a hole in column 0"},
        {bottomRows({"1.3"}), "a gap left of column 2"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.board);
        RecordingWindow window;
        Game game(window);
        game.loadPosition(position(test.board));
        EXPECT_EQ(brokenInvariant(game), test.fault);
    }
}

TEST(Move, RemovesTheMarkedGroupAndPacksColumnsKeepingOrder) {
    RecordingWindow window;
    Game game(window);
    // Column 0 from the bottom: 1 2 1 3 2 4; column 1: 3 2.
    game.loadPosition(position(bottomRows({"13", "22", "1", "3", "2", "4"})));
    window.clear();
    game.hoverTile(cellIndex(0, 9));  // the lower pair of 2s
    ASSERT_EQ(game.markCount(), 2);
    window.click(game, cellIndex(0, 9));

    EXPECT_EQ(window.operations("sound"), std::vector<std::string>{"sound Move Shapes"});
    EXPECT_EQ(game.playPoints(), 1);
    const auto rows = boardRows(game);
    // Column 0 keeps 1 3 2 4 in order over its bottom 1; column 1 keeps its 3.
    EXPECT_EQ(rows[10], padded("13"));
    EXPECT_EQ(rows[9], padded("1"));
    EXPECT_EQ(rows[8], padded("3"));
    EXPECT_EQ(rows[7], padded("2"));
    EXPECT_EQ(rows[6], padded("4"));
    EXPECT_EQ(rows[5], padded(""));
    EXPECT_EQ(brokenInvariant(game), "");
}

TEST(Move, TwoHolesInOneColumnCloseInOnePass) {
    RecordingWindow window;
    Game game(window);
    // Column 0 from the bottom: 1 3 1 5 6; the two 1s join through column 1.
    game.loadPosition(position(bottomRows({"11", "31", "11", "5", "6"})));
    game.hoverTile(cellIndex(0, 10));
    ASSERT_EQ(game.markCount(), 5);
    window.click(game, cellIndex(0, 10));
    const auto rows = boardRows(game);
    EXPECT_EQ(rows[10], padded("3"));
    EXPECT_EQ(rows[9], padded("5"));
    EXPECT_EQ(rows[8], padded("6"));
    EXPECT_EQ(game.playPoints(), 16);
}

TEST(Move, AClickOnAnUnmarkedTileRemovesNothing) {
    RecordingWindow window;
    Game game(window);
    game.loadPosition(position(bottomRows({"1213"})));
    game.hoverTile(cellIndex(0, 10));
    const auto before = boardRows(game);
    window.clear();
    window.click(game, cellIndex(0, 10));
    EXPECT_EQ(boardRows(game), before);
    EXPECT_TRUE(window.operations("sound Move").empty());
    EXPECT_EQ(window.counters[Counter::PlayScore], "0");
}

TEST(Move, AColumnGetsAsManyNewTilesAsItsReserveAllows) {
    RecordingWindow window;
    Game game(window);
    // Column 0 is full with a group of three 1s at the bottom; reserve 2. Column 1 reserve 5.
    std::string text = "reserves 2 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
    for (int row = 0; row < 8; ++row) text += "23" + std::string(16, '.') + "\n";
    text += "13" + std::string(16, '.') + "\n";
    text += "13" + std::string(16, '.') + "\n";
    text += "11" + std::string(16, '.') + "\n";
    game.loadPosition(position(text));
    game.hoverTile(cellIndex(0, 10));
    ASSERT_EQ(game.markCount(), 4);  // three in column 0, one in column 1
    window.clear();
    window.click(game, cellIndex(0, 10));
    EXPECT_EQ(game.columnReserve(0), 0);
    EXPECT_EQ(game.columnReserve(1), 4);
    EXPECT_EQ(game.code(cellIndex(0, 0)), Empty);  // 3 lost, 2 came in
    EXPECT_NE(game.code(cellIndex(0, 1)), Empty);
    EXPECT_NE(game.code(cellIndex(1, 0)), Empty);
    EXPECT_EQ(window.operations("picture").size(), 3u);  // the new tiles appear at once
    EXPECT_EQ(brokenInvariant(game), "");
}

TEST(Move, EmptyColumnsCloseUpAndTakeTheirReservesAlong) {
    RecordingWindow window;
    Game game(window);
    // Columns 0 to 2 hold three 1s, column 3 a 2, columns 4 to 16 are empty, and column 17 is full
    // with a reserve of 3.
    std::string text = "reserves 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 3\n";
    for (int row = 0; row < 10; ++row) text += ".................5\n";
    text += "1112.............4\n";
    game.loadPosition(position(text));
    game.hoverTile(cellIndex(1, 10));
    ASSERT_EQ(game.markCount(), 3);
    window.click(game, cellIndex(1, 10));
    EXPECT_EQ(game.code(cellIndex(0, 10)), 2);
    EXPECT_EQ(game.code(cellIndex(1, 10)), 4);  // column 17 moved into column 1 in one move
    EXPECT_EQ(game.code(cellIndex(1, 0)), 5);
    EXPECT_EQ(game.columnReserve(1), 3);
    EXPECT_EQ(game.columnReserve(17), 0);
    EXPECT_EQ(game.code(cellIndex(17, 10)), Empty);
    EXPECT_EQ(brokenInvariant(game), "");
    EXPECT_EQ(window.operations("hold").size(), window.operations("resume").size());
}

// The position changes at once; the view only changes as the steps are shown.
TEST(Move, ChangesThePositionAtOnceAndTheViewOnlyThroughItsSteps) {
    RecordingWindow window;
    Game game(window);
    game.loadPosition(position(bottomRows({"11", "3"})));
    game.hoverTile(cellIndex(0, 10));
    window.clear();
    const MoveSteps steps = game.clickTile(cellIndex(0, 10));
    EXPECT_EQ(game.code(cellIndex(0, 10)), 3);
    EXPECT_EQ(game.totalScore(), 1);
    EXPECT_TRUE(window.operations("blank").empty());
    EXPECT_TRUE(window.operations("move").empty());
    EXPECT_TRUE(window.operations("sound").empty());
    // The marks of the removed group are cleared at once, for the hover of the next move.
    EXPECT_EQ(window.operations("unmark").size(), 2u);

    // The 3 falls from row 9 to row 10, and column 1 (now empty) has nothing to close up.
    const MoveSteps expected = {
        steps::Sound{sounds::MoveShapes},     steps::TileRemoved{cellIndex(0, 10)},
        steps::TileRemoved{cellIndex(1, 10)}, steps::Fall{cellIndex(0, 9), cellIndex(0, 10)},
        steps::Counters{1, 1, 1, 1},          steps::StoreBest{5, 1},
        steps::Sound{sounds::GameOver},       steps::GameOverQuestion{1}};
    EXPECT_EQ(steps, expected);
    game.showSteps(steps, [](double) {});
    EXPECT_EQ(window.operations("move"), std::vector<std::string>{"move 9 10"});
    EXPECT_EQ(window.operations("sound"),
              (std::vector<std::string>{"sound Move Shapes", "sound Game Over"}));
}

}  // namespace
}  // namespace game::testing
