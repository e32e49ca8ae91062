// Plays numbered deals 1 to N at 3, 5 and 10 shapes with three players (random moves, the largest
// group first, the hint) on the same refills, and prints their scores and the time per hint.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/SilentWindow.h"
#include "game/Solver.h"

namespace {

// The defaults apply to each option that is not named on the command line.
struct Options {
    int deals = 1000;
    std::vector<int> levels{3, 5, 10};
    game::HintOptions hint;
};

Options parse(int argc, char** argv) {
    Options options;
    // Arguments are read in pairs of name and value, hence the step of 2 and the check that i + 1
    // is still in range.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--deals") {
            // atoi gives 0 for text that is not a number. The lower bound of 1 keeps at least one
            // deal, and with it the division by the number of deals in the table.
            options.deals = std::max(1, std::atoi(value.c_str()));
        } else if (name == "--seconds") {
            options.hint.seconds = std::atof(value.c_str());
        } else if (name == "--playouts") {
            options.hint.playoutsPerMove = std::max(1, std::atoi(value.c_str()));
        } else if (name == "--levels") {
            // A given list replaces the default levels and does not add to them.
            options.levels.clear();
            for (std::size_t at = 0; at < value.size();) {
                // atoi stops at the comma, so the rest of the string needs no cutting. For
                // "3,5,10" the reads start at 0, 2 and 4 and give 3, 5 and 10; finding no further
                // comma then ends the loop.
                options.levels.push_back(std::atoi(value.c_str() + at));
                const std::size_t comma = value.find(',', at);
                at = comma == std::string::npos ? value.size() : comma + 1;
            }
        } else {
            std::fprintf(stderr, "unknown option %s\n", name.c_str());
            std::exit(2);
        }
    }
    return options;
}

// One player's results at one level, with a score for each deal.
struct Tally {
    std::vector<int> scores;
    int cleared = 0;
    void add(const game::Position& end) {
        scores.push_back(end.totalScore);
        if (end.shapesRemaining == 0) ++cleared;
    }
    double mean() const {
        double sum = 0;
        for (const int score : scores) sum += score;
        return scores.empty() ? 0 : sum / static_cast<double>(scores.size());
    }
    double median() const {
        // Sorts a copy, so the scores keep the order of the deals.
        std::vector<int> sorted = scores;
        std::sort(sorted.begin(), sorted.end());
        if (sorted.empty()) return 0;
        const std::size_t mid = sorted.size() / 2;
        // An even count averages the middle two: 10 and 15 give 12.5. Dividing by 2.0 keeps the
        // half.
        return sorted.size() % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2.0;
    }
};

// Plays the dealt game to its end, every player on the game's own refills.
game::Position playGame(game::Game& dealt, const std::function<int(const game::Position&)>& pick) {
    // Moves are played on this copy, so the next player can be given the same game and begin from
    // the same dealt position.
    game::Position position = dealt.position();
    while (!position.gameOver) {
        const int tile = pick(position);
        // A negative tile is a player's way of saying that it has no move, and it ends the game
        // early.
        if (tile < 0) break;
        game::playMove(position, tile, dealt.rules(), dealt.draws());
    }
    return position;
}

// Takes the value at the rounded-down rank, without averaging. With 1000 values and a share of
// 0.95, 0.95 * 999 = 949.05 picks index 949. The vector is passed by value because it is sorted
// here.
double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    std::printf("deals 1 to %d; hint: %d playouts a move at most, %.3f s at most\n", options.deals,
                options.hint.playoutsPerMove, options.hint.seconds);
    std::printf("%-7s %-14s %10s %10s %9s %12s %12s\n", "shapes", "player", "mean", "median",
                "cleared", "hint median", "hint p95");
    for (const int level : options.levels) {
        // Fresh for each level, so the rows of one level hold nothing from another.
        Tally random, largest, hint;
        std::vector<double> hintSeconds;
        for (int deal = 1; deal <= options.deals; ++deal) {
            game::SilentWindow window;
            game::Game game(window);
            game.setLevel(level);
            game.dealNumbered(deal);
            // Seeded with the deal number, so the random player makes the same guesses for a deal
            // on each run, whatever other deals are played.
            game::SolverRandom guesses(static_cast<std::uint64_t>(deal));
            random.add(playGame(
                game, [&](const game::Position& p) { return game::randomMove(p, guesses); }));
            largest.add(playGame(game, game::largestGroupMove));
            // A copy, so that each deal can have its own seed while the options from the command
            // line stay unchanged.
            game::HintOptions hintOptions = options.hint;
            hintOptions.seed = static_cast<std::uint64_t>(deal);
            hint.add(playGame(game, [&](const game::Position& p) {
                // Only bestMove lies between the two clock readings; playing the move is not
                // timed. One time is added per hint, so the percentiles run over all hints of a
                // level and not over games.
                const auto start = std::chrono::steady_clock::now();
                const auto move = game::bestMove(p, game.rules(), hintOptions);
                hintSeconds.push_back(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                        .count());
                // With no move to suggest, -1 makes playGame stop.
                return move.value_or(-1);
            }));
        }
        const auto row = [&](const char* name, const Tally& tally, const std::string& times) {
            // The share cleared is taken of all deals: 25 out of 1000 prints as 2.5%. The two
            // players without a hint pass an empty text for the times.
            std::printf("%-7d %-14s %10.1f %10.1f %8.1f%% %s\n", level, name, tally.mean(),
                        tally.median(), 100.0 * tally.cleared / static_cast<double>(options.deals),
                        times.c_str());
        };
        row("random", random, "");
        row("largest-group", largest, "");
        char times[64];
        std::snprintf(times, sizeof times, "%9.1f ms %9.1f ms", 1000 * percentile(hintSeconds, 0.5),
                      1000 * percentile(hintSeconds, 0.95));
        row("hint", hint, times);
        // Above 1 the hint scores better on average than taking the largest group. A mean of zero
        // would leave nothing to divide by, so 0.00 is printed then.
        std::printf("%-7d hint mean / largest-group mean: %.2f\n", level,
                    largest.mean() > 0 ? hint.mean() / largest.mean() : 0.0);
        // Shows each level as soon as it is done, even when the output goes to a file or a pipe.
        std::fflush(stdout);
    }
    return 0;
}
