// What the rules of play ask of their window: the only way the game core reaches the outside.
#pragma once

#include <string>
#include <string_view>

namespace game {

// The four counters of the bottom panel.
enum class Counter { ShapesLeft, PlayScore, ScoreText, BestScore };

// A local date and time of day, as the window's clock reads it.
struct LocalDateTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    double second = 0;
};

// The game window (or a terminal, or a recording view in the tests) carries these out. Tiles are
// cell indexes 0 to 197; pictures are positions 0 to 11 of the current picture set. The core owns
// no timer, file or window: it asks for pauses, sounds, messages, settings and random numbers.
class WindowOperations {
public:
    virtual ~WindowOperations() = default;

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

    // The falling-tile image, for the optional fall animation. Tops are in twips.
    virtual int tileTop(int tile) = 0;
    virtual int twipsPerPixelY() = 0;
    // The falling image takes the picture of tile `from`, which then shows the blank picture, and
    // is placed over the column of tile `to` at the height of `from`.
    virtual void animationTake(int from, int to) = 0;
    virtual void animationSetTop(int top) = 0;
    // Tile `to` takes the falling image's picture; the falling image goes out of sight.
    virtual void animationDrop(int to) = 0;

    // Input, repainting and time.
    virtual bool isVisible() = 0;
    virtual void enableInput(bool enabled) = 0;
    virtual void holdRepaint(bool held) = 0;
    virtual void doEvents() = 0;             // let pending events and timer ticks run
    virtual void pause(double seconds) = 0;  // events and ticks keep running meanwhile
    virtual void sleep(double seconds) = 0;  // a wait that handles no events
    virtual void startBlinkTimer() = 0;      // 100 ms ticks into Game::blinkTick
    virtual void stopBlinkTimer() = 0;

    // The world outside the board.
    virtual void playSound(std::string_view event) = 0;  // never waits
    virtual void message(const std::string& text) = 0;   // OK box; lines break at '\r'
    virtual bool askYesNo(const std::string& text) = 0;  // No is the default answer
    virtual std::string readSetting(std::string_view key, std::string_view fallback) = 0;
    virtual void writeSetting(std::string_view key, std::string_view value) = 0;
    // The score table's own group of the settings store, beside the group of the settings.
    virtual std::string readScoreSetting(std::string_view key, std::string_view fallback) = 0;
    virtual void writeScoreSetting(std::string_view key, std::string_view value) = 0;
    virtual void openAddress(const std::string& address) = 0;
    virtual double random() = 0;  // uniform in [0, 1)
    virtual LocalDateTime now() = 0;
    virtual std::string thousandsSeparator() = 0;
    virtual std::string decimalSeparator() = 0;
};

}  // namespace game
