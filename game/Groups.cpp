// Finding and marking the group under the pointer.
#include "game/Game.h"

namespace game {

void Game::hoverTile(int tile) {
    if (!m_marks[tile]) {
        m_marking = true;
        m_markCount = markGroup(tile, false);
        m_marking = false;
    }
    if (m_codes[tile] == Bomb) {
        m_bombSlot = tile;
        if (!m_blinkRunning) {
            m_blinkRunning = true;
            m_window.startBlinkTimer();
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

// Depth-first search from `tile`; the marks are the visited set. Neighbours are looked at left,
// right, above, below; a wild tile qualifies for any group. Returns the tiles this call marked.
int Game::markGroup(int tile, bool testOnly) {
    if (!m_marks[tile]) clearMarks();
    const int code = m_codes[tile];
    if (code == Empty || code == Bomb) return 0;
    if (m_groupShape == 0) m_groupShape = code;

    const int column = columnOf(tile);
    const int row = rowOf(tile);
    const struct {
        int column;
        int row;
    } neighbours[] = {{column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}};

    int sum = 0;
    for (const auto& neighbour : neighbours) {
        if (neighbour.column < 0 || neighbour.column >= Columns || neighbour.row < 0 ||
            neighbour.row >= Rows) {
            continue;
        }
        const int next = cellIndex(neighbour.column, neighbour.row);
        const int nextCode = m_codes[next];
        if ((nextCode != Wild && nextCode != m_groupShape) || m_marks[next]) continue;
        if (testOnly) return 1;
        if (!m_marks[tile]) {
            setMark(tile, true);
            ++sum;
        }
        setMark(next, true);
        sum += 1 + markGroup(next, false);
    }
    return sum;
}

}  // namespace game
