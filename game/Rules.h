// The rules of play as pure functions on a position: the hover's search and the whole move.
#pragma once

#include <cstddef>

#include "game/Board.h"
#include "game/MoveSteps.h"
#include "game/Position.h"

namespace game {

// What a move needs to know of its deal besides the position.
struct DealRules {
    int numShapes = DefaultLevel;
    ShapeOrder shapeOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // A practice game's scores never become the best.
    bool practice = false;
};

// The random numbers of a game by the order in which they are drawn: draw n is the same number
// however often it is asked for, so a position taken back draws the same refills again.
class DrawSource {
public:
    virtual ~DrawSource() = default;
    virtual double draw(std::size_t index) = 0;  // uniform in [0, 1)
};

struct MoveResult {
    Position position;
    MoveSteps steps;
    int removed = 0;  // tiles the move removed; 0 for a click beside the highlighted group
};

// The hover's search: marks the group around `tile` (clearing the previous highlight when
// `tile` is not part of it) and returns the tiles this call marked.
int markGroup(Position& position, int tile);

// Whether `tile` has a neighbour it would form a group with; marks nothing, but clears the
// previous highlight when `tile` is unmarked, as the start of a search does.
bool hasPartner(Position& position, int tile);

// Takes away the highlight of the hover.
void clearMarks(Position& position);

// One click on `tile`, which removes the marked group (or blasts the bomb): gravity, refills from
// the reserves, closed-up columns, the scores and the end of the game. `position.gameOver` is
// set when the game ends; a click on an ended game changes nothing.
MoveResult applyMove(const Position& position, int tile, const DealRules& rules, DrawSource& draws);

// The same in place; `steps` may be null when only the result is wanted.
int applyMoveInPlace(Position& position, int tile, const DealRules& rules, DrawSource& draws,
                     MoveSteps* steps);

// The random draw of a shape: the shape order's entry at Int(draw * numShapes), plus one.
int drawShape(Position& position, const DealRules& rules, DrawSource& draws);
// Int(draw * n), kept inside 0 to n - 1.
int drawBelow(Position& position, int n, DrawSource& draws);

// The best score follows the total up, except in a practice game; returns the four counters as
// they are to be shown. Inline: every move shows its scores.
inline steps::Counters showScores(Position& position, const DealRules& rules) {
    if (position.totalScore > position.highScore && !rules.practice) {
        position.highScore = position.totalScore;
    }
    return {position.shapesRemaining, position.playPoints, position.totalScore, position.highScore};
}

// The bomb's shape is drawn the first time it is wanted (the blink or the blast) and kept.
inline void chooseBombShape(Position& position, const DealRules& rules, DrawSource& draws) {
    if (position.bombShape == 0) position.bombShape = drawShape(position, rules, draws);
}

}  // namespace game
