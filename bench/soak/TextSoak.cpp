// zelvo-soak-text: zelvo-text's rules, text window and command language playing many moves,
// with level changes, reporting its memory and descriptors. Usage: zelvo-soak-text [MOVES]
// (100000 unless given).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <random>
#include <streambuf>
#include <string>

#include "bench/soak/MoveFinder.h"
#include "bench/soak/ProcessFigures.h"
#include "game/Board.h"
#include "game/Game.h"
#include "platform/settings/SettingsStore.h"
#include "terminal/Commands.h"
#include "terminal/TextWindow.h"

namespace {

// Output that goes nowhere: 100,000 moves of sound and setting lines would only fill memory.
class Discard : public std::streambuf {
protected:
    // No buffer is set, so each character written ends up here. Returning it, and not end-of-file,
    // reports success and keeps the stream in a good state.
    int overflow(int c) override { return c; }
};

// Tiles are numbered down the columns, so division gives the column and the remainder the row, as
// in startsAGroup. If Rows were 10, tile 23 would become "2 3".
std::string place(int tile) {
    return std::to_string(tile / game::Rows) + " " + std::to_string(tile % game::Rows);
}

}  // namespace

int main(int argc, char** argv) {
    // atol gives 0 for text that is not a number; the move loop is then skipped and only the
    // figures are printed.
    const long wanted = argc > 1 ? std::atol(argv[1]) : 100000;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const std::filesystem::path settings =
        std::filesystem::path(cache != nullptr ? cache : "/tmp") / "zelvo-soak-text.conf";
    // Settings left by an earlier run would otherwise carry over into this one.
    std::filesystem::remove(settings);
    long moves = 0;
    long errors = 0;
    int deals = 0;
    {
        // The inner block destroys the window, the game and the store before the settings file is
        // removed below.
        Discard discard;
        std::ostream out(&discard);
        auto store = platform::settings::SettingsStore::inFile(settings, "Zelvo");
        terminal::TextWindow window(store, out, 20261230);
        game::Game game(window);
        terminal::CommandRunner commands(game, window, out);
        game.setLoading(true);
        game.setLevel(5);
        game.deal();
        game.setLoading(false);
        window.setVisible(true);
        // A fixed seed makes findMove start its searches from the same sequence of tiles on each
        // run.
        std::mt19937 random(20261230);
        const soak::ProcessFigures start = soak::processFigures();
        // Starts as a copy of the first figures, so a run of fewer than 1000 moves reports its
        // growth since the start.
        soak::ProcessFigures afterFirstThousand = start;
        soak::printFigures("text start", 0, start);
        while (moves < wanted) {
            const int tile = soak::findMove(game, random);
            // A new deal does not count as a move; only clicks bring the loop nearer to its end.
            if (tile < 0 || game.gameOver()) {
                ++deals;
                // Every ninth deal changes the level, and the steps run through 3 to 10: deal 9
                // gives 3 + 1 % 8 = 4, deal 63 gives 10, and deal 72 gives 3 + 8 % 8 = 3 again.
                const std::string command =
                    deals % 9 == 0 ? "level " + std::to_string(3 + deals / 9 % 8) : "deal";
                // An empty error text means that the command succeeded. Failures are counted and
                // reported at the end, and do not stop the run.
                errors += commands.run(command).error.empty() ? 0 : 1;
                continue;
            }
            // As a player does it: the pointer first, which marks the group, then the click.
            errors += commands.run("hover " + place(tile)).error.empty() ? 0 : 1;
            errors += commands.run("click " + place(tile)).error.empty() ? 0 : 1;
            ++moves;
            if (moves == 1000) {
                afterFirstThousand = soak::processFigures();
                soak::printFigures("text after 1000 moves", moves, afterFirstThousand);
            }
        }
        // Taken while the game and window still exist, as the start figures were, so the two can
        // be compared.
        const soak::ProcessFigures end = soak::processFigures();
        soak::printFigures("text end", moves, end);
        std::printf(
            "text deals %d, command errors %ld; resident growth after the first 1000 "
            "moves %.1f %%; descriptors %+ld\n",
            deals, errors, soak::growthPercent(afterFirstThousand, end),
            end.openDescriptors - start.openDescriptors);
        soak::printNewDescriptors(start, end);
    }
    std::filesystem::remove(settings);
    return 0;
}
