// What the rules of play ask of the world outside the board: time, sounds, boxes, settings.
#pragma once

#include <string>
#include <string_view>

namespace game {

// A local date and time of day, as the front end's clock reads it.
struct LocalDateTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    double second = 0;
};

// The core owns no timer, file or window and never waits: it asks for sounds, messages,
// settings, the blink timer and random numbers, and the front end answers.
class GameServices {
public:
    virtual ~GameServices() = default;

    // Time: the 100 ms blink timer and the clock.
    virtual void startBlinkTimer() = 0;  // 100 ms ticks into Game::blinkTick
    virtual void stopBlinkTimer() = 0;
    virtual LocalDateTime now() = 0;
    virtual double random() = 0;  // uniform in [0, 1)

    virtual void playSound(std::string_view event) = 0;  // never waits
    virtual void message(const std::string& text) = 0;   // OK box; lines break at '\r'
    virtual bool askYesNo(const std::string& text) = 0;  // No is the default answer
    virtual void openAddress(const std::string& address) = 0;

    // The settings store, and the score table's own group beside the group of the settings.
    virtual std::string readSetting(std::string_view key, std::string_view fallback) = 0;
    virtual void writeSetting(std::string_view key, std::string_view value) = 0;
    virtual std::string readScoreSetting(std::string_view key, std::string_view fallback) = 0;
    virtual void writeScoreSetting(std::string_view key, std::string_view value) = 0;

    // The user's number format.
    virtual std::string thousandsSeparator() = 0;
    virtual std::string decimalSeparator() = 0;
};

}  // namespace game
