// Replays: a scored game keeps its deal and moves, plays again to its score, and an edited entry
// is refused.
#include <gtest/gtest.h>

#include "NumberedDeals.h"
#include "RecordingWindow.h"
#include "game/Replay.h"

namespace game::testing {
namespace {

int bombTile(const Game& game) {
    for (int tile = 0; tile < CellCount; ++tile) {
        if (game.code(tile) == Bomb) return tile;
    }
    return -1;
}

// A whole game of first groups on a numbered deal. The bomb's blink shows its shape early in
// the game (a draw between moves) and the bomb is set off later, so that the stored moves hold
// both kinds of step.
ScoreEntry playScoredGame(RecordingWindow& window, int level, int number) {
    Game game(window);
    game.setLevel(level);
    game.dealNumbered(number);
    for (int move = 0; !game.gameOver(); ++move) {
        const int bomb = bombTile(game);
        if (bomb >= 0 && move == 3) {
            game.hoverTile(bomb);
            game.blinkTick();
            game.blinkTick();
        }
        int tile = firstGroupTile(game);
        if (bomb >= 0 && (move == 12 || tile < 0)) tile = bomb;
        if (tile < 0) {
            ADD_FAILURE() << "no move on a game that is not over";
            break;
        }
        game.hoverTile(tile);
        window.click(game, tile);
    }
    const auto table = readScoreTable(window, level);
    EXPECT_EQ(table.size(), 1u);
    return table.empty() ? ScoreEntry{} : table.front();
}

TEST(Replay, AStoredGameReproducesItsScoreAtEveryLevel) {
    for (int level = MinLevel; level <= MaxLevel; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        RecordingWindow window(static_cast<unsigned>(level));
        const ScoreEntry entry = playScoredGame(window, level, 4242 + level);
        EXPECT_EQ(entry.deal, 4242 + level);
        EXPECT_EQ(parsePlayRecord(entry.play)->size(),
                  static_cast<std::size_t>(entry.moves) + (level > 4 ? 1 : 0));
        if (level > 4) {
            EXPECT_NE(entry.play.find(BombShapeChosen), std::string::npos);
        }
        const auto steps = checkReplay(level, entry);
        EXPECT_EQ(steps, parsePlayRecord(entry.play));
        EXPECT_FALSE(checkReplay(level == MaxLevel ? MinLevel : level + 1, entry));
        if (!steps) continue;

        // Played again on a watched game, each move is handed on with its steps, the blink's
        // draw with none.
        RecordingWindow watching;
        Game watched(watching);
        watched.setLevel(level);
        watched.dealNumbered(entry.deal);
        watched.watchOnly();
        int movesShown = 0;
        EXPECT_TRUE(replayGame(watched, *steps, [&movesShown](MoveSteps& shown) {
            if (!shown.empty()) ++movesShown;
        }));
        EXPECT_EQ(movesShown, entry.moves);
        EXPECT_EQ(watched.totalScore(), entry.score);
    }
}

TEST(Replay, AnEditedEntryIsRefused) {
    RecordingWindow window;
    const ScoreEntry stored = playScoredGame(window, 6, 31337);
    ASSERT_TRUE(checkReplay(6, stored));
    const auto edited = [&](auto change) {
        ScoreEntry entry = stored;
        change(entry);
        return entry;
    };
    const struct {
        const char* what;
        ScoreEntry entry;
    } cases[] = {
        {"score", edited([](ScoreEntry& e) { e.score += 1; })},
        {"move count", edited([](ScoreEntry& e) { e.moves -= 1; })},
        {"deal", edited([](ScoreEntry& e) { e.deal += 1; })},
        {"no deal, as entries written before", edited([](ScoreEntry& e) { e.deal = 0; })},
        {"a move dropped", edited([](ScoreEntry& e) { e.play.erase(0, 2); })},
        {"a move on an empty cell", edited([](ScoreEntry& e) { e.play.insert(0, "Aa"); })},
        {"the blink dropped", edited([](ScoreEntry& e) { e.play.erase(e.play.find('*'), 1); })},
        {"a letter out of range", edited([](ScoreEntry& e) { e.play[0] = 'Z'; })},
        {"a column without its row", edited([](ScoreEntry& e) { e.play += "B"; })},
        {"a move after the end", edited([](ScoreEntry& e) { e.play += "Ak"; })},
        {"no moves", edited([](ScoreEntry& e) { e.play.clear(); })},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(checkReplay(6, c.entry)) << c.what << ": " << formatScoreEntry(c.entry);
    }
}

// A practice game enters no table, so nothing of it can be replayed.
TEST(Replay, APracticeGameKeepsNoEntry) {
    RecordingWindow window;
    Game game(window);
    game.dealNumbered(99);
    int tile = firstGroupTile(game);
    game.hoverTile(tile);
    window.click(game, tile);
    game.undo();
    while (!game.gameOver() && (tile = firstGroupTile(game)) >= 0) {
        game.hoverTile(tile);
        window.click(game, tile);
    }
    EXPECT_TRUE(readScoreTable(window, game.level()).empty());
}

}  // namespace
}  // namespace game::testing
