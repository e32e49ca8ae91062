// The program's start: a display check, then the window's start-up, then the event loop.
#include "shell/RunGame.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/Identity.h"
#include "icon/WindowIcon.h"
#include "platform/component/ObjectFactory.h"
#include "platform/folders/Folders.h"
#include "platform/folders/GameFiles.h"
#include "platform/folders/InstallLayout.h"
#include "platform/fonts/FontConfiguration.h"
#include "platform/settings/SettingsStore.h"
#include "platform/translations/Translations.h"
#include "shell/ControlSound.h"
#include "shell/DeferredIconStyle.h"
#include "shell/GameForm.h"
#include "shell/GameSound.h"
#include "shell/SecondInstance.h"
#include "shell/SocketHandOff.h"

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
    std::string showSoundControlPanel() override { return m_sound.showSoundControlPanel(); }
    void showAbout() override { m_sound.showAbout(); }

private:
    GameSound& m_sound;
    const StartupWatch& m_watch;
    bool m_played = false;
};

// Runs `work` once, just after the window's first exposure has been painted (or after a second,
// should the window not show, e.g. when it starts minimised).
void runAfterFirstPaint(QWidget& window, std::function<void()> work) {
    class AfterExposure final : public QObject {
    public:
        AfterExposure(QWindow* shown, std::function<void()> work)
            : QObject(shown), m_work(std::move(work)) {
            shown->installEventFilter(this);
            QTimer::singleShot(1000, this, [this] { runOnce(); });
        }
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
                // The exposure is painted as it is handled, and the painting may queue work of its
                // own to finish the frame: this work is queued behind that.
                QTimer::singleShot(0, this,
                                   [this] { QTimer::singleShot(0, this, [this] { runOnce(); }); });
            }
            return false;
        }

    private:
        void runOnce() {
            if (m_work) {
                const std::function<void()> work = std::move(m_work);
                m_work = nullptr;
                work();
                deleteLater();  // nothing is left to watch for
            }
        }
        std::function<void()> m_work;
    };
    if (QWindow* shown = window.windowHandle()) {
        new AfterExposure(shown, std::move(work));
    } else {
        work();
    }
}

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
    // Only the application takes the toolkit's own options (-platform, -display, ...) out of
    // argv: a start that has any reads its command line after the application exists.
    std::optional<QApplication> application;
    if (std::any_of(argv + 1, argv + argc,
                    [](const char* argument) { return argument[0] == '-'; })) {
        application.emplace(argc, argv);
    }
    // A second instance hands its set over and ends before the application, the settings, the
    // sound control and the window exist: the lock and the hand-off need no display connection.
    // The arguments are the bytes the system gave: a file name in another encoding still opens.
    SocketHandOff handOff;
    QString refusal;
    const InstanceStart start =
        startInstance(handOff, std::vector<std::string>(argv + 1, argv + argc),
                      [&refusal](const QString& text) { refusal = text; });
    switch (start.outcome) {
        case HandOffOutcome::Run:
        case HandOffOutcome::KeptByOther:
            break;
        case HandOffOutcome::HandedOver:
            return 0;
        case HandOffOutcome::NotAnswered:
            std::fprintf(stderr,
                         "zelvo: another game is running but did not take the set (it may be "
                         "starting or ending); no second window is opened. Try again in a "
                         "moment.\n");
            return 1;
        case HandOffOutcome::LockUnusable:
            std::fprintf(stderr,
                         "zelvo: the lock that keeps one game at a time cannot be taken, so "
                         "whether a game runs is unknown; no window is opened.\n");
            return 1;
    }
    stepDone("instance lock");
    // The application's own start waits on the display server for most of its time. Beside it
    // load the sound library with what it links, which the control is created from next, and the
    // font configuration, which the window's first text reads.
    std::jthread preparing(
        [library = platform::folders::gameLibraryFile(platform::folders::programFileFolder())] {
            platform::component::preloadLibrary(library);
            platform::fonts::loadFontConfiguration();
        });
    if (!application) {
        application.emplace(argc, argv);
    }
    QApplication::setStyle(new DeferredIconStyle);
    stepDone("application");
    platform::translations::installTranslations({QStringLiteral("zelvo")});
    QApplication::setWindowIcon(icon::gameWindowIcon());
    // Names the desktop entry, so that a desktop shows the window under the game's own icon.
    QGuiApplication::setDesktopFileName(QLatin1String(platform::folders::layout::ApplicationId));
    stepDone("window icon");
    // A set file that was not taken is said once, by the start that was given it.
    if (!refusal.isEmpty()) {
        refusalMessageBox()(refusal);
    }
    if (start.ended()) {
        return 0;
    }
    platform::settings::SettingsStore store(game::CompanyName, game::AppTitle);
    stepDone("settings");
    std::function<void()> registration;
    const std::unique_ptr<GameSound> createdSound = createGameSound(
        platform::folders::programFileFolder(),
        [&registration](std::function<void()> work) { registration = std::move(work); });
    stepDone("control created");
    WatchedSound watchedSound(*createdSound, watch);
    GameSound& sound = watch.stepDone ? watchedSound : *createdSound;
    GameForm window(store, sound, handOff);
    stepDone("window built");
    window.load(start.setName);
    stepDone("start-up sequence");
    QObject::connect(&window, &GameForm::shutDown, &*application, &QCoreApplication::quit);
    if (watch.beforeShow) {
        watch.beforeShow(window);
    }
    window.showCentred();
    stepDone("shown");
    if (registration) {
        runAfterFirstPaint(window, std::move(registration));
    }
    return QApplication::exec();
}

}  // namespace shell
