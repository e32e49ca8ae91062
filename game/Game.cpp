// The board model: construction, set-up by the window, and the counters.
#include "game/Game.h"

#include <algorithm>

#include "game/NumberFormat.h"

namespace game {

Game::Game(BoardView& view, GameServices& services) : m_view(view), m_services(services) {
    m_tileExists[0] = true;
}

void Game::setLevel(int level) { m_level = std::clamp(level, MinLevel, MaxLevel); }

void Game::setAnimationSpeed(int speed) { m_animationSpeed = std::clamp(speed, 0, 3); }

void Game::setMark(int tile, bool marked) {
    if (m_marks[tile] == marked) return;
    m_marks[tile] = marked;
    m_view.showMark(tile, marked);
}

void Game::showScores() {
    if (m_totalScore > m_highScore && !m_practice) m_highScore = m_totalScore;
    const std::string separator = m_services.thousandsSeparator();
    m_view.setCounter(Counter::ShapesLeft, formatCount(m_shapesRemaining, separator));
    m_view.setCounter(Counter::PlayScore, formatCount(m_playPoints, separator));
    m_view.setCounter(Counter::TotalScore, formatCount(m_totalScore, separator));
    m_view.setCounter(Counter::BestScore, formatCount(m_highScore, separator));
}

}  // namespace game
