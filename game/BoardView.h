// What the rules of play show: the board's tiles, marks, counters and the falling-tile image.
#pragma once

#include <string>

namespace game {

// The four counters of the bottom panel, named by what they count (the window keeps the design
// names ShapesLeft, PlayScore, ScoreText and BestScore as the object names of their boxes).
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

    // The falling-tile image, for the optional fall animation. Tops are in twips.
    virtual int tileTop(int tile) = 0;
    virtual int twipsPerPixelY() = 0;
    // The falling image takes the picture of tile `from`, which then shows the blank picture, and
    // is placed over the column of tile `to` at the height of `from`.
    virtual void animationTake(int from, int to) = 0;
    virtual void animationSetTop(int top) = 0;
    // Tile `to` takes the falling image's picture; the falling image goes out of sight.
    virtual void animationDrop(int to) = 0;

    // The window around the board: shown or not, taking input or not, repainting or not.
    virtual bool isVisible() = 0;
    virtual void enableInput(bool enabled) = 0;
    virtual void holdRepaint(bool held) = 0;
};

}  // namespace game
