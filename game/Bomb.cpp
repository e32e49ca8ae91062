// The bomb's blink, which shows the shape it will clear.
#include "game/Game.h"
#include "game/PlayRecord.h"

namespace game {

// One tick shows the bomb's shape, the next the bomb again and stops the timer. A tick never
// paints a cell that no longer holds the bomb.
void Game::blinkTick() {
    if (!m_blinkRunning) return;
    const int slot = m_position.bombSlot;
    if (slot < 0 || m_position.codes[slot] != Bomb) {
        stopBlink();
        return;
    }
    m_blinkOn = !m_blinkOn;
    if (m_blinkOn) {
        // The shape drawn between moves is a draw a replay must make at the same place.
        if (m_position.bombShape == 0) m_playRecord += BombShapeChosen;
        game::chooseBombShape(m_position, m_rules, m_draws);
        m_view.showPicture(slot, pictureOf(m_position.bombShape));
    } else {
        m_view.showPicture(slot, BombPicture);
        m_blinkRunning = false;
        m_services.stopBlinkTimer();
    }
}

// Ends a blink early (a move or a deal begins) and puts the bomb's own picture back.
void Game::stopBlink() {
    if (!m_blinkRunning) return;
    m_blinkRunning = false;
    m_services.stopBlinkTimer();
    const int slot = m_position.bombSlot;
    if (m_blinkOn && slot >= 0 && m_position.codes[slot] == Bomb) {
        m_view.showPicture(slot, BombPicture);
    }
    m_blinkOn = false;
}

}  // namespace game
