// The window operations of the terminal front end: event lines for scripts, a screen for players.
#pragma once

#include <cstdint>
#include <deque>
#include <iosfwd>
#include <random>
#include <string>

#include "game/Game.h"
#include "game/WindowOperations.h"
#include "platform/settings/SettingsStore.h"

namespace terminal {

// What an interactive terminal shows; without one, every event is printed as a line.
class Presenter {
public:
    virtual ~Presenter() = default;
    virtual void redraw() = 0;
    virtual void showMessage(const std::string& text) = 0;  // waits for a key
    virtual bool askYesNo(const std::string& text) = 0;
    virtual void notice(const std::string& text) = 0;  // a line in the status area
};

class TextWindow : public game::WindowOperations {
public:
    TextWindow(platform::settings::SettingsStore& settings, std::ostream& out, std::uint64_t seed);

    void setPresenter(Presenter* presenter) { m_presenter = presenter; }
    void setVisible(bool visible) { m_visible = visible; }
    void setSoundsEnabled(bool enabled) { m_soundsEnabled = enabled; }
    void queueAnswer(bool yes) { m_answers.push_back(yes); }
    bool blinkTimerRunning() const { return m_blinkTimer; }

    // A sound call of the front end itself; `waits` marks one that returns at its end.
    void playSoundEvent(std::string_view event, bool waits);
    // Shows a move's steps at once: a script gets a line for each pause, a player's screen is
    // drawn and waits for it.
    void showMove(game::Game& game, const game::MoveSteps& steps);
    void pause(double seconds);

    void createTile(int) override {}
    void showPicture(int, int) override {}
    void showBlank(int) override {}
    void showMark(int, bool) override {}
    void movePicture(int, int) override {}
    void arrangeSlots() override {}
    void setPictures() override {}
    void paintBackground() override {}
    void setCounter(game::Counter, const std::string&) override {}
    void showPractice(bool practice) override;
    void showDealNumber(int number) override;
    bool isVisible() override { return m_visible; }
    void holdRepaint(bool) override {}
    void startBlinkTimer() override { m_blinkTimer = true; }
    void stopBlinkTimer() override { m_blinkTimer = false; }
    void playSound(std::string_view event) override { playSoundEvent(event, false); }
    void message(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    std::string readSetting(std::string_view key, std::string_view fallback) override;
    void writeSetting(std::string_view key, std::string_view value) override;
    std::string readScoreSetting(std::string_view key, std::string_view fallback) override;
    void writeScoreSetting(std::string_view key, std::string_view value) override;
    void openAddress(const std::string& address) override;
    double random() override;
    game::LocalDateTime now() override;
    std::string thousandsSeparator() override { return ","; }
    std::string decimalSeparator() override { return "."; }

private:
    platform::settings::SettingsStore& m_settings;
    platform::settings::SettingsStore m_scoreSettings;  // the score table's group of the same file
    std::ostream& m_out;
    Presenter* m_presenter = nullptr;
    std::mt19937_64 m_random;
    std::deque<bool> m_answers;
    bool m_visible = false;
    bool m_soundsEnabled = true;
    bool m_blinkTimer = false;
    bool m_writeWarned = false;
};

// A text with each carriage return written as the two characters "\r".
std::string escapeReturns(const std::string& text);

}  // namespace terminal
