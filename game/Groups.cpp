// Finding and marking the group under the pointer.
#include "game/Game.h"

namespace game {

void Game::hoverTile(int tile) {
    if (!m_marks[tile]) {
        m_marking = true;
        m_groupStart = tile;
        m_markCount = markGroup(tile);
        m_marking = false;
    }
    if (m_codes[tile] == Bomb) {
        m_bombSlot = tile;
        if (!m_blinkRunning) {
            m_blinkRunning = true;
            m_services.startBlinkTimer();
        }
    }
}

void Game::hoverBackground() { clearMarks(); }

void Game::clearMarks() {
    if (m_busy) return;  // the marks of a move under way outlive its pauses
    if (m_markCount > 0) {
        for (int tile = 0; tile < CellCount; ++tile) setMark(tile, false);
    }
    m_markCount = 0;
    m_groupShape = 0;
}

namespace {

struct Neighbours {
    int cells[4];
    int count = 0;
};

// Left, right, above, below, as far as the grid reaches; diagonal cells are no neighbours.
Neighbours neighboursOf(int tile) {
    const int column = columnOf(tile);
    const int row = rowOf(tile);
    Neighbours found;
    if (column > 0) found.cells[found.count++] = cellIndex(column - 1, row);
    if (column < Columns - 1) found.cells[found.count++] = cellIndex(column + 1, row);
    if (row > 0) found.cells[found.count++] = cellIndex(column, row - 1);
    if (row < Rows - 1) found.cells[found.count++] = cellIndex(column, row + 1);
    return found;
}

}  // namespace

int Game::markGroup(int tile) {
    if (!m_marks[tile]) clearMarks();
    return searchGroup(tile);
}

// The test of the game-over check, which asks it of every tile after every move: the first
// qualifying neighbour is enough, in the search's order (left, right, above, below).
bool Game::hasPartner(int tile) {
    if (!m_marks[tile]) clearMarks();
    const int code = m_codes[tile];
    if (code == Empty || code == Bomb) return false;
    if (m_groupShape == 0) m_groupShape = code;  // as the search would: the state shows it
    const auto partner = [this](int next) {
        const int nextCode = m_codes[next];
        return (nextCode == Wild || nextCode == m_groupShape) && !m_marks[next];
    };
    const int column = columnOf(tile);
    const int row = rowOf(tile);
    return (column > 0 && partner(tile - Rows)) || (column < Columns - 1 && partner(tile + Rows)) ||
           (row > 0 && partner(tile - 1)) || (row < Rows - 1 && partner(tile + 1));
}

// Depth-first search from `tile`; the marks are the visited set, and the group's shape is that of
// the tile where the search started. A wild tile qualifies for any group. A neighbour is judged
// when the loop reaches it, so one marked by a deeper call meanwhile is passed over. Returns the
// tiles this call marked.
int Game::searchGroup(int tile) {
    const int code = m_codes[tile];
    if (code == Empty || code == Bomb) return 0;
    if (m_groupShape == 0) m_groupShape = code;

    int sum = 0;
    const Neighbours neighbours = neighboursOf(tile);
    for (int i = 0; i < neighbours.count; ++i) {
        const int next = neighbours.cells[i];
        const int nextCode = m_codes[next];
        if ((nextCode != Wild && nextCode != m_groupShape) || m_marks[next]) continue;
        if (!m_marks[tile]) {
            setMark(tile, true);
            ++sum;
        }
        setMark(next, true);
        sum += 1 + searchGroup(next);
    }
    return sum;
}

}  // namespace game
