// One move: removal of the marked tiles, gravity, refill from the reserves and column close-up.
#include <cmath>

#include "game/Game.h"
#include "game/PlayRecord.h"
#include "game/SoundEvents.h"

namespace game {

namespace {
constexpr double BlastPause = 0.1;
constexpr double ColumnPause = 0.01;
constexpr double AnimationStepWait = 0.01;
}  // namespace

void Game::clickTile(int tile) {
    if (m_marking || m_gameOver) return;
    stopBlink();
    // The position before the move, kept only if the move removes a tile.
    m_undo.push_back(snapshot());
    m_view.enableInput(false);
    m_busy = true;

    const bool isBlast = m_codes[tile] == Bomb;
    if (isBlast) {
        blast(tile);
        m_services.pause(BlastPause);
    }
    const int removed = removeMarkedTiles(isBlast);
    if (removed > 0) {
        m_redo.clear();
        ++m_moves;
        m_playRecord += playStepText(isBlast ? tile : m_groupStart);
    } else {
        m_undo.pop_back();
    }
    if (isBlast) m_services.pause(BlastPause);
    m_services.doEvents();

    for (int column = 0; column < Columns; ++column) {
        dropColumn(column);
        if (isBlast) m_services.pause(ColumnPause);
        refillColumn(column, isBlast);
    }

    m_busy = false;
    m_playPoints = 0;
    if (removed > 0 && !isBlast) {
        m_playPoints = (removed - 1) * (removed - 1);
        m_totalScore += m_playPoints;
    }
    showScores();
    shiftColumns();
    m_services.doEvents();
    checkGameOver();
    m_view.enableInput(true);
}

int Game::removeMarkedTiles(bool isBlast) {
    int removed = 0;
    for (int tile = 0; tile < CellCount; ++tile) {
        if (!m_marks[tile]) continue;
        if (++removed == 1) m_services.playSound(isBlast ? sounds::Explosion : sounds::MoveShapes);
        m_codes[tile] = Empty;
        m_view.showBlank(tile);
        setMark(tile, false);
        --m_shapesRemaining;
    }
    return removed;
}

// Packs one column to the bottom in one pass; the tiles keep their order.
void Game::dropColumn(int column) {
    int hole = Rows - 1;
    while (hole >= 0 && m_codes[cellIndex(column, hole)] != Empty) --hole;
    if (hole < 0) return;
    for (int row = hole - 1; row >= 0; --row) {
        const int from = cellIndex(column, row);
        if (m_codes[from] == Empty) continue;
        fallTile(from, cellIndex(column, hole));
        --hole;
    }
}

void Game::fallTile(int from, int to) {
    const int code = m_codes[from];
    m_codes[from] = Empty;
    if (m_animationSpeed == 0) {
        m_view.movePicture(from, to);
        m_codes[to] = code;
        return;
    }
    // The falling image runs down in whole-twip steps of 9, 6 or 3 pixels.
    const int step =
        static_cast<int>(std::lround((4 - m_animationSpeed) * 3.0 * m_view.twipsPerPixelY()));
    const int destination = m_view.tileTop(to);
    m_view.animationTake(from, to);
    for (int top = m_view.tileTop(from); top + step <= destination; top += step) {
        m_view.animationSetTop(top + step);
        m_services.doEvents();
        m_services.sleep(AnimationStepWait);
    }
    m_view.animationDrop(to);
    m_codes[to] = code;
}

// New tiles stack from the lowest empty cell at the top upwards; a blast never refills its shape.
void Game::refillColumn(int column, bool isBlast) {
    if (m_reserves[column] <= 0) return;
    int empty = 0;
    while (empty < Rows && m_codes[cellIndex(column, empty)] == Empty) ++empty;
    while (m_reserves[column] > 0 && empty > 0) {
        int shape = drawShape();
        while (isBlast && shape == m_bombShape) shape = drawShape();
        --empty;
        const int tile = cellIndex(column, empty);
        m_view.showPicture(tile, pictureOf(shape));
        m_codes[tile] = shape;
        --m_reserves[column];
    }
}

void Game::shiftColumns() {
    closeUpColumns();
    applyClearedBonus();
}

// Each empty column takes the nearest filled column to its right, with its reserve.
void Game::closeUpColumns() {
    m_view.holdRepaint(true);
    for (int column = 0; column < Columns - 1; ++column) {
        if (m_codes[cellIndex(column, Rows - 1)] != Empty) continue;
        int source = column + 1;
        while (source < Columns && m_codes[cellIndex(source, Rows - 1)] == Empty) ++source;
        if (source == Columns) continue;
        for (int row = Rows - 1; row >= 0; --row) {
            const int from = cellIndex(source, row);
            if (m_codes[from] == Empty) break;
            const int to = cellIndex(column, row);
            m_codes[to] = m_codes[from];
            m_codes[from] = Empty;
            m_view.movePicture(from, to);
        }
        m_reserves[column] = m_reserves[source];
        m_reserves[source] = 0;
    }
    m_view.holdRepaint(false);
}

}  // namespace game
