// The rules of play: one game's board model and the events that change it.
#pragma once

#include <array>
#include <string>

#include "game/Board.h"
#include "game/WindowOperations.h"

namespace game {

// A board to start from instead of a deal: codes, reserves and the shape order. What else a deal
// sets (tiles remaining, the bomb's cell, the stored best) follows from it.
struct Position {
    int level = DefaultLevel;
    Codes codes{};
    Reserves reserves{};
    ShapeOrder shapeOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
};

// The board model and the play logic of the game window. Every call runs to its end on the
// caller's thread; pauses and pending events are the window's business. The scores are 32-bit:
// a long game at a low level passes the 16-bit range (a 198-tile clear alone earns 38,809).
class Game {
public:
    explicit Game(WindowOperations& window);

    // Events from the window.
    void resetClicked();           // the Reset button
    void levelClicked(int level);  // another number of shapes picked in the Level list
    void deal();                   // also the first deal at start-up
    void hoverTile(int tile);      // mouse move over a tile
    void hoverBackground();        // mouse move over the bare window background
    void clickTile(int tile);      // one move
    void blinkTick();              // tick of the 100 ms bomb-blink timer

    // Set up by the window before the first deal.
    void setLevel(int level);  // selects the Level entry; deals nothing
    void setLoading(bool loading) { m_loading = loading; }
    void setAnimationSpeed(int speed);  // 0 Blink (no animation), 1 Fast, 2 Medium, 3 Slow
    void loadPosition(const Position& position);

    // The search of the hover; public because the game-over check and the tests use it.
    int markGroup(int tile, bool testOnly);
    void clearMarks();

    // What the window and the tests read.
    int code(int tile) const { return m_codes[tile]; }
    bool marked(int tile) const { return m_marks[tile]; }
    int columnReserve(int column) const { return m_reserves[column]; }
    const ShapeOrder& shapeOrder() const { return m_shapeOrder; }
    int level() const { return m_level; }
    int numShapes() const { return m_numShapes; }
    int shapesRemaining() const { return m_shapesRemaining; }
    int totalScore() const { return m_totalScore; }
    int playPoints() const { return m_playPoints; }
    int highScore() const { return m_highScore; }
    int groupShape() const { return m_groupShape; }
    int markCount() const { return m_markCount; }
    bool gameOver() const { return m_gameOver; }
    bool busy() const { return m_busy; }
    bool loading() const { return m_loading; }
    int bombSlot() const { return m_bombSlot; }
    int bombShape() const { return m_bombShape; }
    bool blinkRunning() const { return m_blinkRunning; }
    int animationSpeed() const { return m_animationSpeed; }

private:
    // The deal.
    void beginDeal();
    void ensureTile(int tile);
    void finishDeal();
    void shuffleShapes();
    int drawShape();
    int drawBelow(int n);
    void placeBomb();
    void placeWildTiles();

    // The move.
    void blast(int tile);
    int removeMarkedTiles(bool isBlast);
    void dropColumn(int column, bool isBlast);
    void fallTile(int from, int to);
    void refillColumn(int column, bool isBlast);
    void shiftColumns();
    void closeUpColumns();

    // Scores and the end of a game.
    void showScores();
    void applyClearedBonus();
    void checkGameOver();
    void submitScore();

    // The bomb blink.
    void chooseBombShape();
    void stopBlink();

    void setMark(int tile, bool marked);

    WindowOperations& m_window;

    Codes m_codes{};
    std::array<bool, CellCount> m_marks{};
    std::array<bool, CellCount> m_tileExists{};
    Reserves m_reserves{};
    ShapeOrder m_shapeOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    int m_level = DefaultLevel;  // the selected Level entry
    int m_numShapes = 0;
    int m_shapesRemaining = 0;
    int m_totalScore = 0;
    int m_playPoints = 0;
    int m_highScore = 0;
    int m_groupShape = 0;
    int m_markCount = 0;
    int m_bombSlot = 0;
    int m_bombShape = 0;
    int m_animationSpeed = 0;
    bool m_marking = false;
    bool m_busy = false;
    bool m_gameOver = false;
    bool m_loading = false;
    bool m_blinkOn = false;
    bool m_blinkRunning = false;
};

}  // namespace game
