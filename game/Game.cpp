// The board model: construction, set-up by the window, the move and the showing of its steps.
#include "game/Game.h"

#include <algorithm>

#include "game/NumberFormat.h"
#include "game/PlayRecord.h"
#include "game/Settings.h"

namespace game {

// Both references are kept for the life of the game, so the view and the services must outlive it;
// the one-argument constructor passes the same window as both.
Game::Game(BoardView& view, GameServices& services)
    : m_view(view), m_services(services), m_draws(services) {
    // Tile 0 counts as existing from the start, so ensureTile asks the view to create only tiles 1
    // to 197.
    m_tileExists[0] = true;
}

// Clamps to 3 to 10, so 12 selects 10. A game in progress keeps its own m_rules.numShapes until
// beginDeal copies the new level into it.
void Game::setLevel(int level) { m_level = std::clamp(level, MinLevel, MaxLevel); }

// Numbers are stored by index: with three stored, asking for index 5 draws three more. An index
// asked for again returns its stored number, which is how a move repeated after an undo gets the
// same refills.
double Game::GameDraws::draw(std::size_t index) {
    while (m_values.size() <= index) {
        m_values.push_back(m_numbered ? m_dealRandom.next() : m_services.random());
    }
    return m_values[index];
}

// Reseeding puts a numbered deal back at the first number of its sequence; for 0 the front end's
// source simply runs on.
void Game::GameDraws::restart(int dealNumber) {
    m_values.clear();
    m_numbered = dealNumber > 0;
    if (m_numbered) m_dealRandom.reset(dealNumber);
}

void Game::showScores() { showCounters(game::showScores(m_position, m_rules)); }

void Game::showCounters(const steps::Counters& counters) {
    const std::string separator = m_services.thousandsSeparator();
    m_view.setCounter(Counter::ShapesLeft, formatCount(counters.shapesRemaining, separator));
    m_view.setCounter(Counter::PlayScore, formatCount(counters.playPoints, separator));
    m_view.setCounter(Counter::TotalScore, formatCount(counters.totalScore, separator));
    m_view.setCounter(Counter::BestScore, formatCount(counters.highScore, separator));
}

// The position before the move is kept only if the move removes a tile. The marks the move
// clears are shown cleared at once: the hover already works on the position after the move.
MoveSteps Game::clickTile(int tile) {
    if (m_position.gameOver) return {};
    // Must run before the move, while the position still tells which cell needs its bomb picture
    // back.
    stopBlink();
    const Position before = m_position;
    // Read before the move, which may change the code of this cell.
    const bool isBlast = m_position.codes[tile] == Bomb;
    MoveSteps steps;
    const int removed = applyMoveInPlace(m_position, tile, m_rules, m_draws, &steps);
    if (removed > 0) {
        m_undo.push_back(before);
        // The positions taken back belong to a line of play that this move leaves.
        m_redo.clear();
        // A blast is recorded by the bomb's cell, a group by the tile whose hover marked it, which
        // need not be the tile clicked.
        m_playRecord += playStepText(isBlast ? tile : m_groupStart);
    }
    showMarksOf(before.marks);
    return steps;
}

namespace {

// Joins the lambdas' call operators in one object, so std::visit picks the handler by the step's
// type and a step type that no handler accepts fails to compile.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

// Pictures and counters come from the step itself, because m_position already holds the end of the
// move while the board is still on its way there.
void Game::showStep(const MoveStep& step) {
    std::visit(Overloaded{
                   [this](const steps::BombShown& s) { m_view.showPicture(s.tile, BombPicture); },
                   [this](const steps::TileRemoved& s) { m_view.showBlank(s.tile); },
                   [this](const steps::Fall& s) { m_view.movePicture(s.from, s.to); },
                   [this](const steps::Refill& s) { m_view.showPicture(s.tile, s.picture); },
                   [this](const steps::ColumnShift& s) {
                       m_view.holdRepaint(true);
                       // Goes from the bottom row up through the column's tiles only: with s.tiles
                       // 4, rows 10 to 7.
                       for (int row = Rows - 1; row >= Rows - s.tiles; --row) {
                           m_view.movePicture(cellIndex(s.from, row), cellIndex(s.to, row));
                       }
                       m_view.holdRepaint(false);
                   },
                   [this](const steps::Counters& s) { showCounters(s); },
                   [](const steps::Pause&) {},
                   [this](const steps::Sound& s) { m_services.playSound(s.event); },
                   [this](const steps::StoreBest& s) {
                       m_services.writeSetting(bestKey(s.level), std::to_string(s.score));
                   },
                   [this](const steps::BoardCleared&) {
                       m_services.message("Double Score Bouns!\r\rYou cleared the board!");
                   },
                   [this](const steps::PracticeEnd& s) {
                       m_services.message(practiceEndText(s.finalScore));
                   },
                   [this](const steps::GameOverQuestion& s) {
                       answerGameOver(m_services.askYesNo(gameOverQuestion(s)));
                   },
               },
               step);
}

}  // namespace game
