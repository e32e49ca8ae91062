// Reads the player's keys and turns them into the game's events: the pointer, moves, the
// number of shapes, undo and redo, the rules, one command after ':', answers to messages.
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "game/Board.h"
#include "game/Solver.h"
#include "terminal/TerminalScreen.h"

namespace terminal {

// Turns bytes from standard input into keys, and keys into calls on the game and its window. play
// is the main loop: it redraws, waits in readKey and hands other characters to handleCharacter,
// which may run a loop of its own in showRules, promptLine or playDemo before play goes on. Text
// for the player is kept in m_notice, m_panel and m_panelFooter, so a method sets these first and
// redraw shows them. The pointer is m_column and m_row, and the game learns where it rests through
// hoverCursor.
TerminalScreen::TerminalScreen(game::Game& game, TextWindow& window, CommandRunner& commands)
    : m_game(game), m_window(window), m_commands(commands), m_style(screenStyleOfThisTerminal()) {
    m_window.setPresenter(this);
}

TerminalScreen::~TerminalScreen() {
    // The window must let go of this presenter before the object is gone, or it would keep a
    // pointer to a destroyed screen.
    m_window.setPresenter(nullptr);
    std::fflush(stdout);
}

// Gives Key::None when the time runs out, and also when a signal interrupts poll, so None can come
// back even with a timeout of -1 and callers have to allow for it.
TerminalScreen::Input TerminalScreen::readKey(int timeoutMilliseconds) {
    pollfd input[2] = {{STDIN_FILENO, POLLIN, 0}, {m_mode.resizeSignal(), POLLIN, 0}};
    if (poll(input, 2, timeoutMilliseconds) <= 0) return {};
    if (input[1].revents & POLLIN) {
        m_mode.drainResizes();
        return {Key::Resize, 0};
    }
    char c = 0;
    if (read(STDIN_FILENO, &c, 1) != 1) return {Key::EndOfInput, 0};
    // Raw mode delivers Ctrl-D as a plain byte, so it is turned into the end of input here.
    if (c == '\x04') return {Key::EndOfInput, c};
    if (c == '\x1b') {
        char sequence[2] = {0, 0};
        pollfd more{STDIN_FILENO, POLLIN, 0};
        // Esc alone and an arrow key start with the same byte. An arrow sends ESC [ and a letter
        // in one go, so 30 ms of silence after the first byte means Esc alone.
        if (poll(&more, 1, 30) > 0 && read(STDIN_FILENO, &sequence[0], 1) == 1 &&
            read(STDIN_FILENO, &sequence[1], 1) == 1 && sequence[0] == '[') {
            switch (sequence[1]) {
                case 'A':
                    return {Key::Up, 0};
                case 'B':
                    return {Key::Down, 0};
                case 'C':
                    return {Key::Right, 0};
                case 'D':
                    return {Key::Left, 0};
                default:
                    break;
            }
        }
        return {Key::Other, '\x1b'};
    }
    // The character travels with Select so that promptLine can add a space to the line yet finish
    // on Enter.
    if (c == ' ' || c == '\r' || c == '\n') return {Key::Select, c};
    return {Key::Other, c};
}

TerminalScreen::Input TerminalScreen::waitForKey() {
    for (;;) {
        const Input input = readKey(-1);
        if (input.key == Key::Resize) {
            redraw();
        } else if (input.key != Key::None) {
            return input;
        }
    }
}

void TerminalScreen::hoverCursor() { m_game.hoverTile(game::cellIndex(m_column, m_row)); }

void TerminalScreen::moveCursor(int columns, int rows) {
    // Columns is added first because % keeps the sign of a negative number in C++: from column 0 a
    // step of -1 gives Columns - 1, the far edge.
    m_column = (m_column + columns + game::Columns) % game::Columns;
    m_row = (m_row + rows + game::Rows) % game::Rows;
    hoverCursor();
}

void TerminalScreen::showPanel(const std::string& text, const std::string& footer) {
    m_panel = text;
    m_panelFooter = footer;
    redraw();
}

void TerminalScreen::showMessage(const std::string& text) {
    showPanel(text, "press any key");
    waitForKey();
    m_panel.clear();
    m_panelFooter.clear();
    redraw();
}

bool TerminalScreen::askYesNo(const std::string& text) {
    showPanel(text, "y = Yes, n or Enter = No");
    bool yes = false;
    for (;;) {
        const Input input = waitForKey();
        if (input.character == 'y' || input.character == 'Y') {
            yes = true;
            break;
        }
        // The end of input counts as No; if it were ignored, the loop would spin, since the next
        // read would report the end again at once.
        if (input.key == Key::Select || input.key == Key::EndOfInput || input.character == 'n' ||
            input.character == 'N' || input.character == '\x1b' || input.character == 'q') {
            break;
        }
    }
    m_panel.clear();
    m_panelFooter.clear();
    redraw();
    return yes;
}

void TerminalScreen::notice(const std::string& text) { m_notice = text; }

// The rules on pages of their own, a screenful at a time; any key goes on, and the board comes
// back after the last page (or at once with q).
void TerminalScreen::showRules() {
    for (std::size_t first = 0;;) {
        const RulesPage page = drawRulesPage(first);
        if (page.rows == 0) break;
        const Input input = readKey(-1);
        // A resize leaves first as it is, so the same place in the text is drawn again.
        if (input.key == Key::Resize || input.key == Key::None) continue;
        if (page.last || input.character == 'q' || input.character == '\x1b' ||
            input.key == Key::EndOfInput) {
            break;
        }
        first += page.rows;
    }
    redraw();
}

std::string TerminalScreen::promptLine(const std::string& prompt) {
    std::string line;
    for (;;) {
        m_panel = prompt + line + "_";
        redraw();
        // This loop redraws on each pass, so it needs no waitForKey: a resize or None carries
        // character 0, which matches nothing below.
        const Input input = readKey(-1);
        if (input.key == Key::EndOfInput) {
            line.clear();
            break;
        }
        if (input.character == '\r' || input.character == '\n') break;
        if (input.character == '\x1b') {
            line.clear();
            break;
        }
        if (input.character == 127 || input.character == '\b') {
            if (!line.empty()) line.pop_back();
        } else if (input.character >= ' ' && input.character < 127) {
            line += input.character;
        }
    }
    m_panel.clear();
    return line;
}

void TerminalScreen::handleCharacter(char c, bool& quit) {
    if (c == 'q' || c == 'Q' || c == 3) {
        quit = true;
    } else if (c == 'n' || c == 'N') {
        m_game.resetClicked();
        hoverCursor();
    } else if (c >= '3' && c <= '9') {
        m_game.levelClicked(c - '0');
        hoverCursor();
    } else if (c == '0') {
        m_game.levelClicked(10);
        hoverCursor();
    } else if (c == 'b') {
        m_game.hoverBackground();
    } else if (c == 'h' || c == 'H') {
        // The cursor goes to the hinted group, which the hint marks as a hover would.
        if (const auto tile = game::bestMove(m_game.position(), m_game.rules())) {
            m_column = game::columnOf(*tile);
            m_row = game::rowOf(*tile);
            m_game.showHint(*tile);
        } else {
            m_notice = "no move left";
        }
    } else if (c == 'd' || c == 'D') {
        playDemo();
    } else if (c == 'u') {
        m_game.undo();
    } else if (c == 'U') {
        m_game.redo();
    } else if (c == 'r' || c == 'R' || c == '?') {
        showRules();
    } else if (c == ':') {
        std::ostringstream output;
        // This runner writes into output, so what the command prints can be shown as a message
        // instead of landing in the middle of the drawn board.
        CommandRunner runner(m_game, m_window, output);
        const CommandOutcome outcome = runner.run(promptLine(":"));
        if (outcome.quit) quit = true;
        if (!outcome.error.empty()) {
            m_notice = "error: " + outcome.error;
            m_errors = true;  // the exit status tells of it, as it does for a script
        }
        std::string shown = output.str();
        for (char& ch : shown) {
            if (ch == '\n') ch = '\r';
        }
        if (!shown.empty()) showMessage(shown);
    }
}

// The demo plays until any key (which goes no further) or the game's end, then deals afresh.
void TerminalScreen::playDemo() {
    m_notice = "demo: any key ends it";
    for (;;) {
        redraw();
        // The pause comes before the move, so the board can be seen as the last move left it; None
        // means the time passed without a key.
        if (readKey(AutoPlayPauseMilliseconds).key != Key::None) break;
        const auto tile = demoMove(m_game);
        if (!tile) {
            // With no move left, the final board stays in view until a key is pressed.
            waitForKey();
            break;
        }
        m_column = game::columnOf(*tile);
        m_row = game::rowOf(*tile);
        playDemoMove(m_game, m_window, *tile);
    }
    m_notice.clear();
    m_game.resetClicked();
    hoverCursor();
}

int TerminalScreen::play() {
    hoverCursor();
    bool quit = false;
    while (!quit) {
        redraw();
        const bool blinking = m_window.blinkTimerRunning();
        const Input input = readKey(blinking ? 100 : -1);
        // Cleared before the switch, not after it, so that a notice set by handleCharacter is
        // still there for the next redraw.
        if (input.key != Key::Resize) m_notice.clear();
        switch (input.key) {
            case Key::None:
                // None may also follow an interrupted wait while nothing blinks, and then no tick
                // is due.
                if (blinking) m_game.blinkTick();
                break;
            case Key::Resize:
                break;
            case Key::EndOfInput:
                quit = true;
                break;
            case Key::Up:
                moveCursor(0, -1);
                break;
            case Key::Down:
                moveCursor(0, 1);
                break;
            case Key::Left:
                moveCursor(-1, 0);
                break;
            case Key::Right:
                moveCursor(1, 0);
                break;
            case Key::Select:
                m_window.showMove(m_game, m_game.clickTile(game::cellIndex(m_column, m_row)));
                hoverCursor();  // the pointer rests over whatever fell into its place
                break;
            case Key::Other:
                handleCharacter(input.character, quit);
                break;
        }
    }
    return m_errors ? 1 : 0;
}

}  // namespace terminal
