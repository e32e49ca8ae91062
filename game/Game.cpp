// The board model: construction, set-up by the window, and the counters.
#include "game/Game.h"

#include <algorithm>

#include "game/NumberFormat.h"
#include "game/Settings.h"

namespace game {

Game::Game(WindowOperations& window) : m_window(window) { m_tileExists[0] = true; }

void Game::setLevel(int level) { m_level = std::clamp(level, MinLevel, MaxLevel); }

void Game::setAnimationSpeed(int speed) { m_animationSpeed = std::clamp(speed, 0, 3); }

void Game::setMark(int tile, bool marked) {
    if (m_marks[tile] == marked) return;
    m_marks[tile] = marked;
    m_window.showMark(tile, marked);
}

void Game::showScores() {
    if (m_totalScore > m_highScore) m_highScore = m_totalScore;
    const std::string separator = m_window.thousandsSeparator();
    m_window.setCounter(Counter::ShapesLeft, formatCount(m_shapesRemaining, separator));
    m_window.setCounter(Counter::PlayScore, formatCount(m_playPoints, separator));
    m_window.setCounter(Counter::ScoreText, formatCount(m_totalScore, separator));
    m_window.setCounter(Counter::BestScore, formatCount(m_highScore, separator));
}

// Sets up the board as a deal would have left it, from a given position.
void Game::loadPosition(const Position& position) {
    stopBlink();
    m_level = std::clamp(position.level, MinLevel, MaxLevel);
    m_window.paintBackground();
    m_numShapes = m_level;
    m_gameOver = false;
    m_markCount = 1;
    clearMarks();
    m_shapeOrder = position.shapeOrder;
    m_codes = position.codes;
    m_reserves = position.reserves;
    m_shapesRemaining = 0;
    m_bombSlot = -1;
    m_bombShape = 0;
    for (int tile = 0; tile < CellCount; ++tile) {
        if (!m_tileExists[tile]) {
            m_tileExists[tile] = true;
            m_window.createTile(tile);
        }
        if (m_codes[tile] != Empty) ++m_shapesRemaining;
        if (m_codes[tile] == Bomb && m_bombSlot < 0) m_bombSlot = tile;
    }
    for (const int reserve : m_reserves) m_shapesRemaining += reserve;
    m_window.arrangeSlots();
    for (int tile = 0; tile < CellCount; ++tile) {
        if (m_codes[tile] == Empty) m_window.showBlank(tile);
    }
    m_highScore = leadingInteger(m_window.readSetting(bestKey(m_numShapes), settings::BestFallback))
                      .value_or(0);
    m_totalScore = 0;
    m_playPoints = 0;
    showScores();
    m_window.setPictures();
}

}  // namespace game
