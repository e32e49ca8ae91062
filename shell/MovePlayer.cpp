// Playing a move's steps: pauses on a timer, everything else shown as it comes.
#include "shell/MovePlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/Game.h"

namespace shell {

MovePlayer::MovePlayer(game::Game& game, QObject* parent) : QObject(parent), m_game(game) {
    m_pause.setSingleShot(true);
    m_pause.setTimerType(Qt::PreciseTimer);
    connect(&m_pause, &QTimer::timeout, this, &MovePlayer::advance);
}

void MovePlayer::setSpeed(int speed) { m_speed = std::clamp(speed, 0, 3); }

void MovePlayer::play(game::MoveSteps steps) {
    finish();
    m_steps = std::move(steps);
    m_next = 0;
    advance();
}

void MovePlayer::advance() {
    while (running()) {
        const game::MoveStep step = takeStep();
        if (const auto* pause = std::get_if<game::steps::Pause>(&step)) {
            m_pause.start(static_cast<int>(std::lround(pause->seconds * 1000)));
            return;
        }
        m_game.showStep(step);
    }
    emit finished();
}

void MovePlayer::finish() {
    if (!running()) return;
    m_pause.stop();
    while (running()) {
        const game::MoveStep step = takeStep();
        if (!std::holds_alternative<game::steps::Pause>(step)) m_game.showStep(step);
    }
    emit finished();
}

}  // namespace shell
