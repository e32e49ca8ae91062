// End-to-end tests of the game's sounds: the real control created by its ProgID from a tree of
// programs, library and wave files of the test's own, heard in the SDL disk driver's output.
#include <fcntl.h>
#include <unistd.h>

#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/Game.h"
#include "platform/audio/WaveWriter.h"
#include "platform/component/Registration.h"
#include "platform/folders/Folders.h"
#include "platform/settings/SettingsStore.h"
#include "shell/BoardWidget.h"
#include "shell/ControlSound.h"
#include "shell/GameForm.h"
#include "shell/GameMenus.h"
#include "shell/InstanceHandOff.h"
#include "shell/MovePlayer.h"
#include "shell/StatusStrip.h"
#include "shell/tests/SmallGames.h"
#include "soundcontrol/ChimeboxIds.h"
#include "testing/DeviceTap.h"
#include "testing/FileText.h"
#include "testing/ModalAnswers.h"
#include "testing/QtTestMain.h"

namespace {

namespace fs = std::filesystem;
using platform::settings::SettingsStore;
using namespace std::chrono_literals;

constexpr platform::audio::WaveFormat DeviceFormat{48000, 2, 16};

// Samples that no other seed repeats, so that each sound is told apart in the device's output.
std::vector<std::int16_t> pattern(int seed, int frames) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(static_cast<std::int16_t>(1000 + (i * (37 + 2 * seed)) % 15000));
        samples.push_back(static_cast<std::int16_t>(-1000 - (i * (53 + 6 * seed) + seed) % 15000));
    }
    return samples;
}

// The game's default files, each with its own samples; "Exit" long enough to tell waiting for
// it from ending at once.
struct WaveFile {
    const char* event;
    const char* file;
    int seed;
    int frames;
};
constexpr WaveFile DefaultFiles[] = {{"Explosion", "Explode.wav", 1, 9600},
                                     {"Reset", "Blink.wav", 2, 9600},
                                     {"Game Over", "Zoom.wav", 3, 9600},
                                     {"Exit", "creak.wav", 4, 48000},
                                     {"Start Up", "jetcar.wav", 5, 9600}};
constexpr WaveFile ChosenMove{"Move Shapes", "move.wav", 6, 9600};
constexpr WaveFile ChosenReset{"Reset", "chosen.wav", 7, 9600};
constexpr auto ExitLength = 1000ms;

fs::path scratch() { return fs::path(std::getenv("XDG_CACHE_HOME")); }
fs::path programs() { return scratch() / "programs"; }
fs::path deviceFile() { return scratch() / "device.raw"; }

void writeWave(const fs::path& folder, const WaveFile& wave) {
    QVERIFY(platform::audio::writeWaveFile(folder / wave.file, DeviceFormat,
                                           pattern(wave.seed, wave.frames)));
}

// Where the first 20 ms of the sound start in the device's output, from `from` on; waits up to
// two seconds for them. npos when they never arrive.
std::size_t heardAt(const WaveFile& wave, std::size_t from = 0) {
    const auto samples = pattern(wave.seed, 960);
    const std::string bytes(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::size_t found = testing_support::fileText(deviceFile()).find(bytes, from);
        if (found != std::string::npos) {
            return found;
        }
        std::this_thread::sleep_for(20ms);
    }
    return std::string::npos;
}

std::size_t deviceBytes() { return testing_support::fileText(deviceFile()).size(); }

// The sound settings program: its lines "application, event, current, default" for Zelvo.
std::map<QString, QStringList> schemeOfZelvo() {
    QProcess program;
    program.start(QStringLiteral(SETTINGS_PROGRAM), {QStringLiteral("--list")});
    program.waitForFinished();
    std::map<QString, QStringList> events;
    for (const QString& line : QString::fromUtf8(program.readAllStandardOutput()).split('\n')) {
        const QStringList fields = line.split('\t');
        if (fields.size() == 4 && fields[0] == QStringLiteral("Zelvo")) {
            events[fields[1]] = {fields[2], fields[3]};
        }
    }
    return events;
}

int chooseFile(const char* event, const fs::path& file) {
    return QProcess::execute(QStringLiteral(SETTINGS_PROGRAM),
                             {QStringLiteral("--set"), QStringLiteral("Zelvo"),
                              QString::fromUtf8(event), QString::fromStdString(file.string())});
}

// A registration of the control that names `library`, as another build or copy leaves it.
void registerControlAt(const fs::path& library) {
    platform::component::ServerDescription server;
    server.classId = chimebox::SoundControlClassId;
    server.className = "SoundControl";
    server.progId = std::string(chimebox::ProgId);
    server.library = library;
    server.typeLibrary = chimebox::TypeLibraryId;
    server.typeLibraryVersion = std::string(chimebox::TypeLibraryVersion);
    QCOMPARE(platform::component::registerServer(server), platform::component::S_Ok);
}

// What the program writes on standard error while it lives.
class StandardErrorCapture {
public:
    explicit StandardErrorCapture(const fs::path& file) : m_file(file) {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        const int target = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(target, STDERR_FILENO);
        ::close(target);
    }
    ~StandardErrorCapture() { restore(); }
    std::string text() {
        restore();
        return testing_support::fileText(m_file);
    }

private:
    void restore() {
        if (m_saved >= 0) {
            std::fflush(stderr);
            dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
    }
    fs::path m_file;
    int m_saved = -1;
};

// The game as the program starts it, over its own settings file.
struct Game {
    explicit Game(const std::string& settings, bool playSounds = true)
        : store(SettingsStore::inFile(settings, "Zelvo")),
          sound(shell::createGameSound(platform::folders::programFileFolder())) {
        store.WriteSetting("PlaySound", playSounds ? "-1" : "0");
        form = std::make_unique<shell::GameForm>(store, *sound, handOff);
        form->load();
    }
    void show() {
        form->showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    QPoint centre(int tile) { return form->board().tileRect(tile).center(); }
    void click(int tile) {
        QTest::mouseMove(&form->board(), QPoint(1, 1));
        QTest::mouseMove(&form->board(), centre(tile));
        QTRY_VERIFY(form->game().marked(tile) || form->game().bombShape() != 0);
        QTest::mouseClick(&form->board(), Qt::LeftButton, {}, centre(tile));
        QTRY_VERIFY(!form->movePlayer().running());
    }
    // The time the shut-down takes.
    std::chrono::milliseconds close() {
        const auto started = std::chrono::steady_clock::now();
        form->close();
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - started);
    }

    SettingsStore store;
    std::unique_ptr<shell::GameSound> sound;
    shell::NoHandOff handOff;
    std::unique_ptr<shell::GameForm> form;
};

}  // namespace

class GameSoundTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        platform::folders::setProgramFileFolder(programs());
        // The library's sound channel writes at the device's pace into a pipe whose bytes all
        // land in one file, also when an idle device is closed and opened again between sounds.
        const fs::path pipe = scratch() / "device.pipe";
        QVERIFY(testing_support::startDeviceTap(pipe, deviceFile()));
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QByteArray::fromStdString(pipe.string()));
        fs::create_directories(programs());
        fs::create_symlink(CHIMEBOX_LIBRARY, programs() / "libchimebox.so");
        for (const WaveFile& wave : DefaultFiles) {
            writeWave(programs(), wave);
        }
        writeWave(scratch(), ChosenMove);
        writeWave(scratch(), ChosenReset);
    }

    // Each test starts with a registry of its own, as a new user has.
    void init() {
        static int count = 0;
        const fs::path registry = scratch() / ("registry-" + std::to_string(++count) + ".sqlite");
        qputenv("ZELVO_REGISTRY_FILE", QByteArray::fromStdString(registry.string()));
    }

    void firstStartRegistersTheSixEventsAndPlaysStartUp() {
        const std::size_t before = deviceBytes();
        Game game(scratch() / "first.conf");
        QVERIFY(dynamic_cast<shell::ControlSound*>(game.sound.get()) != nullptr);
        QVERIFY(heardAt(DefaultFiles[4], before) != std::string::npos);
        const auto scheme = schemeOfZelvo();
        QCOMPARE(scheme.size(), std::size_t(6));
        QCOMPARE(scheme.at(QStringLiteral("Move Shapes")), (QStringList{QString(), QString()}));
        for (const WaveFile& wave : DefaultFiles) {
            const QString file = QString::fromStdString((programs() / wave.file).string());
            QCOMPARE(scheme.at(QString::fromUtf8(wave.event)), (QStringList{file, file}));
        }
    }

    void thePlayersChoiceIsKeptAfterTheNextStartAndHeardAtTheNextDeal() {
        { Game first(scratch() / "choice.conf"); }
        QCOMPARE(chooseFile("Reset", scratch() / ChosenReset.file), 0);
        Game second(scratch() / "choice.conf");
        const QString blink = QString::fromStdString((programs() / "Blink.wav").string());
        const QString chosen = QString::fromStdString((scratch() / ChosenReset.file).string());
        QCOMPARE(schemeOfZelvo().at(QStringLiteral("Reset")), (QStringList{chosen, blink}));
        second.show();
        const std::size_t before = deviceBytes();
        QTest::mouseClick(second.form->statusStrip().resetButton(), Qt::LeftButton);
        QVERIFY(heardAt(ChosenReset, before) != std::string::npos);
    }

    // The game creates the control from the library it ships, whatever the user's registry
    // names, and registers its own for the other hosts; the start-up sound is heard from it.
    void theGamePlaysFromItsOwnLibraryAndRegistersIt_data() {
        QTest::addColumn<QString>("registered");  // what the registry names before the start
        QTest::newRow("nothing") << QString();
        QTest::newRow("another build's library") << QStringLiteral(EXITING_LIBRARY);
        QTest::newRow("a damaged file") << QStringLiteral("damaged");
        QTest::newRow("a library that is gone") << QStringLiteral("/gone/libchimebox.so");
        QTest::newRow("the same library") << QStringLiteral(CHIMEBOX_LIBRARY);
    }
    void theGamePlaysFromItsOwnLibraryAndRegistersIt() {
        QFETCH(QString, registered);
        fs::path library = registered.toStdString();
        if (registered == QStringLiteral("damaged")) {
            library = scratch() / "damaged" / "libchimebox.so";
            fs::create_directories(library.parent_path());
            std::ofstream(library) << "\x7f"
                                      "ELF and nothing after it";
        }
        if (!registered.isEmpty()) {
            registerControlAt(library);
        }
        const std::size_t before = deviceBytes();
        Game game(scratch() / "own.conf");
        QVERIFY(dynamic_cast<shell::ControlSound*>(game.sound.get()) != nullptr);
        QVERIFY(heardAt(DefaultFiles[4], before) != std::string::npos);
        QCOMPARE(platform::component::serverLibrary(chimebox::SoundControlClassId),
                 fs::canonical(CHIMEBOX_LIBRARY));
    }

    // The program registers its library too, once its window is up: the first paint waits for
    // no registry.
    void theProgramRegistersItsLibraryAfterItsWindowShows() {
        registerControlAt("/gone/libchimebox.so");
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(ZELVO_PROGRAM), {});
        QVERIFY(program.waitForStarted(5000));
        QTRY_COMPARE_WITH_TIMEOUT(platform::component::serverLibrary(chimebox::SoundControlClassId),
                                  fs::canonical(CHIMEBOX_LIBRARY), 10000);
        program.kill();
        program.waitForFinished(5000);
    }

    // A control that cannot be made leaves a silent, playable game and one line that says why.
    void withoutAControlTheGamePlaysInSilenceAndSaysWhyOnce_data() {
        QTest::addColumn<QString>("library");  // what lies where the library belongs
        QTest::addColumn<bool>("registered");  // whether the registry already names it
        QTest::addColumn<QString>("why");
        QTest::newRow("missing") << QString() << false << QStringLiteral("is missing");
        QTest::newRow("not a library")
            << QStringLiteral("garbage") << false << QStringLiteral("cannot be loaded");
        QTest::newRow("registered, fails to load")
            << QStringLiteral("garbage") << true << QStringLiteral("cannot be loaded");
        QTest::newRow("none shipped, the registered one gone")
            << QString() << true << QStringLiteral("cannot be created");
    }
    void withoutAControlTheGamePlaysInSilenceAndSaysWhyOnce() {
        QFETCH(QString, library);
        QFETCH(bool, registered);
        QFETCH(QString, why);
        const fs::path folder = scratch() / (std::string("broken ") + QTest::currentDataTag());
        fs::create_directories(folder);
        const fs::path file = folder / "libchimebox.so";
        if (!library.isEmpty()) {
            std::ofstream(file) << library.toStdString();
        }
        if (registered) {
            registerControlAt(file);
        }
        StandardErrorCapture capture(scratch() / "stderr.txt");
        const auto sound = shell::createGameSound(folder);
        SettingsStore store = SettingsStore::inFile((folder / "silent.conf").string(), "Zelvo");
        shell::NoHandOff handOff;
        shell::GameForm form(store, *sound, handOff);
        form.load();
        const QString said = QString::fromStdString(capture.text());
        QVERIFY(dynamic_cast<shell::SilentSound*>(sound.get()) != nullptr);
        QCOMPARE(said.count(QStringLiteral("zelvo: ")), 1);
        QVERIFY2(said.contains(why), qPrintable(said));
        QVERIFY(form.game().shapesRemaining() > 0);
    }

    // Only a game that ships no library follows the registry.
    void aGameWithoutALibraryOfItsOwnUsesTheRegisteredOne() {
        registerControlAt(CHIMEBOX_LIBRARY);
        const fs::path folder = scratch() / "no library";
        fs::create_directories(folder);
        const auto sound = shell::createGameSound(folder);
        QVERIFY(dynamic_cast<shell::ControlSound*>(sound.get()) != nullptr);
    }

    void withSoundsOffNothingIsHeardAndClosingEndsAtOnce() {
        const std::size_t before = deviceBytes();
        Game game(scratch() / "silent.conf", false);
        game.show();
        QTest::mouseClick(game.form->statusStrip().resetButton(), Qt::LeftButton);
        QVERIFY(game.close() < ExitLength / 2);
        std::this_thread::sleep_for(300ms);
        const std::string output = testing_support::fileText(deviceFile());
        for (const WaveFile& wave : DefaultFiles) {
            const auto samples = pattern(wave.seed, 480);
            const std::string bytes(reinterpret_cast<const char*>(samples.data()),
                                    samples.size() * 2);
            QVERIFY2(output.find(bytes, before) == std::string::npos, wave.event);
        }
    }

    // Start, a deal, one move of a pair, the bomb, the end of the game and the close: each
    // sound reaches the device after the one before it, and the close waits for "Exit".
    void aScriptedGameIsHeardInItsOrder() {
        std::size_t at = deviceBytes();
        std::vector<std::pair<const char*, std::size_t>> heard;
        const auto expectNext = [&](const WaveFile& wave) {
            const std::size_t found = heardAt(wave, at);
            QVERIFY2(found != std::string::npos, wave.event);
            heard.emplace_back(wave.event, found);
            at = found;
        };
        Game game(scratch() / "scripted.conf");
        expectNext(DefaultFiles[4]);
        // "Move Shapes" has no default file: the player gives it one.
        QCOMPARE(chooseFile("Move Shapes", scratch() / ChosenMove.file), 0);
        game.show();
        QTest::mouseClick(game.form->statusStrip().resetButton(), Qt::LeftButton);
        expectNext(DefaultFiles[1]);

        // A pair of shape 1 in column 0, a single shape 2 in column 1, the bomb in column 2.
        game.form->game().loadPosition(shell_test::bombGame());
        testing_support::ModalAnswers answers;
        answers.answerEveryMessage(QMessageBox::No);
        game.click(game::cellIndex(0, 10));
        expectNext(ChosenMove);
        int bomb = -1;
        for (int tile = 0; tile < game::CellCount; ++tile) {
            if (game.form->game().code(tile) == game::Bomb) {
                bomb = tile;
            }
        }
        QVERIFY(bomb >= 0);
        game.click(bomb);
        QTRY_VERIFY(game.form->game().gameOver());
        expectNext(DefaultFiles[0]);
        expectNext(DefaultFiles[2]);
        QVERIFY(game.close() >= ExitLength - 100ms);
        expectNext(DefaultFiles[3]);
        QVERIFY(!game.form->isVisible());
        QCOMPARE(heard.size(), std::size_t(6));
    }

    // A library with neither its sound settings program nor its about library beside it: the
    // player is told which program is missing; the about box that cannot be shown is said once
    // on standard error, however often it is asked for, and play goes on. Last and silent: the
    // copy of the library stays loaded with a sound channel of its own.
    void missingWindowsOfTheControlAreToldOnce() {
        const fs::path folder = scratch() / "bare library";
        fs::create_directories(folder);
        fs::copy_file(CHIMEBOX_LIBRARY, folder / "libchimebox.so");
        StandardErrorCapture capture(scratch() / "windows-stderr.txt");
        const auto sound = shell::createGameSound(folder);
        QVERIFY(dynamic_cast<shell::ControlSound*>(sound.get()) != nullptr);
        SettingsStore store = SettingsStore::inFile((folder / "windows.conf").string(), "Zelvo");
        store.WriteSetting("PlaySound", "0");
        shell::NoHandOff handOff;
        shell::GameForm form(store, *sound, handOff);
        form.load();
        testing_support::ModalAnswers answers;
        answers.press(QMessageBox::Ok);
        form.menus().ChangeSounds->trigger();
        QVERIFY(answers.allUsed());
        const QString told = answers.lastMessageText();
        QVERIFY2(told.contains(QStringLiteral("File not found: /")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("/chimebox-soundsettings")), qPrintable(told));
        form.menus().AboutSound->trigger();
        form.menus().AboutSound->trigger();
        const QString said = QString::fromStdString(capture.text());
        QCOMPARE(said.count(QStringLiteral("zelvo: ")), 1);
        QVERIFY2(said.contains(QString::fromStdString((folder / "libchimebox-about.so").string())),
                 qPrintable(said));
        QVERIFY(form.game().shapesRemaining() > 0);
    }
};

ZELVO_QTEST_MAIN(GameSoundTest)
#include "GameSoundTest.moc"
