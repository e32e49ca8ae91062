// The bomb: its blink, which shows the shape it will clear, and its blast.
#include "game/Game.h"
#include "game/PlayRecord.h"

namespace game {

void Game::chooseBombShape() {
    if (m_bombShape == 0) m_bombShape = drawShape();
}

// One tick shows the bomb's shape, the next the bomb again and stops the timer. A tick never
// paints a cell that no longer holds the bomb.
void Game::blinkTick() {
    if (!m_blinkRunning) return;
    if (m_bombSlot < 0 || m_codes[m_bombSlot] != Bomb) {
        stopBlink();
        return;
    }
    m_blinkOn = !m_blinkOn;
    if (m_blinkOn) {
        // The shape drawn between moves is a draw a replay must make at the same place.
        if (m_bombShape == 0) m_playRecord += BombShapeChosen;
        chooseBombShape();
        m_view.showPicture(m_bombSlot, pictureOf(m_bombShape));
    } else {
        m_view.showPicture(m_bombSlot, BombPicture);
        m_blinkRunning = false;
        m_services.stopBlinkTimer();
    }
}

// Ends a blink early (a move or a deal begins) and puts the bomb's own picture back.
void Game::stopBlink() {
    if (!m_blinkRunning) return;
    m_blinkRunning = false;
    m_services.stopBlinkTimer();
    if (m_blinkOn && m_bombSlot >= 0 && m_codes[m_bombSlot] == Bomb) {
        m_view.showPicture(m_bombSlot, BombPicture);
    }
    m_blinkOn = false;
}

// The bomb takes the shape it clears and marks every tile of it, showing the bomb picture.
void Game::blast(int tile) {
    chooseBombShape();
    m_codes[tile] = m_bombShape;
    for (int t = 0; t < CellCount; ++t) {
        const bool hit = m_codes[t] == m_bombShape;
        setMark(t, hit);
        if (hit) m_view.showPicture(t, BombPicture);
    }
}

}  // namespace game
