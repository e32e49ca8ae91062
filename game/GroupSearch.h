// The group search behind the hover and the solver, kept inline: the solver runs it from every
// tile of every position it plays through.
#pragma once

#include <array>

#include "game/Board.h"

namespace game {

// From `tile`, marks in `marks` the unmarked tiles of its group (tiles of `shape`, which a 0 takes
// from `tile`, and wild tiles) and returns how many it marked; 0 for a tile without a partner,
// the bomb or an empty cell. The marks are the visited set; the start is marked with its first
// partner. `marked`, when given, receives the marked tiles in the order they were marked; they
// are also the queue of the tiles whose neighbours are still to be looked at, so the search keeps
// no other list and never recurses.
inline int searchGroup(const Codes& codes, std::array<bool, CellCount>& marks, int& shape, int tile,
                       int* marked = nullptr) {
    const int code = codes[tile];
    if (code == Empty || code == Bomb) return 0;
    if (shape == 0) shape = code;
    const int groupShape = shape;
    std::array<int, CellCount> ownQueue;  // when the caller keeps no list of its own
    int* const queue = marked != nullptr ? marked : ownQueue.data();
    int count = 0;
    // Left, right, above, below, as far as the grid reaches; a wild tile joins any group.
    const auto reachFrom = [&](int from, auto&& reached) {
        const int column = columnOf(from);
        const int row = rowOf(from);
        const int neighbours[4] = {column > 0 ? from - Rows : -1,
                                   column < Columns - 1 ? from + Rows : -1, row > 0 ? from - 1 : -1,
                                   row < Rows - 1 ? from + 1 : -1};
        for (const int next : neighbours) {
            if (next < 0 || marks[next]) continue;
            const int nextCode = codes[next];
            if (nextCode != groupShape && nextCode != Wild) continue;
            reached();
            marks[next] = true;
            queue[count++] = next;
        }
    };
    reachFrom(tile, [&] {
        if (!marks[tile]) {
            marks[tile] = true;
            queue[count++] = tile;
        }
    });
    for (int at = 0; at < count; ++at) reachFrom(queue[at], [] {});
    return count;
}

}  // namespace game
