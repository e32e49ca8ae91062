// Taking back moves and redoing them: whole positions, with the random draws they had made.
#include "game/Game.h"

namespace game {

// Shows the position again. Only the tiles whose code differs are redrawn: between moves every
// tile shows the picture of its code (the blink was stopped first).
void Game::restore(const Position& position) {
    stopBlink();
    const Position before = m_position;
    m_position = position;
    // A practice game shows the stored best: none of its scores can become the best.
    if (m_rules.practice) m_position.highScore = m_storedBest;
    m_view.holdRepaint(true);
    for (int tile = 0; tile < CellCount; ++tile) {
        const int code = m_position.codes[tile];
        if (code == before.codes[tile]) continue;
        if (code == Empty) {
            m_view.showBlank(tile);
        } else {
            m_view.showPicture(tile, pictureOf(code));
        }
    }
    showMarksOf(before.marks);
    m_view.holdRepaint(false);
    showScores();
}

void Game::forgetHistory() {
    m_undo.clear();
    m_redo.clear();
    m_draws.restart(m_dealNumber);
    m_position.drawsTaken = 0;
    m_position.moves = 0;
    if (m_hintTaken) {
        m_hintTaken = false;
        m_view.showHintTaken(false);
    }
    if (m_rules.practice) {
        m_rules.practice = false;
        m_view.showPractice(false);
    }
}

// The best shown goes back to the stored one: none of a practice game's scores can become it.
void Game::becomePractice() {
    if (m_rules.practice) return;
    m_rules.practice = true;
    m_view.showPractice(true);
    m_position.highScore = m_storedBest;
    showScores();
}

void Game::showHint(int tile) {
    if (m_position.gameOver || tile < 0 || tile >= CellCount) return;
    if (!m_hintTaken) {
        m_hintTaken = true;
        m_view.showHintTaken(true);
    }
    becomePractice();
    hoverTile(tile);
}

bool Game::canUndo() const { return !m_position.gameOver && !m_undo.empty(); }

bool Game::canRedo() const { return !m_position.gameOver && !m_redo.empty(); }

void Game::undo() {
    if (!canUndo()) return;
    becomePractice();
    m_redo.push_back(m_position);
    const Position before = m_undo.back();
    m_undo.pop_back();
    restore(before);
}

// The positions to redo were taken back from a game under way, so a redo never ends a game.
void Game::redo() {
    if (!canRedo()) return;
    m_undo.push_back(m_position);
    const Position after = m_redo.back();
    m_redo.pop_back();
    restore(after);
}

}  // namespace game
