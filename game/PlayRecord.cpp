// Writing and reading the moves of a game as a short text.
#include "game/PlayRecord.h"

#include "game/Board.h"

namespace game {

// Turns a tile index into two letters and a whole record back into steps; the parser gives either
// a complete list of steps or nothing.
std::string playStepText(int tile) {
    if (tile < 0 || tile >= CellCount) return {};
    return {static_cast<char>('A' + columnOf(tile)), static_cast<char>('a' + rowOf(tile))};
}

std::optional<std::vector<PlayStep>> parsePlayRecord(std::string_view text) {
    std::vector<PlayStep> steps;
    // "-" gives an empty list, a valid game without moves, while empty text is an error.
    if (text == NoPlay) return steps;
    if (text.empty()) return std::nullopt;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == BombShapeChosen) {
            steps.push_back({-1});
            continue;
        }
        const int column = text[at] - 'A';
        // The length test comes before the read of the row letter below.
        if (column < 0 || column >= Columns || at + 1 >= text.size()) return std::nullopt;
        const int row = text[++at] - 'a';
        if (row < 0 || row >= Rows) return std::nullopt;
        steps.push_back({cellIndex(column, row)});
    }
    return steps;
}

}  // namespace game
