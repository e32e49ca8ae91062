// Finding and marking the group under the pointer.
#include "game/Game.h"
#include "game/GroupSearch.h"
#include "game/Rules.h"

namespace game {

void clearMarks(Position& position) {
    if (position.markCount > 0) position.marks.fill(false);
    position.markCount = 0;
    position.groupShape = 0;
}

int markGroup(Position& position, int tile) {
    if (!position.marks[tile]) clearMarks(position);
    return searchGroup(position.codes, position.marks, position.groupShape, tile);
}

// The test of the game-over check, which asks it of every tile after every move: the first
// qualifying neighbour is enough, in the search's order (left, right, above, below).
bool hasPartner(Position& position, int tile) {
    if (!position.marks[tile]) clearMarks(position);
    const int code = position.codes[tile];
    if (code == Empty || code == Bomb) return false;
    if (position.groupShape == 0) position.groupShape = code;  // as the search would
    const auto partner = [&position](int next) {
        const int nextCode = position.codes[next];
        return (nextCode == Wild || nextCode == position.groupShape) && !position.marks[next];
    };
    const int column = columnOf(tile);
    const int row = rowOf(tile);
    return (column > 0 && partner(tile - Rows)) || (column < Columns - 1 && partner(tile + Rows)) ||
           (row > 0 && partner(tile - 1)) || (row < Rows - 1 && partner(tile + 1));
}

void Game::hoverTile(int tile) {
    if (!m_position.marks[tile]) {
        const auto before = m_position.marks;
        m_groupStart = tile;
        m_position.markCount = game::markGroup(m_position, tile);
        showMarksOf(before);
    }
    if (m_position.codes[tile] == Bomb) {
        m_position.bombSlot = tile;
        if (!m_blinkRunning) {
            m_blinkRunning = true;
            m_services.startBlinkTimer();
        }
    }
}

void Game::hoverBackground() { clearMarks(); }

void Game::clearMarks() {
    const auto before = m_position.marks;
    game::clearMarks(m_position);
    showMarksOf(before);
}

int Game::markGroup(int tile) {
    const auto before = m_position.marks;
    const int marked = game::markGroup(m_position, tile);
    showMarksOf(before);
    return marked;
}

bool Game::hasPartner(int tile) {
    const auto before = m_position.marks;
    const bool found = game::hasPartner(m_position, tile);
    showMarksOf(before);
    return found;
}

// The view shows the marks that changed since `before`.
void Game::showMarksOf(const std::array<bool, CellCount>& before) {
    if (before == m_position.marks) return;
    for (int tile = 0; tile < CellCount; ++tile) {
        if (before[tile] != m_position.marks[tile]) m_view.showMark(tile, m_position.marks[tile]);
    }
}

}  // namespace game
