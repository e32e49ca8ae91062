// Checking a stored game by playing it again where no one watches.
#include "game/Replay.h"

#include <utility>
#include <vector>

#include "game/SilentWindow.h"

namespace game {

namespace {

// Replays stored steps through the hover, blink and click calls of Game and uses this to check a
// score entry. ReplayMoves makes the blink draws that precede a move and hands out the move's
// tile; replayGame makes that move with playStep before asking for the next. checkReplay deals the
// entry's game, replays it and compares the outcome with the entry.
int bombTile(const Game& game) {
    for (int tile = 0; tile < CellCount; ++tile) {
        if (game.code(tile) == Bomb) return tile;
    }
    return -1;
}

}  // namespace

// A blast is clicked without a hover first: a hover would start the blink, whose timer could
// draw the bomb's shape at a moment the player's game did not.
bool playStep(Game& game, const PlayStep& step, MoveSteps* shown) {
    if (game.gameOver()) return false;
    if (step.tile < 0) {
        const int bomb = bombTile(game);
        // The shape is drawn once per game, so a second draw step cannot fit.
        if (bomb < 0 || game.bombShape() != 0) return false;
        game.hoverTile(bomb);
        game.blinkTick();
        game.blinkTick();
        return game.bombShape() != 0;
    }
    const int movesBefore = game.moves();
    // A bomb needs no marks beforehand, since the blast sets every mark from the bomb's shape.
    if (game.code(step.tile) != Bomb) {
        game.hoverTile(step.tile);
        if (!game.marked(step.tile)) return false;
    }
    MoveSteps steps = game.clickTile(step.tile);
    if (shown != nullptr) *shown = std::move(steps);
    // The move count rises only when tiles were removed, so an unchanged count means the step did
    // nothing.
    return game.moves() == movesBefore + 1;
}

std::optional<int> ReplayMoves::next(Game& game) {
    while (m_next < m_steps.size() && m_steps[m_next].tile < 0) {
        if (!playStep(game, m_steps[m_next++])) {
            m_failed = true;
            return std::nullopt;
        }
    }
    if (m_next == m_steps.size()) return std::nullopt;
    // The caller must make this move before calling again, because the next draws act on the board
    // it leaves.
    return m_steps[m_next++].tile;
}

bool replayGame(Game& game, const std::vector<PlayStep>& steps,
                const std::function<void(MoveSteps&)>& showMove) {
    ReplayMoves moves(steps);
    while (const auto tile = moves.next(game)) {
        MoveSteps shown;
        if (!playStep(game, PlayStep{*tile}, &shown)) return false;
        if (showMove) showMove(shown);
    }
    // The loop also ends when a blink draw fails, which looks like the end of the list until
    // failed() is asked.
    return !moves.failed();
}

void dropMessages(MoveSteps& steps) {
    std::erase_if(steps, [](const MoveStep& step) {
        return std::holds_alternative<steps::PracticeEnd>(step) ||
               std::holds_alternative<steps::BoardCleared>(step);
    });
}

std::optional<std::vector<PlayStep>> checkReplay(int level, const ScoreEntry& entry) {
    if (entry.deal <= 0) return std::nullopt;
    // An empty record counts as a game without moves here, though the parser itself rejects empty
    // text.
    auto steps = parsePlayRecord(entry.play.empty() ? NoPlay : entry.play);
    if (!steps) return std::nullopt;
    SilentWindow window;
    Game game(window);
    game.setLevel(level);
    game.dealNumbered(entry.deal);
    if (!replayGame(game, *steps)) return std::nullopt;
    if (!game.gameOver() || game.totalScore() != entry.score || game.moves() != entry.moves) {
        return std::nullopt;
    }
    return steps;
}

}  // namespace game
