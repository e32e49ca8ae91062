// The program's start: a display check, then the window's start-up, then the event loop.
#include "shell/RunGame.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "game/Identity.h"
#include "platform/folders/Folders.h"
#include "platform/folders/InstallLayout.h"
#include "platform/settings/SettingsStore.h"
#include "shell/ControlSound.h"
#include "shell/GameForm.h"
#include "shell/GameSound.h"
#include "shell/SecondInstance.h"
#include "shell/SocketHandOff.h"
#include "tools/icon/WindowIcon.h"

namespace shell {

namespace {

bool hasDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && value[0] != '\0';
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

// Reports the end of the sound registrations (the first play request follows them) and of the
// request to play "Start Up", for a watched start.
class WatchedSound final : public GameSound {
public:
    WatchedSound(GameSound& sound, const StartupWatch& watch) : m_sound(sound), m_watch(watch) {}

    void setEnabled(bool enabled) override { m_sound.setEnabled(enabled); }
    void setAppTitle(const std::string& title) override { m_sound.setAppTitle(title); }
    void registerDefaultSound(std::string_view event, const std::string& file) override {
        m_sound.registerDefaultSound(event, file);
    }
    void playSound(std::string_view event, bool wait) override {
        if (!m_played) {
            m_watch.stepDone("registrations");
        }
        m_sound.playSound(event, wait);
        if (!m_played) {
            m_played = true;
            m_watch.stepDone("start-up sound requested");
        }
    }
    void showSoundControlPanel() override { m_sound.showSoundControlPanel(); }
    void showAbout() override { m_sound.showAbout(); }

private:
    GameSound& m_sound;
    const StartupWatch& m_watch;
    bool m_played = false;
};

}  // namespace

int runZelvo(int argc, char** argv, const StartupWatch& watch) {
    const auto stepDone = [&watch](const char* step) {
        if (watch.stepDone) {
            watch.stepDone(step);
        }
    };
    if (!hasDisplay()) {
        std::fprintf(stderr,
                     "zelvo: no display to open the game window on (neither DISPLAY nor "
                     "WAYLAND_DISPLAY is set). Start it from a desktop session, or play in the "
                     "terminal with zelvo-text.\n");
        return 1;
    }
    QApplication application(argc, argv);
    stepDone("application");
    QApplication::setWindowIcon(icon::gameWindowIcon());
    // Names the desktop entry, so that a desktop shows the window under the game's own icon.
    QGuiApplication::setDesktopFileName(QLatin1String(platform::folders::layout::ApplicationId));
    stepDone("window icon");
    // A second instance hands its set over and ends before the settings, the sound control and
    // the window exist.
    SocketHandOff handOff;
    if (handedToRunningInstance(handOff, QApplication::arguments().mid(1))) {
        return 0;
    }
    stepDone("instance lock");
    platform::settings::SettingsStore store(game::CompanyName, game::AppTitle);
    stepDone("settings");
    const std::unique_ptr<GameSound> createdSound =
        createGameSound(platform::folders::programFileFolder());
    stepDone("control created");
    WatchedSound watchedSound(*createdSound, watch);
    GameSound& sound = watch.stepDone ? watchedSound : *createdSound;
    GameForm window(store, sound, handOff);
    stepDone("window built");
    window.load();
    stepDone("start-up sequence");
    QObject::connect(&window, &GameForm::shutDown, &application, &QCoreApplication::quit);
    if (watch.beforeShow) {
        watch.beforeShow(window);
    }
    window.showCentred();
    stepDone("shown");
    return QApplication::exec();
}

}  // namespace shell
