// Reads board files and writes the state of a game in the same row format.
#include "game/PositionText.h"

#include <sstream>

#include "game/Words.h"

namespace game {

namespace {

// Parses board text line by line into a start position, and prints a running game's state with the
// same tile characters. The parser's course depends on the count of board rows read so far: header
// lines are recognised only while it is zero, and the text is complete only when it reaches Rows.
// The first bad line ends the parse with its number and a message. codeOf and codeCharacter mirror
// each other, so printed board rows can be read back.
constexpr int MaxReserve = 1000;

// Gives -1 for an unknown character, which the parser detects as a negative value, so no tile code
// may be negative.
int codeOf(char c) {
    if (c == '.') return Empty;
    if (c >= '1' && c <= '9') return c - '0';
    if (c == '0') return LastShape;
    if (c == 'W') return Wild;
    if (c == 'B') return Bomb;
    return -1;
}

}  // namespace

char codeCharacter(int code) {
    if (code == Empty) return '.';
    if (code >= 1 && code <= 9) return static_cast<char>('0' + code);
    if (code == LastShape) return '0';
    if (code == Wild) return 'W';
    if (code == Bomb) return 'B';
    return '?';
}

std::variant<StartPosition, PositionError> parsePosition(std::string_view text, int level) {
    StartPosition position;
    position.level = level;
    int row = 0;
    int lineNumber = 0;
    std::size_t at = 0;
    // The end position is included, so text ending in a newline yields one more, empty line:
    // "ab\n" takes two passes, at 0 and at 3, and then at = 4 stops the loop.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto words = splitWords(line);
        // The test for no words must come first, since front() needs a non-empty line. '#' counts
        // only as the very first character.
        if (words.empty() || line.front() == '#') continue;
        const auto fail = [&](std::string message) {
            return PositionError{lineNumber, std::move(message)};
        };
        // After the first board row a header word is read as a board row and fails there. A
        // repeated header replaces the earlier one.
        if (row == 0 && words[0] == "level") {
            if (words.size() != 2 ||
                !parseWholeNumber(words[1], MinLevel, MaxLevel, position.level)) {
                return fail("level wants one number from 3 to 10");
            }
        } else if (row == 0 && words[0] == "order") {
            ShapeOrder order{};
            std::array<bool, 10> seen{};
            bool ok = words.size() == 11;
            for (std::size_t i = 1; ok && i < words.size(); ++i) {
                // The range check must precede the lookup in `seen`, which has ten entries. Ten
                // different numbers from 0 to 9 make a full permutation.
                ok = parseWholeNumber(words[i], 0, 9, order[i - 1]) && !seen[order[i - 1]];
                if (ok) seen[order[i - 1]] = true;
            }
            if (!ok) return fail("order wants the ten numbers 0 to 9, each once");
            position.shapeOrder = order;
        } else if (row == 0 && words[0] == "reserves") {
            bool ok = words.size() == Columns + 1;
            for (std::size_t i = 1; ok && i < words.size(); ++i) {
                ok = parseWholeNumber(words[i], 0, MaxReserve, position.reserves[i - 1]);
            }
            if (!ok) return fail("reserves wants 18 numbers from 0 to 1000");
        } else {
            // Checked before any cell is written, because a row index of Rows would lie outside
            // the board.
            if (row == Rows) return fail("more than 11 board rows");
            if (words.size() != 1 || words[0].size() != Columns) {
                return fail("a board row has 18 characters without blanks");
            }
            for (int column = 0; column < Columns; ++column) {
                const int code = codeOf(words[0][column]);
                if (code < 0) {
                    return fail(std::string("unknown tile '") + words[0][column] +
                                "' (use . 0-9 W B)");
                }
                position.codes[cellIndex(column, row)] = code;
            }
            ++row;
        }
    }
    // Too few rows are noticed only at the end, so the error names the last line read.
    if (row != Rows) return PositionError{lineNumber, "the board needs 11 rows"};
    return position;
}

// Prints cells row by row although tile indexes run down each column, hence cellIndex for every
// cell.
std::string formatState(const Game& game) {
    std::ostringstream out;
    out << "board\n";
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            out << codeCharacter(game.code(cellIndex(column, row)));
        }
        out << '\n';
    }
    out << "marks\n";
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            out << (game.marked(cellIndex(column, row)) ? '*' : '.');
        }
        out << '\n';
    }
    out << "reserves";
    for (int column = 0; column < Columns; ++column) out << ' ' << game.columnReserve(column);
    out << "\ncounters left=" << game.shapesRemaining() << " play=" << game.playPoints()
        << " score=" << game.totalScore() << " best=" << game.highScore() << '\n';
    out << "flags over=" << (game.gameOver() ? 1 : 0) << " markcount=" << game.markCount()
        << " groupshape=" << game.groupShape() << " bombshape=" << game.bombShape()
        << " bombslot=" << game.bombSlot() << '\n';
    out << "end\n";
    return out.str();
}

}  // namespace game
