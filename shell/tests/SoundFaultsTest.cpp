// The game with its real sound set-up when sound cannot work: no audio device, no sound
// library, a library that cannot be loaded, a registry held locked for three seconds. The game
// starts, plays a whole game and closes; how long each step held the window is printed.
#include <sys/wait.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/Game.h"
#include "platform/audio/WaveWriter.h"
#include "platform/registry/tests/HeldRegistryFile.h"
#include "platform/settings/SettingsStore.h"
#include "shell/BoardWidget.h"
#include "shell/ControlSound.h"
#include "shell/GameForm.h"
#include "shell/InstanceHandOff.h"
#include "testing/ModalAnswers.h"
#include "testing/QtTestMain.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// XDG_CACHE_HOME must be set before this runs, since a path cannot be built from the null that
// getenv returns for an unset name.
fs::path scratch() { return fs::path(std::getenv("XDG_CACHE_HOME")); }

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

class SoundFaultsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row breaks one thing and leaves the rest working: the rows without a usable library
    // still name the disk driver, so the driver is not what silences them. The row name also
    // becomes a folder name, so it must be unique and valid in a path.
    void theGamePlaysSilentlyOrLate_data() {
        QTest::addColumn<QString>("library");  // "real", "missing" or "broken"
        QTest::addColumn<QByteArray>("driver");
        QTest::addColumn<bool>("registryLocked");
        QTest::newRow("no audio device") << "real" << QByteArray("no-such-driver") << false;
        QTest::newRow("no sound library") << "missing" << QByteArray("disk") << false;
        QTest::newRow("library fails to load") << "broken" << QByteArray("disk") << false;
        QTest::newRow("registry locked for 3 s") << "real" << QByteArray("disk") << true;
    }

    void theGamePlaysSilentlyOrLate() {
        QFETCH(QString, library);
        QFETCH(QByteArray, driver);
        QFETCH(bool, registryLocked);
        // A folder for each row keeps its library, registry and settings apart; create_symlink
        // would throw if a link from another row were already there.
        const fs::path folder = scratch() / QTest::currentDataTag();
        const fs::path programs = folder / "programs";
        fs::create_directories(programs);
        if (library == "real") {
            fs::create_symlink(CHIMEBOX_LIBRARY, programs / "libchimebox.so");
        } else if (library == "broken") {
            // The literal is split because E is a hex digit: written in one piece, it would be
            // read as part of the \x7f escape.
            std::ofstream(programs / "libchimebox.so") << "\x7f"
                                                          "ELF and nothing more";
        }
        // 9600 samples over two channels at 48000 a second last 0.1 s.
        QVERIFY(platform::audio::writeWaveFile(programs / "Explode.wav", {48000, 2, 16},
                                               std::vector<std::int16_t>(9600, 1000)));
        const fs::path registry = folder / "registry.sqlite";
        // These variables must be set before the sound is created. Every row sets all three again,
        // as they outlive the row in the process. SDL's disk driver writes to the named file, so
        // no sound hardware is needed.
        qputenv("ZELVO_REGISTRY_FILE", QByteArray::fromStdString(registry.string()));
        qputenv("SDL_AUDIODRIVER", driver);
        qputenv("SDL_DISKAUDIOFILE", QByteArray::fromStdString((folder / "device.raw").string()));
        // Stays -1 when no child is started, which the check before waitpid relies on: waitpid(-1)
        // would wait for any child.
        pid_t holder = -1;
        if (registryLocked) {
            // Creates an empty file, so that the child has something to lock.
            std::ofstream(registry).close();
            holder = registry_testing::holdLockedInChild(registry, 3.0);
        }

        testing_support::ModalAnswers answers;
        answers.answerEveryMessage(QMessageBox::No);
        auto started = Clock::now();
        auto store = platform::settings::SettingsStore::inFile(folder / "Zelvo.conf", "Zelvo");
        std::unique_ptr<shell::GameSound> sound = shell::createGameSound(programs);
        shell::NoHandOff handOff;
        auto form = std::make_unique<shell::GameForm>(store, *sound, handOff);
        form->load();
        form->showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const double start = millisecondsSince(started);

        double longestMove = 0;
        for (int deal = 0; deal < 3; ++deal) {
            game::StartPosition position;
            position.level = 3;
            position.codes[game::cellIndex(0, 10)] = 1;
            position.codes[game::cellIndex(0, 9)] = 1;
            position.codes[game::cellIndex(1, 10)] = 2;
            form->game().loadPosition(position);
            const QPoint tile = form->board().tileRect(game::cellIndex(0, 10)).center();
            // After the first deal the pointer still rests on the tile; moving it away first makes
            // the next move a real one that can mark the pair again.
            QTest::mouseMove(&form->board(), QPoint(1, 1));
            QTest::mouseMove(&form->board(), tile);
            QTRY_COMPARE(form->game().markCount(), 2);
            // The clock restarts only once both tiles are marked, so the hover is not counted in
            // the move.
            started = Clock::now();
            QTest::mouseClick(&form->board(), Qt::LeftButton, {}, tile);
            QTRY_VERIFY(form->game().gameOver());
            longestMove = std::max(longestMove, millisecondsSince(started));
        }
        started = Clock::now();
        form->close();
        const double closing = millisecondsSince(started);
        // The form goes before the sound because it was built with a reference to it.
        form.reset();
        sound.reset();
        if (holder > 0) {
            waitpid(holder, nullptr, 0);
        }
        // The times are only reported, with no limit checked on them; a slow step fails only when
        // one of the waits above runs out.
        qInfo("start %.0f ms, longest move to game over %.0f ms, close %.0f ms", start, longestMove,
              closing);
    }
};

ZELVO_QTEST_MAIN(SoundFaultsTest)

#include "SoundFaultsTest.moc"
