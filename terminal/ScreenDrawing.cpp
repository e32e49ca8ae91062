// Draws the terminal screen: the board in the terminal's style, the panels under it and the
// pages of the rules.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "game/Board.h"
#include "game/Identity.h"
#include "game/NumberFormat.h"
#include "terminal/TerminalRules.h"
#include "terminal/TerminalScreen.h"
#include "terminal/TextLayout.h"

namespace terminal {

namespace {

// Shapes differ in their symbol as well as their colour, so the board reads without colour.
struct TileLook {
    const char* symbol;
    int background;  // ANSI 256-colour index
};

constexpr TileLook Looks[] = {
    {" ", 0},   {"●", 160}, {"■", 28}, {"▲", 25}, {"◆", 136}, {"★", 90},  {"♥", 30},
    {"♣", 130}, {"♠", 240}, {"✚", 54}, {"▼", 94}, {"✱", 231}, {"◉", 196},
};
static_assert(std::size(Looks) == game::Bomb + 1, "one look for each tile code");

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

constexpr const char* ClearScreen = "\x1b[H\x1b[2J";
constexpr const char* Reset = "\x1b[0m";

}  // namespace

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
    const char* left = cursor ? "[" : marked && !m_style.attributes ? "(" : " ";
    const char* right = cursor ? "]" : marked && !m_style.attributes ? ")" : " ";
    const std::string text = std::string(left) + look.symbol + right;
    if (!m_style.attributes) return text;
    std::string out;
    if (m_style.colour && code != game::Empty) {
        out += "\x1b[48;5;" + std::to_string(look.background) + "m\x1b[38;5;" +
               (look.background == 231 ? "16" : "231") + "m";
    }
    if (marked) out += "\x1b[1;7m";
    return out + text + Reset;
}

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
    if (m_game.dealNumber() > 0) counters.push_back("Deal " + std::to_string(m_game.dealNumber()));
    if (m_game.practice()) counters.emplace_back("PRACTICE");
    if (m_game.gameOver()) counters.emplace_back("GAME OVER");
    for (const auto& line : fitParts(counters, width - 1, 3)) lines.push_back(indented(line));
    return lines;
}

void TerminalScreen::drawPage(const std::vector<std::string>& lines) {
    std::string out = ClearScreen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += "\r\n";
        out += lines[i];
    }
    std::fputs(out.c_str(), stdout);
    std::fflush(stdout);
}

void TerminalScreen::redraw() {
    const TerminalSize size = TerminalMode::size();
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
        below.emplace_back();
        for (const auto& line : wrapText(text, size.columns - 1)) {
            below.push_back(indented(attributes ? styled(attributes, line) : line));
        }
    };
    if (!m_notice.empty()) addWrapped(m_notice, nullptr);
    if (!m_panel.empty()) addWrapped(m_panel, nullptr);
    if (!m_panelFooter.empty()) addWrapped(m_panelFooter, "2");
    const std::vector<std::string> keys =
        fitParts({"arrows move", "space/enter remove", "n new deal", "3-9, 0 shapes (0 = 10)",
                  "h hint", "d demo", "u undo", "U redo", "r rules", ": command", "q quit"},
                 size.columns - 1, 3);
    if (lines.size() + below.size() > static_cast<std::size_t>(size.rows)) {
        // A panel that does not fit under the board gets the screen to itself.
        below.erase(below.begin());
        drawPage(below);
        return;
    }
    if (lines.size() + below.size() + 1 + keys.size() <= static_cast<std::size_t>(size.rows)) {
        lines.emplace_back();
        for (const auto& line : keys) lines.push_back(indented(styled("2", line)));
    }
    lines.insert(lines.end(), below.begin(), below.end());
    drawPage(lines);
}

// The rules from line `first` on, as many lines as fit the terminal, and a footer that says how
// to go on.
TerminalScreen::RulesPage TerminalScreen::drawRulesPage(std::size_t first) {
    const TerminalSize size = TerminalMode::size();
    const std::vector<std::string> text = wrapText(
        terminalRulesText(Looks[game::Wild].symbol, Looks[game::Bomb].symbol), size.columns - 1);
    const std::size_t pageRows = static_cast<std::size_t>(std::max(size.rows - 2, 1));
    if (first >= text.size()) return {0, true};
    std::vector<std::string> page;
    for (std::size_t i = first; i < text.size() && i < first + pageRows; ++i) {
        page.push_back(indented(text[i]));
    }
    const bool last = first + pageRows >= text.size();
    page.emplace_back();
    page.push_back(indented(
        styled("2", last ? "press any key for the board" : "any key: more, q: back to the board")));
    drawPage(page);
    return {pageRows, last};
}

}  // namespace terminal
