// The game tests' boards: small boards given from the bottom up, and the check of a packed board.
#pragma once

#include <initializer_list>
#include <string>

#include "game/Game.h"

namespace game::testing {

// `rowsFromBottom` are the lowest rows, bottom row first; each is padded to 18 columns with '.'.
inline std::string bottomRows(std::initializer_list<std::string> rowsFromBottom,
                              const std::string& header = "") {
    std::string rows[11];
    int row = 10;
    for (const auto& given : rowsFromBottom) {
        rows[row--] = given + std::string(18 - given.size(), '.');
    }
    std::string text = header;
    for (int r = 0; r < 11; ++r) {
        text += (rows[r].empty() ? std::string(18, '.') : rows[r]) + "\n";
    }
    return text;
}

// What a board must keep after every move: no hole below a tile, no reserve in a column that is
// not full, no empty column left of a column with tiles, and ShapesRemaining counting the tiles
// on the board and in the reserves. "" when all of that holds, otherwise the first fault found.
inline std::string brokenInvariant(const Game& game) {
    int tiles = 0;
    bool emptyColumnSeen = false;
    for (int column = 0; column < Columns; ++column) {
        bool tileSeen = false;  // going down from the top row
        for (int row = 0; row < Rows; ++row) {
            if (game.code(cellIndex(column, row)) != Empty) {
                ++tiles;
                tileSeen = true;
                continue;
            }
            if (tileSeen) {
                return "a hole below a tile in column " + std::to_string(column);
            }
            if (game.columnReserve(column) != 0) {
                return "a reserve beside a hole in column " + std::to_string(column);
            }
        }
        if (emptyColumnSeen && tileSeen) {
            return "a gap left of column " + std::to_string(column);
        }
        emptyColumnSeen = emptyColumnSeen || !tileSeen;
        tiles += game.columnReserve(column);
    }
    if (game.shapesRemaining() != tiles) {
        return "ShapesRemaining " + std::to_string(game.shapesRemaining()) + " for " +
               std::to_string(tiles) + " tiles";
    }
    return "";
}

}  // namespace game::testing
