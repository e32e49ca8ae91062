// A started game window over a settings file of its own, with a sound that records its calls.
#pragma once

#include <QPoint>
#include <QString>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "platform/settings/SettingsStore.h"
#include "shell/GameForm.h"
#include "shell/GameSound.h"
#include "shell/InstanceHandOff.h"

namespace shell_test {

// The calls the window makes on its sound control, in order.
class RecordingSound final : public shell::GameSound {
public:
    void setEnabled(bool enabled) override;
    void setAppTitle(const std::string& title) override;
    void registerDefaultSound(std::string_view event, const std::string& file) override;
    void playSound(std::string_view event, bool wait) override;
    std::string showSoundControlPanel() override;
    void showAbout() override;

    std::vector<std::string> calls;
};

using StoredSettings = std::vector<std::pair<std::string, std::string>>;

// The game window as the program starts it (loaded, not yet shown), over a fresh settings file
// below the test's configuration folder that holds `stored` before the start.
struct GameWindow {
    explicit GameWindow(const StoredSettings& stored = {});

    // Shows the window centred and waits until it is on the screen.
    void show();
    // The stored value of the key, "<absent>" when there is none.
    std::string stored(const std::string& key);
    QString counter(game::Counter counter);
    QPoint centre(int tile);
    // Points at a tile from the bare background, so that the pointer really moves even when an
    // earlier test left it at the same place.
    void pointAt(int tile);

    platform::settings::SettingsStore store;
    RecordingSound sound;
    shell::NoHandOff handOff;
    std::unique_ptr<shell::GameForm> form;
};

// Whether every tile of the board shows the picture of its code in the game's position, and the
// blank picture where it is empty.
bool showsThePosition(shell::GameForm& form);

}  // namespace shell_test
