// Parses and carries out one command line against the game.
#include "terminal/Commands.h"

#include <ostream>
#include <vector>

#include "game/PositionText.h"
#include "game/Replay.h"
#include "game/ScoreTable.h"
#include "game/Solver.h"
#include "game/Words.h"

namespace terminal {

// Turns one line of text into calls on the game and the window, and reports the result as a
// CommandOutcome. A line is split into words, the first picks the branch, and the arguments are
// checked before the game is touched, so a refused command changes nothing. The demo and the
// replay switch the game to watching before their first move and drop the messages from each
// move's steps before the window shows them. The runner keeps references to the game, window and
// stream, which must outlive it.
CommandRunner::CommandRunner(game::Game& game, TextWindow& window, std::ostream& out)
    : m_game(game), m_window(window), m_out(out) {}

CommandOutcome CommandRunner::run(std::string_view line) {
    const auto args = game::splitWords(line);
    if (args.empty() || args[0].front() == '#') return {};
    const std::string_view name = args[0];
    // The command's name is itself a word, so "hover 3 4" has three words for two arguments.
    const auto wantArguments = [&](std::size_t count) { return args.size() == count + 1; };

    // The tile of "hover C R" and "click C R".
    int column = 0, row = 0;
    // The count is tested first, so the later words are read only when they exist. Column and row
    // may be used only after this returns true.
    const auto tileArguments = [&]() {
        return wantArguments(2) && game::parseWholeNumber(args[1], 0, game::Columns - 1, column) &&
               game::parseWholeNumber(args[2], 0, game::Rows - 1, row);
    };

    if (name == "deal" && wantArguments(0)) {
        m_game.resetClicked();
    } else if (name == "deal") {
        // A bare "deal" was taken by the branch above, so what arrives here has at least one
        // argument; "deal 5 6" fails on the count.
        int number = 0;
        if (!wantArguments(1) ||
            !game::parseWholeNumber(args[1], game::FirstDealNumber, game::LastDealNumber, number)) {
            return {false, "deal wants no number or one from 1 to 2147483647"};
        }
        m_game.dealNumbered(number);
    } else if (name == "level") {
        int level = 0;
        if (!wantArguments(1) ||
            !game::parseWholeNumber(args[1], game::MinLevel, game::MaxLevel, level)) {
            return {false, "level wants one number from 3 to 10"};
        }
        m_game.levelClicked(level);
    } else if (name == "hover" || name == "click") {
        if (!tileArguments()) {
            return {false, std::string(name) + " wants a column 0 to 17 and a row 0 to 10"};
        }
        const int tile = game::cellIndex(column, row);
        if (name == "hover") {
            m_game.hoverTile(tile);
        } else {
            m_window.showMove(m_game, m_game.clickTile(tile));
        }
    } else if (name == "background" && wantArguments(0)) {
        m_game.hoverBackground();
    } else if (name == "tick" && wantArguments(0)) {
        // A tick while the blink timer is stopped is accepted and does nothing, so a script need
        // not know whether anything is blinking.
        if (m_window.blinkTimerRunning()) m_game.blinkTick();
    } else if (name == "answer") {
        if (!wantArguments(1) || (args[1] != "yes" && args[1] != "no")) {
            return {false, "answer wants yes or no"};
        }
        m_window.queueAnswer(args[1] == "yes");
    } else if (name == "hint" && wantArguments(0)) {
        const auto tile = game::bestMove(m_game.position(), m_game.rules(), m_hintSearch);
        if (!tile) {
            m_out << "hint: none\n";
        } else {
            m_out << "hint: " << game::columnOf(*tile) << ' ' << game::rowOf(*tile) << '\n';
            m_game.showHint(*tile);
        }
    } else if (name == "demo" && wantArguments(0)) {
        m_game.watchOnly();
        // Each move is chosen from the position the last one left. The loop ends when the game is
        // over or the solver finds no move.
        while (const auto tile = demoMove(m_game, m_hintSearch)) {
            m_out << "hint: " << game::columnOf(*tile) << ' ' << game::rowOf(*tile) << '\n';
            playDemoMove(m_game, m_window, *tile);
        }
    } else if (name == "replay") {
        int rank = 0;
        if (!wantArguments(1) || !game::parseWholeNumber(args[1], 1, game::ScoreTableSize, rank)) {
            return {false, "replay wants a rank from 1 to 10"};
        }
        return replay(rank);
    } else if (name == "undo" && wantArguments(0)) {
        m_game.undo();
    } else if (name == "redo" && wantArguments(0)) {
        m_game.redo();
    } else if (name == "state" && wantArguments(0)) {
        m_out << game::formatState(m_game);
    } else if (name == "quit" && wantArguments(0)) {
        return {true, ""};
    } else {
        // Commands that take no arguments also end here when given some: "undo 2" is reported as
        // unknown, while "level" or "answer" explain what they want.
        return {false, "unknown command '" + std::string(line) + "'"};
    }
    return {};
}

std::optional<int> demoMove(const game::Game& game, const game::HintOptions& search) {
    if (game.gameOver()) return std::nullopt;
    return game::bestMove(game.position(), game.rules(), search);
}

void playDemoMove(game::Game& game, TextWindow& window, int tile) {
    game.watchOnly();
    game.showHint(tile);
    game::MoveSteps shown = game.clickTile(tile);
    // The messages must go before showMove sees the steps, or the window would get them too.
    game::dropMessages(shown);
    window.showMove(game, shown);
}

// The entry is checked where no one sees it first; then its game is played here as a watched
// game, which stores nothing and whose end tells nothing.
CommandOutcome CommandRunner::replay(int rank) {
    const int level = m_game.level();
    const auto table = game::readScoreTable(m_window, level);
    // run() has already limited the rank to 1 up to the table's full size, but the stored table
    // may be shorter: with 4 entries, rank 5 is refused here.
    if (rank > static_cast<int>(table.size())) {
        return {false,
                "no entry " + std::to_string(rank) + " for " + std::to_string(level) + " shapes"};
    }
    const game::ScoreEntry& entry = table[static_cast<std::size_t>(rank - 1)];
    // Checked before the new deal, so an entry that does not hold up leaves the player's current
    // game in place.
    const auto steps = game::checkReplay(level, entry);
    if (!steps) return {false, std::string(game::ReplayMismatchText)};
    m_game.dealNumbered(entry.deal);
    // Set after the deal and before the first replayed move, so that the whole replay runs as a
    // watched game.
    m_game.watchOnly();
    game::replayGame(m_game, *steps, [this](game::MoveSteps& shown) {
        game::dropMessages(shown);
        m_window.showMove(m_game, shown);
    });
    m_out << "replay: " << entry.score << '\n';
    return {};
}

}  // namespace terminal
