// The demo and the replay: moves chosen by the hint or read from a play record, shown one by one.
#include "shell/AutoPlay.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <utility>

#include "game/Game.h"
#include "game/Replay.h"
#include "shell/HintSearch.h"
#include "shell/MovePlayer.h"

namespace shell {

AutoPlay::AutoPlay(game::Game& game, MovePlayer& player, HintSearch& hints, QObject* parent)
    : QObject(parent), m_game(game), m_player(player), m_hints(hints) {
    m_markTimer.setSingleShot(true);
    connect(&m_markTimer, &QTimer::timeout, this, &AutoPlay::makeMove);
    connect(&m_player, &MovePlayer::finished, this, [this] {
        if (running()) next();
    });
    connect(&m_hints, &HintSearch::found, this, &AutoPlay::hintFound);
}

AutoPlay::~AutoPlay() {
    if (running()) QCoreApplication::instance()->removeEventFilter(this);
}

void AutoPlay::startDemo() {
    begin(Mode::Demo);
    next();
}

void AutoPlay::startReplay(std::vector<game::PlayStep> steps) {
    m_replay = game::ReplayMoves(std::move(steps));
    begin(Mode::Replay);
    next();
}

void AutoPlay::begin(Mode mode) {
    if (!running()) QCoreApplication::instance()->installEventFilter(this);
    m_mode = mode;
    m_game.watchOnly();
}

void AutoPlay::stop() {
    if (!running()) return;
    m_mode = Mode::None;
    m_markTimer.stop();
    QCoreApplication::instance()->removeEventFilter(this);
    m_player.finish();
    emit stopping();
    m_game.resetClicked();
    emit ended();
}

bool AutoPlay::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Taken, so that a key that is also a shortcut comes as a key press and stops the
            // show instead of doing its menu's work.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Called later: the event is still being delivered to the widget it is dropped for.
            QMetaObject::invokeMethod(this, &AutoPlay::stop, Qt::QueuedConnection);
            return true;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
            return true;
        default:
            return QObject::eventFilter(watched, event);
    }
}

void AutoPlay::next() {
    if (!running() || m_game.gameOver() || m_player.running()) return;
    if (m_mode == Mode::Demo) {
        m_hints.request(m_game.position(), m_game.rules());
        return;
    }
    if (const auto tile = m_replay.next(m_game)) mark(*tile);
}

void AutoPlay::hintFound(std::optional<int> tile, const game::Position& askedFor) {
    if (m_mode != Mode::Demo) return;
    if (!(askedFor == m_game.position())) {
        next();
        return;
    }
    if (tile) mark(*tile);
}

void AutoPlay::mark(int tile) {
    m_tile = tile;
    if (m_game.code(tile) != game::Bomb) m_game.hoverTile(tile);
    m_markTimer.start(MarkedMilliseconds);
}

// A watched game shows no message: it is no game of the player's, and a box would stop the show
// (its button press would end the play instead of closing it).
void AutoPlay::makeMove() {
    if (!running()) return;
    game::MoveSteps steps = m_game.clickTile(m_tile);
    game::dropMessages(steps);
    if (steps.empty()) {
        next();
        return;
    }
    m_player.play(std::move(steps));
}

}  // namespace shell
