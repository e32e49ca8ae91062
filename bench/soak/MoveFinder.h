// Picking the next move of a soak run: a tile whose group the rules would remove.
#pragma once

#include <random>

#include "game/Board.h"
#include "game/Game.h"

namespace soak {

// True when the tile of a shape touches another of its shape or a wild tile: a group of two
// or more. Read from the codes alone, so that looking leaves the game's marks as they are.
inline bool startsAGroup(const game::Game& game, int tile) {
    const int code = game.code(tile);
    if (code == game::Empty || code == game::Bomb || code == game::Wild) {
        return false;
    }
    const int column = tile / game::Rows;
    const int row = tile % game::Rows;
    const int neighbours[][2] = {
        {column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}};
    for (const auto& [c, r] : neighbours) {
        if (c < 0 || c >= game::Columns || r < 0 || r >= game::Rows) {
            continue;
        }
        const int next = game.code(game::cellIndex(c, r));
        if (next == code || next == game::Wild) {
            return true;
        }
    }
    return false;
}

// A random tile that starts a group of two or more, or the bomb; -1 when none is left.
inline int findMove(const game::Game& game, std::mt19937& random) {
    const int start = static_cast<int>(random() % game::CellCount);
    for (int i = 0; i < game::CellCount; ++i) {
        const int tile = (start + i) % game::CellCount;
        if (game.code(tile) == game::Bomb || startsAGroup(game, tile)) {
            return tile;
        }
    }
    return -1;
}

}  // namespace soak
