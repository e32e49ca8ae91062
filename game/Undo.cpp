// Taking back moves and redoing them: whole positions, with the random draws they had made.
#include "game/Game.h"
#include "game/NumberFormat.h"
#include "game/SoundEvents.h"

namespace game {

Game::Snapshot Game::snapshot() const {
    Snapshot position;
    position.codes = m_codes;
    position.marks = m_marks;
    position.reserves = m_reserves;
    position.shapesRemaining = m_shapesRemaining;
    position.totalScore = m_totalScore;
    position.playPoints = m_playPoints;
    position.highScore = m_highScore;
    position.groupShape = m_groupShape;
    position.markCount = m_markCount;
    position.bombSlot = m_bombSlot;
    position.bombShape = m_bombShape;
    position.moves = m_moves;
    position.gameOver = m_gameOver;
    position.drawsTaken = m_drawsTaken;
    return position;
}

// Shows the position again. Only the tiles whose code differs are redrawn: between moves every
// tile shows the picture of its code (the blink was stopped first).
void Game::restore(const Snapshot& position) {
    stopBlink();
    m_view.holdRepaint(true);
    for (int tile = 0; tile < CellCount; ++tile) {
        const int code = position.codes[tile];
        if (code != m_codes[tile]) {
            m_codes[tile] = code;
            if (code == Empty) {
                m_view.showBlank(tile);
            } else {
                m_view.showPicture(tile, pictureOf(code));
            }
        }
        setMark(tile, position.marks[tile]);
    }
    m_view.holdRepaint(false);
    m_reserves = position.reserves;
    m_shapesRemaining = position.shapesRemaining;
    m_totalScore = position.totalScore;
    m_playPoints = position.playPoints;
    // A practice game shows the stored best: none of its scores can become the best.
    m_highScore = m_practice ? m_storedBest : position.highScore;
    m_groupShape = position.groupShape;
    m_markCount = position.markCount;
    m_bombSlot = position.bombSlot;
    m_bombShape = position.bombShape;
    m_moves = position.moves;
    m_gameOver = position.gameOver;
    m_drawsTaken = position.drawsTaken;
    showScores();
}

void Game::forgetHistory() {
    m_undo.clear();
    m_redo.clear();
    m_draws.clear();
    m_drawsTaken = 0;
    m_moves = 0;
    if (m_practice) {
        m_practice = false;
        m_view.showPractice(false);
    }
}

void Game::becomePractice() {
    if (m_practice) return;
    m_practice = true;
    m_view.showPractice(true);
}

bool Game::canUndo() const { return !m_busy && !m_marking && !m_undo.empty(); }

bool Game::canRedo() const { return !m_busy && !m_marking && !m_redo.empty(); }

void Game::undo() {
    if (!canUndo()) return;
    becomePractice();
    m_redo.push_back(snapshot());
    const Snapshot before = m_undo.back();
    m_undo.pop_back();
    restore(before);
}

// A redo that ends the game again tells so as a practice game's end does.
void Game::redo() {
    if (!canRedo()) return;
    const bool wasOver = m_gameOver;
    m_undo.push_back(snapshot());
    const Snapshot after = m_redo.back();
    m_redo.pop_back();
    restore(after);
    if (m_gameOver && !wasOver) announcePracticeEnd();
}

double Game::nextRandom() {
    if (m_drawsTaken == m_draws.size()) {
        m_draws.push_back(m_dealNumber < 0 ? m_dealRandom.next() : m_services.random());
    }
    return m_draws[m_drawsTaken++];
}

}  // namespace game
