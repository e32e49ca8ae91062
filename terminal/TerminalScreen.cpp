// Draws the board in the terminal's style and turns keys into the game's events.
#include "terminal/TerminalScreen.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "game/Identity.h"
#include "game/NumberFormat.h"
#include "game/Solver.h"
#include "terminal/TerminalRules.h"
#include "terminal/TextLayout.h"

namespace terminal {

namespace {

// Shapes differ in their symbol as well as their colour, so the board reads without colour.
struct TileLook {
    // Has to fill exactly one column on the screen, because tileText puts one character on each
    // side and the board counts three columns a tile.
    const char* symbol;
    int background;  // ANSI 256-colour index
};

// Indexed by the tile's code, so the order matters and a code must lie between 0 and 12. Code 1 is
// the disc on background 160; entry 0 is a blank.
constexpr TileLook Looks[] = {
    {" ", 0},   {"●", 160}, {"■", 28}, {"▲", 25}, {"◆", 136}, {"★", 90},  {"♥", 30},
    {"♣", 130}, {"♠", 240}, {"✚", 54}, {"▼", 94}, {"✱", 231}, {"◉", 196},
};
// These two are positions in Looks, from which showRules takes the symbols it prints; they have to
// move with the entries if the table changes.
constexpr int WildCode = 11;
constexpr int BombCode = 12;

// One space, three columns a tile.
constexpr int BoardWidth = 1 + 3 * game::Columns;
// The title, a blank line, the rows, a blank line and at least one line of counters.
constexpr int BoardHeight = 2 + game::Rows + 2;

// Every line of the screen starts one column in.
std::string indented(const std::string& text) {
    std::string line = " ";
    line += text;
    return line;
}

// Homes the cursor, then clears. The clearing sequence leaves the cursor where it is, so without
// the first part a page would start wherever the last one ended.
constexpr const char* ClearScreen = "\x1b[H\x1b[2J";
constexpr const char* Reset = "\x1b[0m";

}  // namespace

// The screen keeps references, so the game, the window and the commands must outlive it. m_mode is
// built before the body runs, so the terminal is already in raw mode on the alternate screen when
// the window learns of its presenter.
TerminalScreen::TerminalScreen(game::Game& game, TextWindow& window, CommandRunner& commands)
    : m_game(game), m_window(window), m_commands(commands), m_style(screenStyleOfThisTerminal()) {
    m_window.setPresenter(this);
}

TerminalScreen::~TerminalScreen() {
    m_window.setPresenter(nullptr);
    // m_mode is destroyed after this body and leaves the alternate screen with direct writes. Text
    // still buffered in stdout has to go out first, or it would appear on the player's normal
    // screen.
    std::fflush(stdout);
}

// attributes is the number part of the escape sequence: "1" gives ESC[1m, the text, then ESC[0m.
// As the reset ends every attribute, styled text should not be put inside other styled text.
std::string TerminalScreen::styled(const char* attributes, const std::string& text) const {
    if (!m_style.attributes) return text;
    return std::string("\x1b[") + attributes + "m" + text + Reset;
}

// The pointer is a pair of brackets. The marked group is in reverse video, and where the
// terminal has no attributes, between parentheses.
std::string TerminalScreen::tileText(int column, int row) const {
    const int tile = game::cellIndex(column, row);
    const int code = m_game.code(tile);
    const TileLook& look = Looks[code];
    const bool cursor = column == m_column && row == m_row;
    const bool marked = m_game.marked(tile);
    // The pointer's brackets win over the parentheses, so each tile stays three columns wide
    // whatever its state.
    const char* left = cursor ? "[" : marked && !m_style.attributes ? "(" : " ";
    const char* right = cursor ? "]" : marked && !m_style.attributes ? ")" : " ";
    const std::string text = std::string(left) + look.symbol + right;
    if (!m_style.attributes) return text;
    std::string out;
    // Empty cells get no colour, so gaps show the terminal's own background.
    if (m_style.colour && code != game::Empty) {
        // The symbol is light (231) on the dark backgrounds and dark (16) where the background is
        // itself 231: code 2 gives 28 with 231, code 11 gives 231 with 16.
        out += "\x1b[48;5;" + std::to_string(look.background) + "m\x1b[38;5;" +
               (look.background == 231 ? "16" : "231") + "m";
    }
    // Added after the colours, so that reverse video swaps the pair just chosen and the marked
    // group keeps its own colour in the symbol.
    if (marked) out += "\x1b[1;7m";
    return out + text + Reset;
}

// width affects the counters alone; the rows of tiles have a fixed width, which redraw checks
// before it calls this.
std::vector<std::string> TerminalScreen::boardLines(int width) const {
    std::vector<std::string> lines;
    lines.push_back(indented(
        styled("1", std::string(game::AppTitle) + " - v" + std::string(game::VersionText))));
    lines.emplace_back();
    for (int row = 0; row < game::Rows; ++row) {
        std::string line = " ";
        for (int column = 0; column < game::Columns; ++column) line += tileText(column, row);
        lines.push_back(std::move(line));
    }
    lines.emplace_back();
    const auto count = [](long long value) { return game::formatCount(value, ","); };
    std::vector<std::string> counters = {
        "Shapes " + std::to_string(m_game.level()), "Left " + count(m_game.shapesRemaining()),
        "Play " + count(m_game.playPoints()), "Score " + count(m_game.totalScore()),
        "Best " + count(m_game.highScore())};
    // The deal number, PRACTICE and GAME OVER appear only when they apply, so the counters may
    // need more lines at some times than at others.
    if (m_game.dealNumber() > 0) counters.push_back("Deal " + std::to_string(m_game.dealNumber()));
    if (m_game.practice()) counters.emplace_back("PRACTICE");
    if (m_game.gameOver()) counters.emplace_back("GAME OVER");
    // One column is kept back because indented puts a space before the line.
    for (const auto& line : fitParts(counters, width - 1, 3)) lines.push_back(indented(line));
    return lines;
}

// The page is built as one string and written in one go, so clearing and drawing follow each other
// closely and the board flickers less.
void TerminalScreen::drawPage(const std::vector<std::string>& lines) {
    std::string out = ClearScreen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Line breaks go between lines and not after the last: on a full screen a final one would
        // scroll the title away.
        if (i > 0) out += "\r\n";
        out += lines[i];
    }
    std::fputs(out.c_str(), stdout);
    // The page ends without a line break and the program then waits for a key, so without the
    // flush the picture could stay in the buffer.
    std::fflush(stdout);
}

void TerminalScreen::redraw() {
    // The size is asked for on each redraw and not stored, so after a resize a plain redraw is
    // enough.
    const TerminalSize size = TerminalMode::size();
    // On a terminal this small the message replaces everything, the notice and the panel included.
    if (size.columns < BoardWidth || size.rows < BoardHeight) {
        drawPage(wrapText("The terminal is " + std::to_string(size.columns) + " x " +
                              std::to_string(size.rows) + ", too small: the board needs " +
                              std::to_string(BoardWidth) + " x " + std::to_string(BoardHeight) +
                              ". Make the terminal larger, or press q to quit.",
                          size.columns));
        return;
    }
    std::vector<std::string> lines = boardLines(size.columns);
    std::vector<std::string> below;
    const auto addWrapped = [&](const std::string& text, const char* attributes) {
        // Each block starts with a blank line that sets it apart from what stands above it.
        below.emplace_back();
        for (const auto& line : wrapText(text, size.columns - 1)) {
            // The style goes on after wrapping, so escape sequences take no part in the line
            // lengths and each line ends with its own reset.
            below.push_back(indented(attributes ? styled(attributes, line) : line));
        }
    };
    if (!m_notice.empty()) addWrapped(m_notice, nullptr);
    if (!m_panel.empty()) addWrapped(m_panel, nullptr);
    if (!m_panelFooter.empty()) addWrapped(m_panelFooter, "2");
    const std::vector<std::string> keys =
        fitParts({"arrows move", "space/enter remove", "n new deal", "3-9, 0 shapes (0 = 10)",
                  "h hint", "u undo", "U redo", "r rules", ": command", "q quit"},
                 size.columns - 1, 3);
    if (lines.size() + below.size() > static_cast<std::size_t>(size.rows)) {
        // A panel that does not fit under the board gets the screen to itself.
        below.erase(below.begin());
        drawPage(below);
        return;
    }
    // The key help is the first thing to give way. The 1 is the blank line above it: with 15 board
    // lines, nothing below and 2 lines of keys, it shows from 18 rows up.
    if (lines.size() + below.size() + 1 + keys.size() <= static_cast<std::size_t>(size.rows)) {
        lines.emplace_back();
        for (const auto& line : keys) lines.push_back(indented(styled("2", line)));
    }
    lines.insert(lines.end(), below.begin(), below.end());
    drawPage(lines);
}

TerminalScreen::Input TerminalScreen::readKey(int timeoutMilliseconds) {
    // If the pipe could not be made, resizeSignal is -1; poll skips negative descriptors, so keys
    // still work and resizes go unnoticed.
    pollfd input[2] = {{STDIN_FILENO, POLLIN, 0}, {m_mode.resizeSignal(), POLLIN, 0}};
    if (poll(input, 2, timeoutMilliseconds) <= 0) return {};
    if (input[1].revents & POLLIN) {
        // Emptying the pipe turns a burst of resizes into one Resize and keeps the next poll from
        // returning at once for the same one.
        m_mode.drainResizes();
        return {Key::Resize, 0};
    }
    char c = 0;
    // The end of the input and a failed read are treated alike, since neither can bring more keys.
    if (read(STDIN_FILENO, &c, 1) != 1) return {Key::EndOfInput, 0};
    if (c == '\x04') return {Key::EndOfInput, c};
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
        // Esc alone and sequences other than the four arrows both arrive as Esc, which questions
        // and prompts take as a refusal.
        return {Key::Other, '\x1b'};
    }
    if (c == ' ' || c == '\r' || c == '\n') return {Key::Select, c};
    return {Key::Other, c};
}

// Never returns Resize or None, so callers see only real keys or the end of the input.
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
    // The key that closes the message is dropped and does not act on the game.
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
        // Space is a Select too and so means No; keys not named here leave the question open.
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

// The rules on a page of their own, wrapped to the terminal's width and shown a screenful at a
// time; any key goes on, and the board comes back after the last page (or at once with q).
void TerminalScreen::showRules() {
    for (std::size_t first = 0;;) {
        const TerminalSize size = TerminalMode::size();
        std::vector<std::string> text = wrapText(
            terminalRulesText(Looks[WildCode].symbol, Looks[BombCode].symbol), size.columns - 1);
        // Two rows are kept for the blank line and the footer. At least one line is shown even on
        // a tiny terminal, since a page of 0 lines would never move forward. With 24 rows and 50
        // lines, pages start at 0, 22 and 44.
        const std::size_t pageRows = static_cast<std::size_t>(std::max(size.rows - 2, 1));
        // The text is wrapped anew on each pass, so a wider window may leave fewer lines than
        // first; the rules then end here.
        if (first >= text.size()) break;
        std::vector<std::string> page;
        for (std::size_t i = first; i < text.size() && i < first + pageRows; ++i) {
            page.push_back(indented(text[i]));
        }
        const bool last = first + pageRows >= text.size();
        page.emplace_back();
        page.push_back(indented(styled(
            "2", last ? "press any key for the board" : "any key: more, q: back to the board")));
        drawPage(page);
        const Input input = readKey(-1);
        if (input.key == Key::Resize || input.key == Key::None) continue;
        if (last || input.character == 'q' || input.character == '\x1b' ||
            input.key == Key::EndOfInput) {
            break;
        }
        first += pageRows;
    }
    redraw();
}

std::string TerminalScreen::promptLine(const std::string& prompt) {
    std::string line;
    for (;;) {
        m_panel = prompt + line + "_";
        redraw();
        const Input input = readKey(-1);
        // The typed text is thrown away, so a half-written command is not run when the input ends.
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
    // No redraw here: the caller decides what to show next.
    m_panel.clear();
    return line;
}

void TerminalScreen::handleCharacter(char c, bool& quit) {
    // Raw mode turns off the terminal's signal keys, so Ctrl-C comes in as character 3 and quits
    // the normal way.
    if (c == 'q' || c == 'Q' || c == 3) {
        quit = true;
    } else if (c == 'n' || c == 'N') {
        m_game.resetClicked();
        hoverCursor();
    } else if (c >= '3' && c <= '9') {
        // The digit itself is the number of shapes: '7' - '0' is 7. Ten has no digit of its own,
        // so 0 stands for it.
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
    } else if (c == 'u') {
        m_game.undo();
    } else if (c == 'U') {
        m_game.redo();
    } else if (c == 'r' || c == 'R' || c == '?') {
        showRules();
    } else if (c == ':') {
        std::ostringstream output;
        CommandRunner runner(m_game, m_window, output);
        // A cancelled prompt hands run an empty string.
        const CommandOutcome outcome = runner.run(promptLine(":"));
        if (outcome.quit) quit = true;
        if (!outcome.error.empty()) m_notice = "error: " + outcome.error;
        std::string shown = output.str();
        for (char& ch : shown) {
            // The message is wrapped by the same function as the rules, whose text marks its line
            // ends with carriage returns.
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
        // While something blinks, the wait ends after 100 ms so that play can tick; otherwise it
        // sleeps until a key or a signal arrives.
        const Input input = readKey(blinking ? 100 : -1);
        if (input.key != Key::Resize) m_notice.clear();
        switch (input.key) {
            case Key::None:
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
