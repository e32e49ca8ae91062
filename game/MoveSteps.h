// What a move shows, in order, as plain data: the front end plays it back at its own pace.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

namespace game {

namespace steps {

// The bomb's blast shows the bomb picture on every tile of the shape it clears.
struct BombShown {
    int tile = 0;
    bool operator==(const BombShown&) const = default;
};
// The tile shows the blank picture.
struct TileRemoved {
    int tile = 0;
    bool operator==(const TileRemoved&) const = default;
};
// The picture of tile `from` goes down its column to tile `to`; `from` shows the blank picture.
struct Fall {
    int from = 0;
    int to = 0;
    bool operator==(const Fall&) const = default;
};
// A new tile from the column's reserve comes in at `tile` with `picture`.
struct Refill {
    int tile = 0;
    int picture = 0;
    bool operator==(const Refill&) const = default;
};
// The `tiles` bottom tiles of column `from` move to the same rows of the empty column `to`.
struct ColumnShift {
    int from = 0;
    int to = 0;
    int tiles = 0;
    bool operator==(const ColumnShift&) const = default;
};
// The four counters of the status strip take these values.
struct Counters {
    int shapesRemaining = 0;
    int playPoints = 0;
    int totalScore = 0;
    int highScore = 0;
    bool operator==(const Counters&) const = default;
};
// Nothing changes on the board for `seconds`.
struct Pause {
    double seconds = 0;
    bool operator==(const Pause&) const = default;
};
// One of the sound events of game/SoundEvents.h.
struct Sound {
    std::string_view event;
    bool operator==(const Sound&) const = default;
};
// The best score of `level` is stored.
struct StoreBest {
    int level = 0;
    int score = 0;
    bool operator==(const StoreBest&) const = default;
};
// "Double Score Bouns!": the board was cleared and the score doubled.
struct BoardCleared {
    bool operator==(const BoardCleared&) const = default;
};
// The end of a practice game, with its final score and why nothing of it is kept.
struct PracticeEnd {
    int finalScore = 0;
    bool operator==(const PracticeEnd&) const = default;
};
// The game-over question whether to send the score to the web; its answer goes back to the game
// through Game::answerGameOver, which also enters the score table.
struct GameOverQuestion {
    int finalScore = 0;
    bool operator==(const GameOverQuestion&) const = default;
};

}  // namespace steps

using MoveStep =
    std::variant<steps::BombShown, steps::TileRemoved, steps::Fall, steps::Refill,
                 steps::ColumnShift, steps::Counters, steps::Pause, steps::Sound, steps::StoreBest,
                 steps::BoardCleared, steps::PracticeEnd, steps::GameOverQuestion>;

using MoveSteps = std::vector<MoveStep>;

}  // namespace game
