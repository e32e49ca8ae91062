// The window operations of the rules of play, carried out on the game window's real controls.
#pragma once

#include <QTimer>
#include <cstdint>
#include <random>

#include "game/WindowOperations.h"
#include "platform/settings/SettingsStore.h"

namespace shell {

// Declares the link between the rules of play, which know just the abstract
// game::WindowOperations, and the Qt window that shows their results. The rules call the
// overrides; GameForm in turn calls back for random numbers and messages. Construction comes
// first, then seeding, then play.
class BoardWidget;
class GameForm;
class GameSound;
class StatusStrip;

class GameWindowOperations final : public game::WindowOperations {
public:
    // Keeps references to all five arguments, so each must outlive this object.
    GameWindowOperations(GameForm& form, BoardWidget& board, StatusStrip& strip, GameSound& sound,
                         platform::settings::SettingsStore& store);

    // The random source: seeded once at start-up from the clock, or with a fixed seed in tests.
    void seedFromClock();
    // The same seed repeats the same sequence of random() results.
    void seed(std::uint64_t seed);
    // Hands out the timer so that its timeout can be connected elsewhere; starting and stopping go
    // through startBlinkTimer() and stopBlinkTimer().
    QTimer& blinkTimer() { return m_blinkTimer; }

    void createTile(int tile) override;
    void showPicture(int tile, int picture) override;
    void showBlank(int tile) override;
    void showMark(int tile, bool marked) override;
    void movePicture(int from, int to) override;
    void arrangeSlots() override;
    void setPictures() override;
    void paintBackground() override;
    void setCounter(game::Counter counter, const std::string& text) override;
    void showPractice(bool practice) override;
    void showDealNumber(int number) override;
    void showHintTaken(bool taken) override;

    bool isVisible() override;
    void holdRepaint(bool held) override;
    void startBlinkTimer() override;
    void stopBlinkTimer() override;

    void playSound(std::string_view event) override;
    void message(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    std::string readSetting(std::string_view key, std::string_view fallback) override;
    void writeSetting(std::string_view key, std::string_view value) override;
    std::string readScoreSetting(std::string_view key, std::string_view fallback) override;
    void writeScoreSetting(std::string_view key, std::string_view value) override;
    void openAddress(const std::string& address) override;
    // At least 0 and below 1; each call advances the shared sequence.
    double random() override;
    game::LocalDateTime now() override;
    std::string thousandsSeparator() override;
    std::string decimalSeparator() override;

private:
    GameForm& m_form;
    BoardWidget& m_board;
    StatusStrip& m_strip;
    GameSound& m_sound;
    platform::settings::SettingsStore& m_store;
    platform::settings::SettingsStore m_scoreStore;  // the score table's group of the same file
    QTimer m_blinkTimer;
    // Unseeded, it starts from the same fixed state in every run.
    std::mt19937_64 m_random;
};

}  // namespace shell
