// The game's sounds through the chimebox control, created from the game's own library at run time.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "shell/GameSound.h"

namespace platform::component {
class ControlContainer;
}

namespace shell {

// Holds the control `Sound` for the game window's life and makes every call through its
// dispatch interface, by member name. The control's errors are ignored: at start-up and
// shut-down the game goes on with its next step, and elsewhere a sound that cannot be played
// or a window that cannot be shown never stops play. Only the sound settings that cannot be
// opened are told to the player, who asked for them; an about box that cannot be shown is
// said once on standard error.
class ControlSound final : public GameSound {
public:
    explicit ControlSound(std::unique_ptr<platform::component::ControlContainer> control);
    ~ControlSound() override;

    void setEnabled(bool enabled) override;
    void setAppTitle(const std::string& title) override;
    void registerDefaultSound(std::string_view event, const std::string& file) override;
    void playSound(std::string_view event, bool wait) override;
    std::string showSoundControlPanel() override;
    void showAbout() override;

private:
    std::unique_ptr<platform::component::ControlContainer> m_control;
    bool m_aboutFailureSaid = false;
};

// The game's sound: the control, created from the library the game ships (beside the programs in
// `programsFolder`, or in its installed place) and registered for the user when the registry
// names another library or none. Only a game that ships no library follows the registry. When
// the control cannot be created, SilentSound, after one line on standard error that says why.
// With `deferRegistration` the registration is handed to it to run later (the program runs it
// after its first paint: the window needs no registry); without, it runs now.
using RegistrationDeferral = std::function<void(std::function<void()> registration)>;
std::unique_ptr<GameSound> createGameSound(const std::filesystem::path& programsFolder,
                                           const RegistrationDeferral& deferRegistration = {});

}  // namespace shell
