// The end of a game: its texts, the score table entry and the score submission.
#include "game/Game.h"
#include "game/Identity.h"
#include "game/NumberFormat.h"
#include "game/ScoreAddress.h"
#include "game/ScoreTable.h"
#include "game/Settings.h"

namespace game {

// The '\r' characters are the line breaks that GameServices::message expects.
std::string Game::finalScoreText(int finalScore) const {
    return "Game Over!\r\rYour final score is " +
           formatCount(finalScore, m_services.thousandsSeparator());
}

std::string Game::gameOverQuestion(const steps::GameOverQuestion& question) const {
    return finalScoreText(question.finalScore) + "\r\r\rSave your score on the web?";
}

// The answer has to come before the next deal: both calls read the score from m_position, and
// finishDeal sets it to 0.
void Game::answerGameOver(bool sendScore) {
    if (sendScore) submitScore();
    enterScoreTable();
}

std::string Game::practiceEndText(int finalScore) const {
    // A game with both a hint and an undo gets the hint's text, as this test comes first.
    if (m_hintTaken) {
        return finalScoreText(finalScore) +
               "\r\r\rThis was a practice game: a hint was taken, so no best score is stored and "
               "the score cannot be saved on the web.";
    }
    return finalScoreText(finalScore) +
           "\r\r\rThis was a practice game: a move was taken back, so no best score is stored and "
           "the score cannot be saved on the web.";
}

void Game::enterScoreTable() {
    // The moves are kept only with a deal number; with 0 the record is left empty, since no number
    // tells which board they were played on.
    const ScoreEntry entry{m_position.totalScore, scoreTime(m_services.now()), m_position.moves,
                           m_dealNumber, m_dealNumber > 0 ? m_playRecord : std::string()};
    // The game:: qualifier is needed because this member hides the free function of the same name.
    // Without a rank in the result, the player gets no message.
    if (const auto rank = game::enterScoreTable(m_services, m_rules.numShapes, entry)) {
        m_services.message("Your score is number " + std::to_string(*rank) +
                           " in the table of best scores for " + std::to_string(m_rules.numShapes) +
                           " shapes.");
    }
}

void Game::submitScore() {
    const std::string base =
        siteBase(m_services.readSetting(settings::SiteAddress.key, settings::SiteAddress.fallback));
    // Uses the shapes of the game played, not m_level, which setLevel can change without a deal.
    const ScoreSubmission submission{AppTitle, m_rules.numShapes, m_position.totalScore,
                                     VersionText};
    m_services.openAddress(
        scoreAddress(base, submission, m_services.now(), m_services.decimalSeparator()));
}

}  // namespace game
