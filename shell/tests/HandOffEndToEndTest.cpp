// End-to-end tests of one game at a time: the running game in this process, the real zelvo
// program (copied into the test's program folder) started as the second instance.
#include <sys/stat.h>

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/Game.h"
#include "picturesets/PicForm.h"
#include "picturesets/tests/PictureFixture.h"
#include "platform/archive/tests/ZipFixture.h"
#include "platform/folders/Folders.h"
#include "platform/handoff/HandOffClient.h"
#include "platform/handoff/HandOffMessage.h"
#include "platform/handoff/InstanceLock.h"
#include "platform/settings/SettingsStore.h"
#include "shell/BoardWidget.h"
#include "shell/GameForm.h"
#include "shell/GameSound.h"
#include "shell/MovePlayer.h"
#include "shell/SecondInstance.h"
#include "shell/SocketHandOff.h"
#include "shell/tests/SmallGames.h"
#include "testing/ModalAnswers.h"
#include "testing/QtTestMain.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const QColor SetColour(200, 30, 40);

fs::path home() { return qEnvironmentVariable("HOME").toStdString(); }
fs::path program() { return platform::folders::programFolder(); }
fs::path runtime() { return qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString(); }
fs::path socketFile() { return runtime() / "zelvo-handoff.socket"; }
// The folder of the real program's settings and of the sound scheme that its sound control
// registers in: a second instance, which touches no setting and plays no sound, never makes it.
fs::path companyConfig() {
    return fs::path(qEnvironmentVariable("XDG_CONFIG_HOME").toStdString()) / "Vantreo Software";
}

// A set file whose twelve pictures are all of one colour.
void writeSet(const fs::path& path) {
    archive_fixture::Entries entries;
    for (char letter = 'A'; letter <= 'L'; ++letter) {
        entries.emplace_back(std::string(1, letter) + ".bmp",
                             picture_fixture::pictureBytes("bmp", SetColour));
    }
    archive_fixture::writeZip(path, entries);
}

// The game that runs: started as the program starts it, over its own settings file.
struct RunningGame {
    RunningGame()
        : store(platform::settings::SettingsStore::inFile(home() / "running-game.conf", "Zelvo")),
          form(store, sound, handOff) {}

    void start() {
        QVERIFY(!shell::startInstance(handOff, {}).ended());
        form.load();
        form.showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(handOff.serving());
    }
    std::string stored(const std::string& key) { return store.ReadSetting(key, "<absent>"); }
    // True when every tile with a shape shows the colour of the handed-over set.
    bool showsTheSet() {
        int shown = 0;
        for (int tile = 0; tile < game::CellCount; ++tile) {
            if (form.game().code(tile) > 0 && form.board().tileExists(tile)) {
                if (!picture_fixture::showsColour(form.board().picture(tile).toImage(),
                                                  SetColour)) {
                    return false;
                }
                ++shown;
            }
        }
        return shown > 0;
    }

    platform::settings::SettingsStore store;
    shell::SilentSound sound;
    shell::SocketHandOff handOff;
    shell::GameForm form;
};

// Starts the real program with `arguments` and runs events until it ends (at most 10 s, so that
// a slow machine fails nothing). Returns its exit code, -1 when it did not end.
int runProgram(const QStringList& arguments, QProcess* process = nullptr,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess own;
    QProcess& running = process != nullptr ? *process : own;
    running.setProcessEnvironment(environment);
    running.setProgram(QString::fromStdString((program() / "zelvo").string()));
    running.setArguments(arguments);
    running.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    running.start();
    if (!running.waitForStarted(5000)) {
        return -1;
    }
    QElapsedTimer clock;
    clock.start();
    while (running.state() != QProcess::NotRunning && clock.elapsed() < 10000) {
        QTest::qWait(5);
    }
    if (running.state() != QProcess::NotRunning) {
        running.kill();
        running.waitForFinished();
        return -1;
    }
    return running.exitStatus() == QProcess::NormalExit ? running.exitCode() : -1;
}

QString downloaded(const std::string& fileName) {
    fs::create_directories(home() / "Downloads");
    writeSet(home() / "Downloads" / fileName);
    return QString::fromStdString((home() / "Downloads" / fileName).string());
}

// Hands `setName` over from another thread, as a second instance does, while this thread runs
// the game's events.
platform::handoff::SendResult handOver(const std::string& setName) {
    std::atomic<bool> done{false};
    platform::handoff::SendResult result = platform::handoff::SendResult::Failed;
    std::thread sender([&] {
        result = platform::handoff::sendHandOff(socketFile(), setName, 700ms);
        done = true;
    });
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    sender.join();
    return result;
}

// The sounds a game plays, and whether at the exit sound the game still served and still held
// the instance lock.
class ExitWatch final : public shell::GameSound {
public:
    explicit ExitWatch(const shell::SocketHandOff& handOff) : m_handOff(handOff) {}
    void setEnabled(bool) override {}
    void setAppTitle(const std::string&) override {}
    void registerDefaultSound(std::string_view, const std::string&) override {}
    void playSound(std::string_view event, bool) override {
        if (event == "Exit") {
            exitPlayed = true;
            servedAtExit = m_handOff.serving();
            heldAtExit =
                platform::handoff::InstanceLock(runtime() / "zelvo-handoff.lock").state() !=
                platform::handoff::InstanceLock::State::Held;
        }
    }
    std::string showSoundControlPanel() override { return {}; }
    void showAbout() override {}

    bool exitPlayed = false;
    bool servedAtExit = true;
    bool heldAtExit = true;

private:
    const shell::SocketHandOff& m_handOff;
};

void sendRaw(const QByteArray& bytes) {
    QLocalSocket connection;
    connection.connectToServer(QString::fromStdString(socketFile().string()));
    QVERIFY(connection.waitForConnected(1000));
    connection.write(bytes);
    connection.waitForBytesWritten(1000);
    connection.disconnectFromServer();
}

}  // namespace

class HandOffEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        fs::copy_file(ZELVO_PROGRAM, program() / "zelvo", fs::copy_options::overwrite_existing);
    }

    // Every test has a runtime folder of its own, and the program folder holds no set.
    void init() {
        static int count = 0;
        const fs::path folder = home() / ("runtime-" + std::to_string(++count));
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder.string()));
        for (const auto& entry : fs::directory_iterator(program())) {
            if (entry.path().extension() == ".zvs") {
                fs::remove(entry.path());
            }
        }
        fs::remove(home() / "running-game.conf");
        fs::remove_all(companyConfig());
    }

    void aSetFileFromAnotherFolderIsMovedAndShown() {
        RunningGame running;
        running.start();
        running.form.showMinimized();
        const QString file = downloaded("Birds.zvs");
        QCOMPARE(runProgram({file}), 0);
        // The running game comes back to the front.
        QTRY_VERIFY(!(running.form.windowState() & Qt::WindowMinimized));
        QVERIFY(!fs::exists(file.toStdString()));
        QVERIFY(fs::exists(program() / "Birds.zvs"));
        QTRY_COMPARE(running.form.PicFile(), QStringLiteral("Birds"));
        QVERIFY(running.showsTheSet());
        QVERIFY(!running.form.menus().DefaultIcons->isChecked());
        QVERIFY(running.form.menus().PreviousIcons->isVisible());
        QVERIFY(running.form.menus().PreviousIcons->isChecked());
        QCOMPARE(running.form.menus().PreviousIcons->text(), QStringLiteral("Birds"));
        QCOMPARE(running.stored("PicFile"), std::string("Birds"));
        QVERIFY(!fs::exists(companyConfig()));
    }

    // The player who opens a set file sees it, and it stays the current set.
    void aFirstStartWithASetFileShowsAndStoresIt() {
        writeSet(program() / "Fish.zvs");
        RunningGame first;
        first.store.WriteSetting("PicFile", "Fish");
        const QString file = downloaded("Birds.zvs");
        const shell::InstanceStart start =
            shell::startInstance(first.handOff, {file.toStdString()});
        QVERIFY(!start.ended());
        QCOMPARE(start.setName, QStringLiteral("Birds"));
        first.form.load(start.setName);
        QCOMPARE(first.form.PicFile(), QStringLiteral("Birds"));
        QVERIFY(first.showsTheSet());
        QCOMPARE(first.form.menus().PreviousIcons->text(), QStringLiteral("Birds"));
        QCOMPARE(first.stored("PicFile"), std::string("Birds"));
        QVERIFY(!fs::exists(file.toStdString()));
    }

    // A set file that cannot be taken changes nothing in the running game; the second start says
    // why, once, and ends.
    void aSetFileThatCannotBeTakenLeavesTheRunningGamesSet() {
        writeSet(program() / "Birds.zvs");
        RunningGame running;
        running.store.WriteSetting("PicFile", "Birds");
        running.start();
        QVERIFY(running.showsTheSet());
        fs::create_directories(program() / "Cats.zvs");
        const QString file = downloaded("Cats.zvs");
        QStringList reports;
        shell::SocketHandOff second;
        const shell::InstanceStart start = shell::startInstance(
            second, {file.toStdString()}, [&](const QString& text) { reports << text; });
        fs::remove(program() / "Cats.zvs");
        QCOMPARE(start.outcome, shell::HandOffOutcome::KeptByOther);
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports[0].contains(QStringLiteral("\"Cats.zvs\" was not taken")),
                 qPrintable(reports[0]));
        QTest::qWait(300);
        QCOMPARE(running.form.PicFile(), QStringLiteral("Birds"));
        QVERIFY(running.showsTheSet());
        QCOMPARE(running.stored("PicFile"), std::string("Birds"));
        QVERIFY(fs::exists(file.toStdString()));
    }

    void withoutAFileTheDefaultPicturesComeBack() {
        writeSet(program() / "Birds.zvs");
        RunningGame running;
        running.store.WriteSetting("PicFile", "Birds");
        running.start();
        QVERIFY(running.showsTheSet());
        QCOMPARE(runProgram({}), 0);
        QTRY_COMPARE(running.form.PicFile(), QString());
        QVERIFY(!running.showsTheSet());
        QVERIFY(running.form.menus().DefaultIcons->isChecked());
        QVERIFY(!running.form.menus().PreviousIcons->isVisible());
        QCOMPARE(running.stored("PicFile"), std::string());
        QVERIFY(!fs::exists(companyConfig()));
    }

    // The first game holds the instance lock but does not serve yet: the second start says so
    // and ends with no window.
    void aSecondStartWhileTheFirstLoadsHandsOverNothing() {
        shell::SocketHandOff loading;
        QCOMPARE(loading.handToRunningInstance(""), shell::HandOffOutcome::Run);
        const QString file = downloaded("Fish.zvs");
        QCOMPARE(runProgram({file}), 1);
        // The file has been moved all the same, and can be chosen later.
        QVERIFY(fs::exists(program() / "Fish.zvs"));
        QVERIFY(!fs::exists(companyConfig()));
        QVERIFY(!fs::exists(socketFile()));
    }

    // A start that finds the lock taken and gets no answer becomes the running game when the
    // holder gives the lock up within its second, as an ending game does just after it stops
    // serving.
    void aStartWhileTheGameEndsBecomesTheRunningGame() {
        shell::SocketHandOff ending;
        QCOMPARE(ending.handToRunningInstance(""), shell::HandOffOutcome::Run);
        std::atomic<bool> done{false};
        shell::HandOffOutcome outcome = shell::HandOffOutcome::NotAnswered;
        shell::SocketHandOff next;
        std::thread second([&] {
            outcome = next.handToRunningInstance("Birds");
            done = true;
        });
        QTest::qWait(150);
        ending.leave();
        QTRY_VERIFY(done);
        second.join();
        QCOMPARE(outcome, shell::HandOffOutcome::Run);
    }

    void aStaleSocketOfAKilledGameGivesWayToTheNextStart() {
        QProcess killed;
        killed.setProgram(QString::fromStdString((program() / "zelvo").string()));
        killed.start();
        QVERIFY(killed.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(fs::exists(fs::symlink_status(socketFile())), 10000);
        killed.kill();
        QVERIFY(killed.waitForFinished(5000));
        QVERIFY(fs::exists(fs::symlink_status(socketFile())));

        RunningGame running;
        running.start();
        QCOMPARE(runProgram({downloaded("Cats.zvs")}), 0);
        QTRY_COMPARE(running.form.PicFile(), QStringLiteral("Cats"));
        QVERIFY(running.showsTheSet());
    }

    // Whatever stands at the socket's path keeps no game from serving: the lock's holder clears
    // it, and a link there goes without what it points to.
    void whatStandsAtTheSocketPathGivesWayToTheLockHolder() {
        const fs::path kept = home() / "kept";
        fs::create_directories(kept);
        const std::vector<std::pair<const char*, std::function<void()>>> plants = {
            {"a plain file", [] { std::ofstream(socketFile()) << "x"; }},
            {"a folder", [] { fs::create_directories(socketFile() / "inside"); }},
            {"a dangling link", [] { fs::create_symlink(home() / "missing", socketFile()); }},
            {"a link to a folder", [&] { fs::create_directory_symlink(kept, socketFile()); }},
        };
        int planted = 0;
        for (const auto& [what, plant] : plants) {
            qInfo("%s at the socket's path", what);
            plant();
            {
                RunningGame running;
                running.start();
                const std::string name = "Cats" + std::to_string(++planted);
                QCOMPARE(runProgram({downloaded(name + ".zvs")}), 0);
                QTRY_COMPARE(running.form.PicFile(), QString::fromStdString(name));
            }
            QVERIFY(fs::is_directory(kept));
        }
    }

    // The lock and the hand-off need no display: a second instance is done before it would
    // connect to one (here a display that does not exist).
    void aSecondInstanceHandsOverBeforeItConnectsToTheDisplay() {
        RunningGame running;
        running.start();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":65000"));
        QCOMPARE(runProgram({downloaded("Birds.zvs")}, nullptr, environment), 0);
        QTRY_COMPARE(running.form.PicFile(), QStringLiteral("Birds"));
    }

    // A start during the exit sound must not hand over to a game that is ending: the game stops
    // serving and gives the lock up before that sound.
    void theEndingGameLeavesBeforeItsExitSound() {
        shell::SocketHandOff handOff;
        ExitWatch sound(handOff);
        auto store =
            platform::settings::SettingsStore::inFile(home() / "running-game.conf", "Zelvo");
        shell::GameForm form(store, sound, handOff);
        QVERIFY(!shell::startInstance(handOff, {}).ended());
        form.load();
        form.showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(handOff.serving());
        form.close();
        QVERIFY(sound.exitPlayed);
        QVERIFY(!sound.servedAtExit);
        QVERIFY(!sound.heldAtExit);
    }

    void badTrafficOnTheSocketLeavesTheGamePlaying() {
        RunningGame running;
        running.start();
        writeSet(program() / "Birds.zvs");
        sendRaw("garbage that is no message at all");
        sendRaw(QByteArray::fromStdString(platform::handoff::encodeHandOff("Birds")).left(10));
        sendRaw(QByteArray(256 * 1024, 'x'));
        sendRaw(QByteArray::fromStdString(platform::handoff::encodeHandOff("../Birds")));
        sendRaw(QByteArray::fromStdString(platform::handoff::encodeHandOff("Bir\nds")));
        std::vector<std::unique_ptr<QLocalSocket>> flood;
        for (int i = 0; i < 100; ++i) {
            flood.push_back(std::make_unique<QLocalSocket>());
            flood.back()->connectToServer(QString::fromStdString(socketFile().string()));
            QCoreApplication::processEvents();
        }
        QTest::qWait(1300);  // the idle connections are cut off meanwhile
        flood.clear();
        QCOMPARE(running.form.PicFile(), QString());

        // The game plays on: a move of two tiles scores one point.
        game::StartPosition position = shell_test::bombGame();
        position.codes[game::cellIndex(2, 10)] = 0;
        running.form.game().loadPosition(position);
        const QPoint tile = running.form.board().tileRect(game::cellIndex(0, 10)).center();
        QTest::mouseMove(&running.form.board(), QPoint(1, 1));
        QTest::mouseMove(&running.form.board(), tile);
        QTRY_COMPARE(running.form.game().markCount(), 2);
        testing_support::ModalAnswers answers;
        answers.answerEveryMessage(QMessageBox::No);
        QTest::mouseClick(&running.form.board(), Qt::LeftButton, {}, tile);
        QCOMPARE(running.form.game().code(game::cellIndex(0, 10)), 2);

        // And it still takes a real hand-off.
        QCOMPARE(runProgram({}), 0);
        QCOMPARE(runProgram({downloaded("Birds.zvs")}), 0);
        QTRY_COMPARE(running.form.PicFile(), QStringLiteral("Birds"));
    }

    // A hand-off while a blast is still shown is applied at once: the move is shown to its end
    // first, so the new set's pictures go on the board as the position is.
    void aHandOffDuringAMoveIsAppliedAtOnce() {
        RunningGame running;
        running.start();
        writeSet(program() / "Birds.zvs");
        running.form.game().loadPosition(shell_test::bombGame());
        bool sentDuringTheMove = false;
        bool changedDuringTheMove = false;
        QTimer watch;
        watch.setInterval(1);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (running.form.movePlayer().running() && !running.form.PicFile().isEmpty()) {
                changedDuringTheMove = true;
            }
        });
        watch.start();
        testing_support::ModalAnswers answers;
        answers.answerEveryMessage(QMessageBox::No);
        QTest::mouseClick(&running.form.board(), Qt::LeftButton, {},
                          running.form.board().tileRect(game::cellIndex(2, 10)).center());
        sentDuringTheMove = running.form.movePlayer().running();
        QCOMPARE(handOver("Birds"), platform::handoff::SendResult::Delivered);
        QTRY_COMPARE(running.form.PicFile(), QStringLiteral("Birds"));
        watch.stop();
        QVERIFY(sentDuringTheMove);
        QVERIFY(!changedDuringTheMove);
        QVERIFY(running.showsTheSet());
        QCOMPARE(running.stored("PicFile"), std::string("Birds"));
    }

    // The chooser works with the current set as it was when it opened.
    void aHandOffWhileTheChooserIsOpenWaitsForItToClose() {
        RunningGame running;
        running.start();
        writeSet(program() / "Birds.zvs");
        bool appliedWhileOpen = true;
        QTimer::singleShot(50, [&] {
            QVERIFY(running.form.picForm().isModal() && running.form.picForm().isVisible());
            QCOMPARE(handOver("Birds"), platform::handoff::SendResult::Delivered);
            QTest::qWait(300);
            appliedWhileOpen = !running.form.PicFile().isEmpty();
            running.form.picForm().reject();
        });
        running.form.menus().SelectIcons->trigger();
        QVERIFY(!appliedWhileOpen);
        QTRY_COMPARE(running.form.PicFile(), QStringLiteral("Birds"));
        QVERIFY(running.showsTheSet());
        QCOMPARE(running.stored("PicFile"), std::string("Birds"));
    }
};

ZELVO_QTEST_MAIN(HandOffEndToEndTest)
#include "HandOffEndToEndTest.moc"
