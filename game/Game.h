// The rules of play: one game's board model and the events that change it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/Board.h"
#include "game/DealNumbers.h"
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
    Game(BoardView& view, GameServices& services);
    // A front end that is both.
    explicit Game(WindowOperations& window) : Game(window, window) {}

    // Events from the window.
    void resetClicked();           // the Reset button
    void levelClicked(int level);  // another number of shapes picked in the Level list
    void deal();                   // also the first deal at start-up
    void dealNumbered(int number);  // the deal of a chosen number, 1 to 2,147,483,647
    void hoverTile(int tile);      // mouse move over a tile
    void hoverBackground();        // mouse move over the bare window background
    void clickTile(int tile);      // one move
    void blinkTick();              // tick of the 100 ms bomb-blink timer

    // Taking back moves. Every move that removed a tile can be taken back, back to the deal, and
    // redone; the random draws are taken back with it, so that a move made again gives the same
    // refills. A game in which a move was taken back is a practice game until the next deal: its
    // end stores no best score, enters no score table and offers no score submission.
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    bool practice() const { return m_practice; }
    int moves() const { return m_moves; }  // moves of this game that removed a tile

    // Numbered deals. A numbered game draws all its random numbers from its number's own
    // source. The front ends number their random deals too; without that (tests, scripted
    // checks with a seed) a random deal draws from the front end's source as a stream and has
    // no number, as a board set up from a position has none: dealNumber() is then 0.
    void setNumberedDeals(bool numbered) { m_numberedDeals = numbered; }
    int dealNumber() const { return m_dealNumber; }
    // The moves of this game as the score table keeps them (see PlayRecord.h).
    const std::string& playRecord() const { return m_playRecord; }

    // The start-up, in this order; the front end does its own steps in between. The first sets
    // Loading and returns whether sounds are on (the stored "PlaySound"); once the front end has
    // switched its sounds, the second plays "Start Up"; the last selects the stored level (or
    // `level`), deals the first game silently (deal `dealNumber` when one is given, or sets up
    // `start`) and clears Loading.
    bool beginStartUp();
    void playStartUpSound();
    void finishStartUp(std::optional<int> level = std::nullopt,
                       const std::optional<Position>& start = std::nullopt,
                       std::optional<int> dealNumber = std::nullopt);

    // Set up by the window.
    void setLevel(int level);  // selects the Level entry; deals nothing
    void setLoading(bool loading) { m_loading = loading; }
    void setAnimationSpeed(int speed);  // 0 Blink (no animation), 1 Fast, 2 Medium, 3 Slow
    void loadPosition(const Position& position);

    // The search of the hover: marks the group around `tile` and returns the tiles it marked.
    int markGroup(int tile);
    // Whether `tile` has a neighbour that it would form a group with; marks nothing. It clears the
    // previous highlight when `tile` is unmarked, as the start of a search does.
    bool hasPartner(int tile);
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
    int bombSlot() const { return m_bombSlot; }
    int bombShape() const { return m_bombShape; }
    bool blinkRunning() const { return m_blinkRunning; }
    int animationSpeed() const { return m_animationSpeed; }

private:
    // Everything of a position that a move changes, for taking it back.
    struct Snapshot {
        Codes codes{};
        std::array<bool, CellCount> marks{};
        Reserves reserves{};
        int shapesRemaining = 0;
        int totalScore = 0;
        int playPoints = 0;
        int highScore = 0;
        int groupShape = 0;
        int markCount = 0;
        int bombSlot = -1;
        int bombShape = 0;
        int moves = 0;
        bool gameOver = false;
        std::size_t drawsTaken = 0;
    };
    Snapshot snapshot() const;
    void restore(const Snapshot& position);
    void forgetHistory();
    void becomePractice();

    // The deal.
    void beginDeal();
    void dealBoard();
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
    void dropColumn(int column);
    void fallTile(int from, int to);
    void refillColumn(int column, bool isBlast);
    void shiftColumns();
    void closeUpColumns();

    // Scores and the end of a game.
    void showScores();
    void applyClearedBonus();
    void checkGameOver();
    void announcePracticeEnd();
    void submitScore();
    void enterScoreTable();
    std::string finalScoreText() const;

    // The bomb blink.
    void chooseBombShape();
    void stopBlink();

    void setMark(int tile, bool marked);
    int searchGroup(int tile);
    double nextRandom();

    BoardView& m_view;
    GameServices& m_services;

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
    int m_storedBest = 0;  // the level's best as the deal read it
    int m_moves = 0;
    int m_dealNumber = 0;
    int m_groupStart = -1;  // the tile whose hover marked the current group
    bool m_numberedDeals = false;
    bool m_practice = false;
    bool m_marking = false;
    bool m_busy = false;
    bool m_gameOver = false;
    bool m_loading = false;
    bool m_blinkOn = false;
    bool m_blinkRunning = false;

    // The random draws of this game, in order: a position taken back draws the same numbers
    // again from where it stood.
    std::vector<double> m_draws;
    std::size_t m_drawsTaken = 0;
    DealRandom m_dealRandom;
    std::string m_playRecord;
    std::vector<Snapshot> m_undo;  // positions before each move, the last move's at the back
    std::vector<Snapshot> m_redo;  // positions taken back, the next to redo at the back
};

}  // namespace game
