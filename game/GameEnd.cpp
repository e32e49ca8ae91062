// The board-cleared bonus, the end of a game, the best score and the score submission.
#include "game/Game.h"
#include "game/Identity.h"
#include "game/NumberFormat.h"
#include "game/ScoreAddress.h"
#include "game/ScoreTable.h"
#include "game/Settings.h"
#include "game/SoundEvents.h"

namespace game {

void Game::applyClearedBonus() {
    if (m_shapesRemaining != 0) return;
    m_totalScore *= 2;
    showScores();
    m_services.message("Double Score Bouns!\r\rYou cleared the board!");
}

// The game goes on while a bomb is left or any tile has a partner.
void Game::checkGameOver() {
    for (int tile = 0; tile < CellCount; ++tile) {
        if (m_codes[tile] == Bomb) return;
        if (hasPartner(tile)) return;
    }
    m_view.enableInput(true);
    m_gameOver = true;
    if (m_practice) {
        announcePracticeEnd();
        return;
    }
    m_services.writeSetting(bestKey(m_numShapes), std::to_string(m_highScore));
    m_services.playSound(sounds::GameOver);
    if (m_services.askYesNo(finalScoreText() + "\r\r\rSave your score on the web?")) submitScore();
    enterScoreTable();
}

std::string Game::finalScoreText() const {
    return "Game Over!\r\rYour final score is " +
           formatCount(m_totalScore, m_services.thousandsSeparator());
}

// A practice game ends with its score and the reason why nothing of it is kept.
void Game::announcePracticeEnd() {
    m_services.playSound(sounds::GameOver);
    m_services.message(finalScoreText() +
                       "\r\r\rThis was a practice game: a move was taken back, so no best score "
                       "is stored and the score cannot be saved on the web.");
}

void Game::enterScoreTable() {
    const ScoreEntry entry{m_totalScore, scoreTime(m_services.now()), m_moves, m_dealNumber,
                           m_dealNumber > 0 ? m_playRecord : std::string()};
    if (const auto rank = game::enterScoreTable(m_services, m_numShapes, entry)) {
        m_services.message("Your score is number " + std::to_string(*rank) +
                           " in the table of best scores for " + std::to_string(m_numShapes) +
                           " shapes.");
    }
}

void Game::submitScore() {
    const std::string base =
        siteBase(m_services.readSetting(settings::SiteAddress.key, settings::SiteAddress.fallback));
    const ScoreSubmission submission{AppTitle, m_numShapes, m_totalScore, VersionText};
    m_services.openAddress(
        scoreAddress(base, submission, m_services.now(), m_services.decimalSeparator()));
}

}  // namespace game
