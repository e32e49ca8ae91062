// Replaying a scored game: its numbered deal, then its stored moves in order.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "game/PlayRecord.h"
#include "game/ScoreTable.h"

namespace game {

inline constexpr std::string_view ReplayMismatchText = "This replay does not match its score";

// Makes one stored step on `game` as the player made it: a hover that marks the group and the
// click, or the blink's draw of the bomb's shape. False when the step does not fit the board
// (no group there, no bomb to blink, the game already over): the entry was edited. `shown`, when
// given, receives the steps of the click.
bool playStep(Game& game, const PlayStep& step, MoveSteps* shown = nullptr);

// A stored game's steps handed out one move at a time, for a front end that shows each move at
// its own pace; the blink's draws that come before a move are made on the way.
class ReplayMoves {
public:
    ReplayMoves() = default;
    explicit ReplayMoves(std::vector<PlayStep> steps) : m_steps(std::move(steps)) {}

    // Makes the blink's draws before the next move and gives that move's tile, for the front end
    // to hover and click as playStep does; nothing once every step is made, or at a draw that does
    // not fit the board (then failed() is true).
    std::optional<int> next(Game& game);
    bool failed() const { return m_failed; }

private:
    std::vector<PlayStep> m_steps;
    std::size_t m_next = 0;
    bool m_failed = false;
};

// Makes the stored steps on `game` in order, handing the steps of each move to `showMove` (when
// given) as soon as it is made. False at the first step that does not fit the board.
bool replayGame(Game& game, const std::vector<PlayStep>& steps,
                const std::function<void(MoveSteps&)>& showMove = {});

// Plays the entry of a level's table on a game no one sees and gives back its steps when it ends
// as stored: the same moves, the same final score, the game over. An entry without a deal number
// or with a damaged play record gives nothing. A front end plays the steps it gets on its own
// game, dealt with the entry's number.
std::optional<std::vector<PlayStep>> checkReplay(int level, const ScoreEntry& entry);

// The steps of a move in a game the front end plays by itself (the demo, a replay) without its
// messages: it is no game of the player's, and a message would stop the show.
void dropMessages(MoveSteps& steps);

}  // namespace game
