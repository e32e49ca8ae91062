// What the rules of play show: the board's tiles, marks and counters.
#pragma once

#include <string>

namespace game {

// The four counters of the bottom panel, named by what they count (their boxes in the window keep
// the object names ShapesLeft, PlayScore, ScoreText and BestScore).
enum class Counter { ShapesLeft, PlayScore, TotalScore, BestScore };

// The board as the game window (or a terminal, or a recording view in the tests) shows it.
// Tiles are cell indexes 0 to 197; pictures are positions 0 to 11 of the current picture set.
class BoardView {
public:
    virtual ~BoardView() = default;

    // Tiles.
    virtual void createTile(int tile) = 0;  // tile 1 to 197 at the first deal; made visible
    virtual void showPicture(int tile, int picture) = 0;
    virtual void showBlank(int tile) = 0;
    virtual void showMark(int tile, bool marked) = 0;
    // Tile `to` takes the picture that tile `from` shows; `from` shows the blank picture.
    virtual void movePicture(int from, int to) = 0;
    virtual void arrangeSlots() = 0;
    virtual void setPictures() = 0;  // redraw every occupied tile from its code
    virtual void paintBackground() = 0;
    virtual void setCounter(Counter counter, const std::string& text) = 0;
    // The status strip tells whether this game is a practice game (a move was taken back).
    virtual void showPractice(bool practice) = 0;
    // After every deal: the deal's number, or 0 for a board that is no numbered deal. A view
    // that shows no number need not override it.
    virtual void showDealNumber(int /*number*/) {}
    // Whether this game's practice comes of a hint; told before showPractice.
    virtual void showHintTaken(bool /*taken*/) {}

    // Whether the window around the board is shown; a deal in a hidden window is silent.
    virtual bool isVisible() = 0;
    // While held, the view may collect changes and show them together when released.
    virtual void holdRepaint(bool held) = 0;
};

}  // namespace game
