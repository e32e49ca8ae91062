// A window that shows nothing and answers every service with its default, for games played
// where no one watches: the check of a replay, the solver's own games, the benchmarks.
#pragma once

#include "game/WindowOperations.h"

namespace game {

class SilentWindow final : public WindowOperations {
public:
    void createTile(int) override {}
    void showPicture(int, int) override {}
    void showBlank(int) override {}
    void showMark(int, bool) override {}
    void movePicture(int, int) override {}
    void arrangeSlots() override {}
    void setPictures() override {}
    void paintBackground() override {}
    void setCounter(Counter, const std::string&) override {}
    void showPractice(bool) override {}
    bool isVisible() override { return false; }
    void holdRepaint(bool) override {}

    void startBlinkTimer() override {}
    void stopBlinkTimer() override {}
    LocalDateTime now() override { return {}; }
    // Only a game that is no numbered deal draws from here.
    double random() override { return 0.5; }
    void playSound(std::string_view) override {}
    void message(const std::string&) override {}
    bool askYesNo(const std::string&) override { return false; }
    void openAddress(const std::string&) override {}
    std::string readSetting(std::string_view, std::string_view fallback) override {
        return std::string(fallback);
    }
    void writeSetting(std::string_view, std::string_view) override {}
    std::string readScoreSetting(std::string_view, std::string_view fallback) override {
        return std::string(fallback);
    }
    void writeScoreSetting(std::string_view, std::string_view) override {}
    std::string thousandsSeparator() override { return ","; }
    std::string decimalSeparator() override { return "."; }
};

}  // namespace game
