// Plays a move's steps on the window at their pace, on the window's own event loop.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstddef>

#include "game/MoveSteps.h"

namespace game {
class Game;
}

namespace shell {

// The game's position is already the one after the move; the player only takes the board there.
// What comes before a pause is shown at once, the rest once the pause has passed. Nothing waits:
// a timer runs the pauses, and anything that must see the board as the position is (a click, a
// key, a hand-off, a resize, a close) calls finish first.
class MovePlayer : public QObject {
    Q_OBJECT

public:
    explicit MovePlayer(game::Game& game, QObject* parent = nullptr);

    // Plays `steps`; a move still shown is finished first.
    void play(game::MoveSteps steps);
    // Shows every step that is left at once.
    void finish();
    bool running() const { return m_next < m_steps.size(); }

    // The "Animation" menu's choice: 0 Blink (the result at once), 1 Fast, 2 Medium, 3 Slow.
    void setSpeed(int speed);
    int speed() const { return m_speed; }

signals:
    void finished();  // the move's last step has been shown

private:
    void advance();
    // Takes a copy of the next step off the list before it is shown: a step may open a modal box,
    // in whose event loop a click can finish the move.
    game::MoveStep takeStep() { return m_steps[m_next++]; }

    game::Game& m_game;
    game::MoveSteps m_steps;
    std::size_t m_next = 0;
    QTimer m_pause;
    int m_speed = 0;
};

}  // namespace shell
