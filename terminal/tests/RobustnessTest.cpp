// Any text as a board file or as commands gives an error or a game, never a crash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>

#include "game/PositionText.h"
#include "terminal/Commands.h"

namespace terminal {
namespace {

// Drives the position parser, the game and the command runner with random characters for 2000
// rounds. One generator with a fixed seed makes each board and each random command line, and the
// window gets the same seed, so a failing round can be repeated.
std::string randomText(std::mt19937& random, const std::string& alphabet, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) {
        text +=
            alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    }
    return text;
}

TEST(Robustness, RandomBoardsAndCommandsNeverCrash) {
    const unsigned seed = 20261230;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::ostringstream out;
    auto settings = platform::settings::SettingsStore::inFile(
        std::filesystem::path(std::getenv("HOME")) / "robust.conf", "Zelvo");
    TextWindow window(settings, out, seed);
    game::Game game(window);
    CommandRunner commands(game, window, out);
    window.setVisible(true);
    game.deal();

    const std::string boardAlphabet = "..........1234567890WB \n#-levorderes\t\r";
    const std::string commandAlphabet =
        "hover click level tick answer yes no state deal 0123456789-";
    for (int round = 0; round < 2000; ++round) {
        // Every other board is well formed, with any tiles anywhere (holes, several bombs).
        std::string board = randomText(random, boardAlphabet, 240);
        if (round % 2 == 0) {
            board =
                "reserves " + std::to_string(round % 7) + " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 3\n";
            for (int row = 0; row < game::Rows; ++row) {
                board += randomText(random, "...1234567890WB", game::Columns) + "\n";
            }
        }
        // The second argument runs from 3 to 10: round 7 gives 10 and round 8 gives 3 again.
        const auto parsed = game::parsePosition(board, 3 + round % 8);
        // A refused board leaves the game of an earlier round in place, so the commands below
        // still have one to act on.
        if (const auto* position = std::get_if<game::StartPosition>(&parsed)) {
            game.loadPosition(*position);
        }
        for (int line = 0; line < 5; ++line) {
            const CommandOutcome outcome = commands.run(randomText(random, commandAlphabet, 12));
            ASSERT_FALSE(outcome.quit && !outcome.error.empty());
        }
        // Random letters seldom spell a whole command, so one valid hover and click follow. 18 and
        // 11 share no factor, so 198 rounds visit each cell once; round 20 takes column 2, row 9.
        commands.run("hover " + std::to_string(round % 18) + " " + std::to_string(round % 11));
        commands.run("click " + std::to_string(round % 18) + " " + std::to_string(round % 11));
        out.str("");
    }
}

}  // namespace
}  // namespace terminal
