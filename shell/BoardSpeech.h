// What the board says to a screen reader: the names of its cells and what a move made.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

namespace game {
class Game;
}

namespace shell {

class BoardWidget;

// Lives as a child of the board, where the board's accessible table finds it. It moves the
// screen reader's focus with the board's cursor and, after a move, says the points it made or,
// at the end of a game, the final score: as the description of the cursor's cell, which a screen
// reader reads out when it changes, until the cursor moves on.
class BoardSpeech : public QObject {
    Q_OBJECT

public:
    BoardSpeech(BoardWidget& board, const game::Game& game);

    // "Heart, row 3, column 5", and ", group of 4" when the tile is in the highlighted group.
    QString cellName(int tile) const;
    // "16 points", "Game over. Final score 2,048"; "" before any move and once the cursor moved.
    QString announcement() const { return m_announcement; }

    // Says what the move just made brought; the game is in the position after it, whose steps
    // the window has yet to show.
    void moveMade();
    // Tells that the cursor's cell may show another shape: the board is in a new position
    // without a move (a deal, a move taken back or made again).
    void positionChanged();

    static BoardSpeech* of(const BoardWidget& board);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followCursor();
    void focusCursorCell();
    void tellAboutCursorCell(QAccessible::Event change);

    BoardWidget& m_board;
    const game::Game& m_game;
    QString m_announcement;
};

}  // namespace shell
