// The hint's search: flat Monte Carlo over the moves of the position, on every core.
#include "game/Solver.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "game/GroupSearch.h"

namespace game {

namespace {

// The cells of the group the hover's search from `start` marks, or none for a tile without a
// partner. `inGroup` comes in all false and goes back so: only the group's own cells are cleared,
// not the whole board for every group.
int floodGroup(const Codes& codes, int start, std::array<bool, CellCount>& inGroup,
               std::array<int, CellCount>& cells) {
    int shape = 0;
    const int count = searchGroup(codes, inGroup, shape, start, cells.data());
    for (int at = 0; at < count; ++at) inGroup[cells[at]] = false;
    return count;
}

// A move and the shape of its group (Wild for wild tiles alone, Bomb for the blast).
struct Move {
    int tile;
    int shape;
};

std::vector<Move> movesOf(const Position& position) {
    std::vector<Move> moves;
    if (position.gameOver) return moves;
    std::array<bool, CellCount> seen{};
    std::array<bool, CellCount> inGroup{};
    std::array<int, CellCount> cells{};
    for (int tile = 0; tile < CellCount; ++tile) {
        const int code = position.codes[tile];
        if (code == Bomb) {
            moves.push_back({tile, Bomb});
            continue;
        }
        if (code == Empty || seen[tile]) continue;
        const int count = floodGroup(position.codes, tile, inGroup, cells);
        // Every tile of the start's own shape starts the same group; wild tiles may belong to
        // several groups and to one of their own.
        for (int i = 0; i < count; ++i) {
            if (position.codes[cells[i]] == code) seen[cells[i]] = true;
        }
        if (count > 0) moves.push_back({tile, code});
    }
    return moves;
}

int mostCommonShape(const Codes& codes) {
    std::array<int, Wild> counts{};
    for (const int code : codes) {
        if (code >= FirstShape && code <= LastShape) ++counts[code];
    }
    return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

// Plays the position to its end (or for `moveLimit` moves, when that is above 0) with the
// playout's moves and returns the score reached.
int playOut(Position position, const DealRules& rules, SolverRandom& random, int moveLimit) {
    GuessedDraws draws(random);
    std::vector<Move> moves = movesOf(position);
    std::vector<int> choices;
    for (int played = 0;
         !moves.empty() && !position.gameOver && (moveLimit <= 0 || played < moveLimit); ++played) {
        const int avoided = mostCommonShape(position.codes);
        choices.clear();
        for (std::size_t i = 0; i < moves.size(); ++i) {
            if (moves[i].shape != avoided) choices.push_back(static_cast<int>(i));
        }
        const Move move = choices.empty()
                              ? moves[random.below(static_cast<int>(moves.size()))]
                              : moves[choices[random.below(static_cast<int>(choices.size()))]];
        playMove(position, move.tile, rules, draws);
        moves = movesOf(position);
    }
    return position.totalScore;
}

std::uint64_t playoutSeed(std::uint64_t seed, std::size_t work) {
    SolverRandom mix(seed ^ (0xD1B54A32D192ED03ull * (work + 1)));
    return mix.next();
}

}  // namespace

std::vector<int> legalMoves(const Position& position) {
    std::vector<int> tiles;
    for (const Move& move : movesOf(position)) tiles.push_back(move.tile);
    return tiles;
}

int groupSize(const Position& position, int tile) {
    std::array<bool, CellCount> inGroup{};
    std::array<int, CellCount> cells{};
    return floodGroup(position.codes, tile, inGroup, cells);
}

int playMove(Position& position, int tile, const DealRules& rules, DrawSource& draws) {
    if (position.codes[tile] != Bomb) {
        clearMarks(position);
        position.markCount = markGroup(position, tile);
    }
    return applyMoveInPlace(position, tile, rules, draws, nullptr);
}

int largestGroupMove(const Position& position) {
    int best = -1;
    int bestSize = 0;
    for (const Move& move : movesOf(position)) {
        const int size = move.shape == Bomb ? 1 : groupSize(position, move.tile);
        if (size > bestSize) {
            best = move.tile;
            bestSize = size;
        }
    }
    return best;
}

int randomMove(const Position& position, SolverRandom& random) {
    const std::vector<Move> moves = movesOf(position);
    return moves.empty() ? -1 : moves[random.below(static_cast<int>(moves.size()))].tile;
}

// Flat Monte Carlo rather than a tree or a beam: the refills after a move are unknown, so no
// position beyond the next move is known; judging each move by many whole games on guessed
// refills weighs that uncertainty, and the games are independent, so every core plays its share
// without waiting for the others. The work is dealt round the moves, so that a search cut short
// by its time limit has judged every move on about as many games.
std::optional<int> bestMove(const Position& position, const DealRules& rules,
                            const HintOptions& options) {
    const std::vector<Move> moves = movesOf(position);
    if (moves.empty()) return std::nullopt;
    if (moves.size() == 1) return moves.front().tile;

    const std::size_t moveCount = moves.size();
    const std::size_t workCount =
        moveCount * static_cast<std::size_t>(std::max(1, options.playoutsPerMove));
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(options.seconds));
    std::atomic<std::size_t> nextWork{0};
    std::vector<std::atomic<long long>> totals(moveCount);
    std::vector<std::atomic<int>> counts(moveCount);

    const auto work = [&] {
        Position start = position;
        clearMarks(start);
        for (;;) {
            const std::size_t item = nextWork.fetch_add(1);
            if (item >= workCount) return;
            if (item >= moveCount && std::chrono::steady_clock::now() >= deadline) return;
            const std::size_t index = item % moveCount;
            SolverRandom random(playoutSeed(options.seed, item));
            GuessedDraws draws(random);
            Position next = start;
            playMove(next, moves[index].tile, rules, draws);
            totals[index] += playOut(next, rules, random, options.playoutMoves);
            ++counts[index];
        }
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned threadCount =
        options.threads > 0 ? static_cast<unsigned>(options.threads) : cores;
    std::vector<std::thread> threads;
    for (unsigned i = 1; i < threadCount; ++i) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();

    std::size_t best = 0;
    double bestMean = -1;
    for (std::size_t i = 0; i < moveCount; ++i) {
        if (counts[i] == 0) continue;
        const double mean = static_cast<double>(totals[i]) / counts[i];
        if (mean > bestMean) {
            bestMean = mean;
            best = i;
        }
    }
    return moves[best].tile;
}

}  // namespace game
