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

class BoardWidget;

// The game's position is already the one after the move; the player only takes the board there.
// Animated, the tiles of a move fall together into their cells, refills drop in from above the
// board and closed-up columns slide left, each eased at the speed of the "Animation" menu; a
// pause holds back what comes after it. What needs the board at rest (the counters, the sounds
// and messages of the end, the slide after the fall) waits until the tiles have landed. Nothing
// waits in a loop: timers run the pauses and the frames, and anything that must see the board as
// the position is (a click, a key, a hand-off, a close) calls finish first.
class MovePlayer : public QObject {
    Q_OBJECT

public:
    MovePlayer(game::Game& game, BoardWidget& board, QObject* parent = nullptr);

    // Plays `steps`; a move still shown is finished first.
    void play(game::MoveSteps steps);
    // Shows every step that is left at once; tiles in flight land.
    void finish();
    bool running() const { return m_playing; }

    // The "Animation" menu's choice: 0 Blink (the result at once), 1 Fast, 2 Medium, 3 Slow.
    void setSpeed(int speed);
    int speed() const { return m_speed; }
    // How fast tiles move at `speed`: 9, 6 or 3 pixels per 10 ms on a board of 32-pixel tiles,
    // in cells, so that every tile size and screen scale looks the same; 0 for Blink.
    static double cellsPerSecond(int speed);

signals:
    void finished();  // the move's last step has been shown

private:
    enum class Motion { None, Fall, Slide };
    static Motion motionOf(const game::MoveStep& step);

    void advance();
    void landed();
    void fly(const game::MoveStep& step);
    // Takes a copy of the next step off the list before it is shown: a step may open a modal box,
    // in whose event loop a close can finish the move.
    game::MoveStep takeStep() { return m_steps[m_next++]; }

    game::Game& m_game;
    BoardWidget& m_board;
    game::MoveSteps m_steps;
    std::size_t m_next = 0;
    bool m_playing = false;
    bool m_advancing = false;
    Motion m_flying = Motion::None;  // what the tiles in flight do
    int m_refillColumn = -1;         // the column of the refills met last, and how far they drop
    int m_refillDrop = 0;
    QTimer m_pause;
    int m_speed = 0;
};

}  // namespace shell
