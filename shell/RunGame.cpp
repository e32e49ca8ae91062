// The program's start: a display check, then the window's start-up, then the event loop.
#include "shell/RunGame.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/Identity.h"
#include "platform/folders/Folders.h"
#include "platform/folders/InstallLayout.h"
#include "platform/settings/SettingsStore.h"
#include "platform/translations/Translations.h"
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

}  // namespace

int runZelvo(int argc, char** argv, const std::function<void(QWidget& window)>& beforeShow) {
    if (!hasDisplay()) {
        std::fprintf(stderr,
                     "zelvo: no display to open the game window on (neither DISPLAY nor "
                     "WAYLAND_DISPLAY is set). Start it from a desktop session, or play in the "
                     "terminal with zelvo-text.\n");
        return 1;
    }
    QApplication application(argc, argv);
    platform::translations::installTranslations({QStringLiteral("zelvo")});
    QApplication::setWindowIcon(icon::gameWindowIcon());
    // Names the desktop entry, so that a desktop shows the window under the game's own icon.
    QGuiApplication::setDesktopFileName(QLatin1String(platform::folders::layout::ApplicationId));
    // A second instance hands its set over and ends before the settings, the sound control and
    // the window exist. The arguments are the bytes the system gave (the toolkit has taken its
    // own out of argv): a file name in another encoding still opens.
    SocketHandOff handOff;
    const InstanceStart start =
        startInstance(handOff, std::vector<std::string>(argv + 1, argv + argc));
    if (start.ended) {
        return 0;
    }
    platform::settings::SettingsStore store(game::CompanyName, game::AppTitle);
    const std::unique_ptr<GameSound> sound =
        createGameSound(platform::folders::programFileFolder());
    GameForm window(store, *sound, handOff);
    window.load(start.setName);
    QObject::connect(&window, &GameForm::shutDown, &application, &QCoreApplication::quit);
    if (beforeShow) {
        beforeShow(window);
    }
    window.showCentred();
    return QApplication::exec();
}

}  // namespace shell
