// The sound control as the game window uses it: every call the game makes on `Sound`.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// The game window creates one of these at start-up and keeps it for its life. The real one
// drives the chimebox control through the component layer; SilentSound stands in where there
// is none, so that the game plays on in silence.
class GameSound {
public:
    virtual ~GameSound() = default;

    virtual void setEnabled(bool enabled) = 0;
    virtual void setAppTitle(const std::string& title) = 0;
    virtual void registerDefaultSound(std::string_view event, const std::string& file) = 0;
    virtual void playSound(std::string_view event, bool wait) = 0;
    // Opens the sound settings. When they cannot be opened: what the player is to be told,
    // naming what is missing; empty when they opened.
    virtual std::string showSoundControlPanel() = 0;
    virtual void showAbout() = 0;
};

class SilentSound final : public GameSound {
public:
    void setEnabled(bool) override {}
    void setAppTitle(const std::string&) override {}
    void registerDefaultSound(std::string_view, const std::string&) override {}
    void playSound(std::string_view, bool) override {}
    std::string showSoundControlPanel() override { return {}; }
    void showAbout() override {}
};

}  // namespace shell
