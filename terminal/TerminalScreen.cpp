// Draws the board with ANSI colours and turns keys into the game's events.
#include "terminal/TerminalScreen.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <sstream>

#include "game/Identity.h"
#include "game/NumberFormat.h"
#include "game/RulesText.h"

namespace terminal {

namespace {

termios g_savedMode;
bool g_rawMode = false;

constexpr const char* ScreenEnter = "\x1b[?1049h\x1b[?25l";
constexpr const char* ScreenLeave = "\x1b[0m\x1b[?25h\x1b[?1049l";

void restoreTerminal() {
    if (!g_rawMode) return;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_savedMode);
    const ssize_t ignored = write(STDOUT_FILENO, ScreenLeave, sizeof(ScreenLeave) - 1);
    (void)ignored;
    g_rawMode = false;
}

// A terminating signal must not leave the player's terminal in raw mode.
void onTerminate(int signal) {
    restoreTerminal();
    _exit(128 + signal);
}

// Shapes differ in their symbol as well as their colour.
struct TileLook {
    const char* symbol;
    int background;  // ANSI 256-colour index
};

constexpr TileLook Looks[] = {
    {" ", 0},   {"●", 160}, {"■", 28}, {"▲", 25}, {"◆", 136}, {"★", 90},  {"♥", 30},
    {"♣", 130}, {"♠", 240}, {"✚", 54}, {"▼", 94}, {"✱", 231}, {"◉", 196},
};

std::string withLineBreaks(const std::string& text) {
    std::string shown;
    for (const char c : text) shown += c == '\r' ? std::string("\r\n ") : std::string(1, c);
    return shown;
}

}  // namespace

TerminalScreen::TerminalScreen(game::Game& game, TextWindow& window, CommandRunner& commands)
    : m_game(game), m_window(window), m_commands(commands) {
    tcgetattr(STDIN_FILENO, &g_savedMode);
    termios raw = g_savedMode;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
    g_rawMode = true;
    std::signal(SIGTERM, onTerminate);
    std::signal(SIGHUP, onTerminate);
    std::fputs(ScreenEnter, stdout);
    m_window.setPresenter(this);
}

TerminalScreen::~TerminalScreen() {
    m_window.setPresenter(nullptr);
    std::fflush(stdout);
    restoreTerminal();
}

void TerminalScreen::redraw() {
    std::string out = "\x1b[H\x1b[2J";
    out += " \x1b[1m" + std::string(game::AppTitle) + " - v" + std::string(game::VersionText) +
           "\x1b[0m\r\n\r\n";
    for (int row = 0; row < game::Rows; ++row) {
        out += " ";
        for (int column = 0; column < game::Columns; ++column) {
            const int tile = game::cellIndex(column, row);
            const TileLook& look = Looks[m_game.code(tile)];
            const bool cursor = column == m_column && row == m_row;
            const bool marked = m_game.marked(tile);
            if (m_game.code(tile) == game::Empty) {
                out += "\x1b[0m";
            } else {
                out += "\x1b[48;5;" + std::to_string(look.background) + "m\x1b[38;5;" +
                       (look.background == 231 ? "16" : "231") + "m";
            }
            if (marked) out += "\x1b[1;4m";
            out += cursor ? "[" : " ";
            out += look.symbol;
            out += cursor ? "]" : " ";
            out += "\x1b[0m";
        }
        out += "\r\n";
    }
    const auto count = [](long long value) { return game::formatCount(value, ","); };
    out += "\r\n Shapes " + std::to_string(m_game.level()) + "   Left " +
           count(m_game.shapesRemaining()) + "   Play " + count(m_game.playPoints()) + "   Score " +
           count(m_game.totalScore()) + "   Best " + count(m_game.highScore()) +
           (m_game.practice() ? "   PRACTICE" : "") + (m_game.gameOver() ? "   GAME OVER" : "") +
           "\r\n\r\n";
    out +=
        " \x1b[2marrows move   space/enter remove   n new deal   3-9, 0 shapes (0 = 10)\r\n"
        "   u undo   U redo   r rules   : command   q quit\x1b[0m\r\n";
    if (!m_notice.empty()) out += "\r\n " + m_notice + "\r\n";
    if (!m_panel.empty()) out += "\r\n " + m_panel + "\r\n";
    std::fputs(out.c_str(), stdout);
    std::fflush(stdout);
}

TerminalScreen::Input TerminalScreen::readKey(int timeoutMilliseconds) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, timeoutMilliseconds) <= 0) return {};
    char c = 0;
    if (read(STDIN_FILENO, &c, 1) != 1) return {Key::Other, 'q'};
    if (c == '\x1b') {
        char sequence[2] = {0, 0};
        pollfd more{STDIN_FILENO, POLLIN, 0};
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
    if (c == ' ' || c == '\r' || c == '\n') return {Key::Select, c};
    return {Key::Other, c};
}

void TerminalScreen::hoverCursor() { m_game.hoverTile(game::cellIndex(m_column, m_row)); }

void TerminalScreen::moveCursor(int columns, int rows) {
    m_column = (m_column + columns + game::Columns) % game::Columns;
    m_row = (m_row + rows + game::Rows) % game::Rows;
    hoverCursor();
}

void TerminalScreen::showPanel(const std::string& text, const std::string& footer) {
    m_panel = withLineBreaks(text) + "\r\n\r\n \x1b[2m" + footer + "\x1b[0m";
    redraw();
}

void TerminalScreen::showMessage(const std::string& text) {
    showPanel(text, "press any key");
    while (readKey(-1).key == Key::None) {
    }
    m_panel.clear();
    redraw();
}

bool TerminalScreen::askYesNo(const std::string& text) {
    showPanel(text, "y = Yes, n or Enter = No");
    bool yes = false;
    for (;;) {
        const Input input = readKey(-1);
        if (input.character == 'y' || input.character == 'Y') {
            yes = true;
            break;
        }
        if (input.key == Key::Select || input.character == 'n' || input.character == 'N' ||
            input.character == '\x1b' || input.character == 'q') {
            break;
        }
    }
    m_panel.clear();
    redraw();
    return yes;
}

void TerminalScreen::notice(const std::string& text) { m_notice = text; }

std::string TerminalScreen::promptLine(const std::string& prompt) {
    std::string line;
    for (;;) {
        m_panel = prompt + line + "_";
        redraw();
        const Input input = readKey(-1);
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
    } else if (c == 'u') {
        m_game.undo();
    } else if (c == 'U') {
        m_game.redo();
    } else if (c == 'r' || c == 'R' || c == '?') {
        showMessage(game::rulesText(game::AppTitle) + "\r\r" + std::string(game::WildRule) + "\r" +
                    std::string(game::BombRule));
    } else if (c == ':') {
        std::ostringstream output;
        CommandRunner runner(m_game, m_window, output);
        const CommandOutcome outcome = runner.run(promptLine(":"));
        if (outcome.quit) quit = true;
        if (!outcome.error.empty()) m_notice = "error: " + outcome.error;
        std::string shown = output.str();
        for (char& ch : shown) {
            if (ch == '\n') ch = '\r';
        }
        if (!shown.empty()) showMessage(shown);
    }
}

int TerminalScreen::play() {
    hoverCursor();
    bool quit = false;
    while (!quit) {
        redraw();
        const bool blinking = m_window.blinkTimerRunning();
        const Input input = readKey(blinking ? 100 : -1);
        m_notice.clear();
        switch (input.key) {
            case Key::None:
                if (blinking) m_game.blinkTick();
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
                m_game.clickTile(game::cellIndex(m_column, m_row));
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
