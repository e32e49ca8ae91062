// A window for the tests: records every operation the core asks for and answers from scripts.
#pragma once

#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/PositionText.h"

namespace game::testing {

class RecordingWindow : public WindowOperations {
public:
    explicit RecordingWindow(unsigned seed = 1) : m_random(seed) {}

    void createTile(int tile) override { record("create " + std::to_string(tile)); }
    void showPicture(int tile, int picture) override {
        record("picture " + std::to_string(tile) + " " + std::to_string(picture));
    }
    void showBlank(int tile) override { record("blank " + std::to_string(tile)); }
    void showMark(int tile, bool marked) override {
        record((marked ? "mark " : "unmark ") + std::to_string(tile));
    }
    void movePicture(int from, int to) override {
        record("move " + std::to_string(from) + " " + std::to_string(to));
    }
    void arrangeSlots() override { record("arrange"); }
    void setPictures() override { record("setpictures"); }
    void paintBackground() override { record("background"); }
    void setCounter(Counter counter, const std::string& text) override;
    void showPractice(bool practice) override { record(practice ? "practice on" : "practice off"); }
    bool isVisible() override { return visible; }
    void holdRepaint(bool held) override { record(held ? "hold" : "resume"); }
    void startBlinkTimer() override { record("timer on"); }
    void stopBlinkTimer() override { record("timer off"); }
    void playSound(std::string_view event) override { record("sound " + std::string(event)); }
    void message(const std::string& text) override { record("message " + text); }
    bool askYesNo(const std::string& text) override;
    std::string readSetting(std::string_view key, std::string_view fallback) override;
    void writeSetting(std::string_view key, std::string_view value) override;
    std::string readScoreSetting(std::string_view key, std::string_view fallback) override;
    void writeScoreSetting(std::string_view key, std::string_view value) override;
    void openAddress(const std::string& address) override { record("open " + address); }
    double random() override;
    LocalDateTime now() override { return clock; }
    std::string thousandsSeparator() override { return ","; }
    std::string decimalSeparator() override { return "."; }

    // A click on `tile` with its steps shown at once, the pauses recorded as "pause S".
    MoveSteps click(Game& game, int tile);

    // The recorded operations that start with `prefix`, in order.
    std::vector<std::string> operations(const std::string& prefix = "") const;
    void clear() { m_log.clear(); }

    bool visible = true;
    bool recordMarks = true;
    std::map<std::string, std::string> settings;
    std::map<std::string, std::string> scoreSettings;  // the score table's group
    std::deque<bool> answers;         // answers to the next questions; No when empty
    std::deque<double> randomValues;  // used before the seeded source
    int randomDraws = 0;              // every draw of random(), from either
    std::map<Counter, std::string> counters;
    LocalDateTime clock{2002, 6, 1, 12, 0, 0};

private:
    void record(std::string operation) { m_log.push_back(std::move(operation)); }

    std::vector<std::string> m_log;
    std::mt19937 m_random;
};

// A position from board rows (and optional header lines) for the tests.
StartPosition position(const std::string& text, int level = 5);

}  // namespace game::testing
