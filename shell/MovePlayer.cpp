// Playing a move's steps: pauses on a timer, falls and slides as flights of the board's tiles.
#include "shell/MovePlayer.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <utility>

#include "game/Board.h"
#include "game/Game.h"
#include "shell/BoardWidget.h"

namespace shell {

namespace {

// The written steps of the falling tile: (4 - speed) x 3 pixels every 10 ms, 32-pixel tiles.
constexpr double PixelsPerStep = 3;
constexpr double StepsPerSecond = 100;
constexpr double TilePixels = 32;
constexpr int Slowest = 3;

}  // namespace

MovePlayer::MovePlayer(game::Game& game, BoardWidget& board, QObject* parent)
    : QObject(parent), m_game(game), m_board(board) {
    m_pause.setSingleShot(true);
    m_pause.setTimerType(Qt::PreciseTimer);
    connect(&m_pause, &QTimer::timeout, this, &MovePlayer::advance);
    connect(&m_board, &BoardWidget::flightsLanded, this, &MovePlayer::landed);
}

void MovePlayer::setSpeed(int speed) { m_speed = std::clamp(speed, 0, Slowest); }

double MovePlayer::cellsPerSecond(int speed) {
    if (speed <= 0 || speed > Slowest) return 0;
    return (Slowest + 1 - speed) * PixelsPerStep * StepsPerSecond / TilePixels;
}

MovePlayer::Motion MovePlayer::motionOf(const game::MoveStep& step) {
    if (std::holds_alternative<game::steps::Fall>(step) ||
        std::holds_alternative<game::steps::Refill>(step)) {
        return Motion::Fall;
    }
    if (std::holds_alternative<game::steps::ColumnShift>(step)) return Motion::Slide;
    return Motion::None;
}

void MovePlayer::play(game::MoveSteps steps) {
    finish();
    m_steps = std::move(steps);
    m_next = 0;
    m_refillColumn = -1;
    m_playing = true;
    advance();
}

void MovePlayer::advance() {
    if (!m_playing || m_advancing) return;
    m_advancing = true;
    while (m_next < m_steps.size()) {
        if (const auto* pause = std::get_if<game::steps::Pause>(&m_steps[m_next])) {
            ++m_next;
            m_pause.start(static_cast<int>(std::lround(pause->seconds * 1000)));
            m_advancing = false;
            return;
        }
        const Motion motion = motionOf(m_steps[m_next]);
        if (m_board.flying() && motion != m_flying) {
            m_advancing = false;
            return;  // on when the tiles have landed
        }
        const game::MoveStep step = takeStep();
        m_game.showStep(step);
        if (!m_playing) {
            break;  // finished meanwhile, from a modal box's event loop
        }
        if (motion != Motion::None && m_speed > 0) {
            m_flying = motion;
            fly(step);
        }
    }
    m_advancing = false;
    if (m_playing && m_next >= m_steps.size() && !m_board.flying()) {
        m_playing = false;
        emit finished();
    }
}

void MovePlayer::landed() {
    if (!m_pause.isActive()) advance();
}

void MovePlayer::fly(const game::MoveStep& step) {
    const double speed = cellsPerSecond(m_speed);
    if (const auto* fall = std::get_if<game::steps::Fall>(&step)) {
        const int rows = game::rowOf(fall->from) - game::rowOf(fall->to);
        m_board.flyIn(fall->to, QPointF(0, rows), speed);
    } else if (const auto* refill = std::get_if<game::steps::Refill>(&step)) {
        // The refills of a column come first at its lowest empty cell: together they drop in
        // from above the board by as many rows as the column had empty cells at its top.
        const int column = game::columnOf(refill->tile);
        if (column != m_refillColumn) {
            m_refillColumn = column;
            m_refillDrop = game::rowOf(refill->tile) + 1;
        }
        m_board.flyIn(refill->tile, QPointF(0, -m_refillDrop), speed);
    } else if (const auto* shift = std::get_if<game::steps::ColumnShift>(&step)) {
        for (int row = game::Rows - 1; row >= game::Rows - shift->tiles; --row) {
            m_board.flyIn(game::cellIndex(shift->to, row), QPointF(shift->from - shift->to, 0),
                          speed);
        }
    }
}

void MovePlayer::finish() {
    if (!m_playing) return;
    m_pause.stop();
    m_playing = false;
    m_board.landFlights();
    while (m_next < m_steps.size()) {
        const game::MoveStep step = takeStep();
        if (!std::holds_alternative<game::steps::Pause>(step)) m_game.showStep(step);
    }
    emit finished();
}

}  // namespace shell
