// The board-cleared bonus, the end of a game, the best score and the score submission.
#include "game/Game.h"
#include "game/Identity.h"
#include "game/NumberFormat.h"
#include "game/ScoreAddress.h"
#include "game/Settings.h"
#include "game/SoundEvents.h"

namespace game {

void Game::applyClearedBonus() {
    if (m_shapesRemaining != 0) return;
    m_totalScore *= 2;
    showScores();
    m_window.message("Double Score Bouns!\r\rYou cleared the board!");
}

// The game goes on while a bomb is left or any tile has a partner.
void Game::checkGameOver() {
    for (int tile = 0; tile < CellCount; ++tile) {
        if (m_codes[tile] == Bomb) return;
        if (markGroup(tile, true) != 0) return;
    }
    m_window.enableInput(true);
    m_gameOver = true;
    m_window.writeSetting(bestKey(m_numShapes), std::to_string(m_highScore));
    m_window.playSound(sounds::GameOver);
    const std::string text = "Game Over!\r\rYour final score is " +
                             formatCount(m_totalScore, m_window.thousandsSeparator()) +
                             "\r\r\rSave your score on the web?";
    if (m_window.askYesNo(text)) submitScore();
}

void Game::submitScore() {
    const std::string base =
        siteBase(m_window.readSetting(settings::SiteAddress.key, settings::SiteAddress.fallback));
    const ScoreSubmission submission{AppTitle, m_numShapes, m_totalScore, VersionText};
    m_window.openAddress(
        scoreAddress(base, submission, m_window.now(), m_window.decimalSeparator()));
}

}  // namespace game
