// One move as a pure function of the position: removal of the marked tiles, gravity, refill
// from the reserves, column close-up, the scores and the end of the game.
#include <cmath>

#include "game/Rules.h"
#include "game/SoundEvents.h"

namespace game {

namespace {

constexpr double BlastPause = 0.1;
constexpr double ColumnPause = 0.01;

// The steps of one move, or none when only the result is wanted.
class StepList {
public:
    explicit StepList(MoveSteps* steps) : m_steps(steps) {}
    void add(const MoveStep& step) {
        if (m_steps != nullptr) m_steps->push_back(step);
    }

private:
    MoveSteps* m_steps;
};

// The state of one move under way.
struct MoveWork {
    Position& position;
    const DealRules& rules;
    DrawSource& draws;
    StepList steps;
};

// The bomb takes the shape it clears and marks every tile of it, showing the bomb picture.
void blast(MoveWork& move, int tile) {
    chooseBombShape(move.position, move.rules, move.draws);
    Position& position = move.position;
    position.codes[tile] = position.bombShape;
    for (int t = 0; t < CellCount; ++t) {
        const bool hit = position.codes[t] == position.bombShape;
        position.marks[t] = hit;
        if (hit) move.steps.add(steps::BombShown{t});
    }
}

int removeMarkedTiles(MoveWork& move, bool isBlast) {
    Position& position = move.position;
    int removed = 0;
    for (int tile = 0; tile < CellCount; ++tile) {
        if (!position.marks[tile]) continue;
        if (++removed == 1) {
            move.steps.add(steps::Sound{isBlast ? sounds::Explosion : sounds::MoveShapes});
        }
        position.codes[tile] = Empty;
        move.steps.add(steps::TileRemoved{tile});
        position.marks[tile] = false;
        --position.shapesRemaining;
    }
    return removed;
}

// Packs one column to the bottom in one pass; the tiles keep their order.
void dropColumn(MoveWork& move, int column) {
    Codes& codes = move.position.codes;
    int hole = Rows - 1;
    while (hole >= 0 && codes[cellIndex(column, hole)] != Empty) --hole;
    if (hole < 0) return;
    for (int row = hole - 1; row >= 0; --row) {
        const int from = cellIndex(column, row);
        if (codes[from] == Empty) continue;
        const int to = cellIndex(column, hole);
        codes[to] = codes[from];
        codes[from] = Empty;
        move.steps.add(steps::Fall{from, to});
        --hole;
    }
}

// New tiles stack from the lowest empty cell at the top upwards; a blast never refills its shape.
void refillColumn(MoveWork& move, int column, bool isBlast) {
    Position& position = move.position;
    if (position.reserves[column] <= 0) return;
    int empty = 0;
    while (empty < Rows && position.codes[cellIndex(column, empty)] == Empty) ++empty;
    while (position.reserves[column] > 0 && empty > 0) {
        int shape = drawShape(position, move.rules, move.draws);
        while (isBlast && shape == position.bombShape) {
            shape = drawShape(position, move.rules, move.draws);
        }
        --empty;
        const int tile = cellIndex(column, empty);
        position.codes[tile] = shape;
        move.steps.add(steps::Refill{tile, pictureOf(shape)});
        --position.reserves[column];
    }
}

// Each empty column takes the nearest filled column to its right, with its reserve.
void closeUpColumns(MoveWork& move) {
    Position& position = move.position;
    for (int column = 0; column < Columns - 1; ++column) {
        if (position.codes[cellIndex(column, Rows - 1)] != Empty) continue;
        int source = column + 1;
        while (source < Columns && position.codes[cellIndex(source, Rows - 1)] == Empty) ++source;
        if (source == Columns) continue;
        int tiles = 0;
        for (int row = Rows - 1; row >= 0; --row) {
            const int from = cellIndex(source, row);
            if (position.codes[from] == Empty) break;
            position.codes[cellIndex(column, row)] = position.codes[from];
            position.codes[from] = Empty;
            ++tiles;
        }
        move.steps.add(steps::ColumnShift{source, column, tiles});
        position.reserves[column] = position.reserves[source];
        position.reserves[source] = 0;
    }
}

void showScores(MoveWork& move) { move.steps.add(showScores(move.position, move.rules)); }

void applyClearedBonus(MoveWork& move) {
    if (move.position.shapesRemaining != 0) return;
    move.position.totalScore *= 2;
    showScores(move);
    move.steps.add(steps::BoardCleared{});
}

// The game goes on while a bomb is left or any tile has a partner.
void checkGameOver(MoveWork& move) {
    Position& position = move.position;
    for (int tile = 0; tile < CellCount; ++tile) {
        if (position.codes[tile] == Bomb) return;
        if (hasPartner(position, tile)) return;
    }
    position.gameOver = true;
    if (move.rules.practice) {
        move.steps.add(steps::Sound{sounds::GameOver});
        move.steps.add(steps::PracticeEnd{position.totalScore});
        return;
    }
    move.steps.add(steps::StoreBest{move.rules.numShapes, position.highScore});
    move.steps.add(steps::Sound{sounds::GameOver});
    move.steps.add(steps::GameOverQuestion{position.totalScore});
}

}  // namespace

int drawBelow(Position& position, int n, DrawSource& draws) {
    // Int(random * n); the clamp keeps a random source that returns 1.0 inside the range.
    const int draw = static_cast<int>(std::floor(draws.draw(position.drawsTaken++) * n));
    return draw < 0 ? 0 : (draw >= n ? n - 1 : draw);
}

int drawShape(Position& position, const DealRules& rules, DrawSource& draws) {
    return rules.shapeOrder[drawBelow(position, rules.numShapes, draws)] + 1;
}

int applyMoveInPlace(Position& position, int tile, const DealRules& rules, DrawSource& draws,
                     MoveSteps* steps) {
    if (position.gameOver) return 0;
    MoveWork move{position, rules, draws, StepList(steps)};
    const bool isBlast = position.codes[tile] == Bomb;
    if (isBlast) {
        blast(move, tile);
        move.steps.add(steps::Pause{BlastPause});
    }
    const int removed = removeMarkedTiles(move, isBlast);
    if (removed > 0) ++position.moves;
    if (isBlast) move.steps.add(steps::Pause{BlastPause});

    for (int column = 0; column < Columns; ++column) {
        dropColumn(move, column);
        if (isBlast) move.steps.add(steps::Pause{ColumnPause});
        refillColumn(move, column, isBlast);
    }

    position.playPoints = 0;
    if (removed > 0 && !isBlast) {
        position.playPoints = (removed - 1) * (removed - 1);
        position.totalScore += position.playPoints;
    }
    showScores(move);
    closeUpColumns(move);
    applyClearedBonus(move);
    checkGameOver(move);
    return removed;
}

MoveResult applyMove(const Position& position, int tile, const DealRules& rules,
                     DrawSource& draws) {
    MoveResult result{position, {}, 0};
    result.removed = applyMoveInPlace(result.position, tile, rules, draws, &result.steps);
    return result;
}

}  // namespace game
