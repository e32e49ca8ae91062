// The solver behind the hint: which group to take next, judged by playing the game on to its end.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/Position.h"
#include "game/Rules.h"

namespace game {

// The moves of a position, each as the tile to hover and click: one tile of every group (the
// first of its cells, column by column), one of every group of wild tiles alone (a search
// started on a wild tile takes only wild tiles) and the bomb. Empty when the game is over.
std::vector<int> legalMoves(const Position& position);

// The tiles the move on `tile` removes, as the hover's search counts them; 0 for the bomb.
int groupSize(const Position& position, int tile);

// The random numbers of the solver's own: a small fast generator (splitmix64), one per game it
// plays in its head, so that every such game is the same whichever thread plays it.
class SolverRandom {
public:
    explicit SolverRandom(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }  // in [0, 1)
    int below(int n) { return static_cast<int>(uniform() * n); }

private:
    std::uint64_t m_state;
};

// The draws of a game the solver plays in its head: guesses of its own, never the game's
// numbers, whatever draw the position asks for.
class GuessedDraws final : public DrawSource {
public:
    explicit GuessedDraws(SolverRandom& random) : m_random(random) {}
    double draw(std::size_t) override { return m_random.uniform(); }

private:
    SolverRandom& m_random;
};

// One move on a copy of the position as a player makes it: the hover's search from `tile`, then
// the click. Returns the tiles removed.
int playMove(Position& position, int tile, const DealRules& rules, DrawSource& draws);

// The simple players the hint is measured against.
int largestGroupMove(const Position& position);
int randomMove(const Position& position, SolverRandom& random);

struct HintOptions {
    int playoutsPerMove = 96;  // games played on from each move, at most
    double seconds = 0.15;     // the search stops here even if not every playout is done
    int threads = 0;           // 0: every core
    std::uint64_t seed = 1;    // of the solver's own guesses
    int playoutMoves = 0;      // moves a playout makes at most; 0: it plays to the game's end
};

// The move the solver rates best: for each move, the mean final score of games played on from it
// to their end with refills of its own guessing, each game choosing its moves at random among the
// groups that are not of the most common shape (taken last, they make the large groups). Nothing
// when the position has no move.
std::optional<int> bestMove(const Position& position, const DealRules& rules,
                            const HintOptions& options = {});

}  // namespace game
