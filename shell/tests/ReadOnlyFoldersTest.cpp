// The game window with its program folder, its settings folder or both read-only: it starts,
// plays, and loses nothing that was stored.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "game/Game.h"
#include "picturesets/SetSaver.h"
#include "platform/folders/Folders.h"
#include "platform/settings/SettingsStore.h"
#include "shell/BoardWidget.h"
#include "shell/GameForm.h"
#include "shell/GameSound.h"
#include "shell/InstanceHandOff.h"
#include "shell/StatusStrip.h"
#include "testing/ModalAnswers.h"
#include "testing/PermissionChecks.h"
#include "testing/TemporaryHome.h"

namespace {

namespace fs = std::filesystem;
using platform::settings::SettingsStore;

// Plays a short game in a real window while its folders refuse writing, and compares the files on
// disk byte for byte with copies read beforehand. A data table chooses which of the two folders is
// protected. ReadOnlyTree takes the write permission away for one block and gives it back at the
// end, so the window, the settings store and their last writes all have to live and end inside
// that block.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every folder and file below `root`, and `root` itself, read-only or writable again.
void setReadOnly(const fs::path& root, bool readOnly) {
    // Folders keep the execute permission, without which their entries could not be reached. This
    // also lets the iterator below step into a folder whose mode it has just changed.
    const auto folder =
        readOnly ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all;
    const auto file =
        readOnly ? fs::perms::owner_read : fs::perms::owner_read | fs::perms::owner_write;
    // The iterator yields what is below the root but not the root itself, which is why the root is
    // handled apart: first when opening the tree, last when closing it.
    if (!readOnly) {
        fs::permissions(root, folder);
    }
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        fs::permissions(entry.path(), entry.is_directory() ? folder : file);
    }
    if (readOnly) {
        fs::permissions(root, folder);
    }
}

// Keeps a folder tree read-only while it lives, whichever way the test leaves.
class ReadOnlyTree {
public:
    // An empty path means "leave the tree alone", so a test can declare the object in every row
    // and let the flag decide.
    ReadOnlyTree(const fs::path& root, bool readOnly) : m_root(readOnly ? root : fs::path()) {
        if (!m_root.empty()) setReadOnly(m_root, true);
    }
    ~ReadOnlyTree() {
        if (!m_root.empty()) setReadOnly(m_root, false);
    }
    // A copy would give the write permission back at its own end, while the first object should
    // still hold the tree read-only.
    ReadOnlyTree(const ReadOnlyTree&) = delete;
    ReadOnlyTree& operator=(const ReadOnlyTree&) = delete;

private:
    fs::path m_root;
};

}  // namespace

class ReadOnlyFoldersTest : public QObject {
    Q_OBJECT

private slots:
    void theGamePlaysAndKeepsWhatWasStored_data() {
        QTest::addColumn<bool>("programReadOnly");
        QTest::addColumn<bool>("settingsReadOnly");
        QTest::newRow("program folder") << true << false;
        QTest::newRow("settings folder") << false << true;
        QTest::newRow("both") << true << true;
    }

    void theGamePlaysAndKeepsWhatWasStored() {
        QFETCH(bool, programReadOnly);
        QFETCH(bool, settingsReadOnly);
        // Each row works in a folder named after its tag, so no row meets files that another one
        // left.
        const fs::path root =
            fs::path(qgetenv("XDG_CACHE_HOME").constData()) / QTest::currentDataTag();
        const fs::path program = root / "program";
        const fs::path settings = root / "settings";
        fs::create_directories(program / "Temp");
        fs::create_directories(settings);

        // A set with one picture of its own, and settings that choose it.
        const fs::path set = program / "Birds.zvs";
        // The set starts as an empty file, which saveReplacements then fills with the one red
        // picture.
        std::ofstream(set).close();
        picturesets::Replacements replacements;
        QImage red(32, 32, QImage::Format_RGB32);
        red.fill(Qt::red);
        replacements[0] = {picturesets::Replacement::Kind::Bitmap, {}, red};
        QVERIFY(!picturesets::saveReplacements(QString::fromStdString(set.string()),
                                               QString::fromStdString((program / "Temp").string()),
                                               replacements));
        const fs::path conf = settings / "Zelvo.conf";
        // Best3 is the value to watch: the game below is played on the same level 3.
        std::ofstream(conf) << "[Zelvo]\nShapes=3\nBest3=7\nPicFile=Birds\n";
        const std::string setBefore = bytesOf(set);
        const std::string confBefore = bytesOf(conf);
        platform::folders::setProgramFolder(program);
        {
            // Declared first and therefore destroyed last: what the form and the store still write
            // while they are destroyed meets the read-only folders too.
            const ReadOnlyTree programTree(program, programReadOnly);
            const ReadOnlyTree settingsTree(settings, settingsReadOnly);
            SettingsStore store = SettingsStore::inFile(conf, "Zelvo");
            shell::SilentSound sound;
            shell::NoHandOff handOff;
            testing_support::ModalAnswers answers;
            // A message about a failed write would otherwise wait for a click that never comes.
            answers.answerEveryMessage(QMessageBox::No);
            shell::GameForm form(store, sound, handOff);
            form.load();
            form.showCentred();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QCOMPARE(form.PicFile(), QStringLiteral("Birds"));

            // A level change and a whole game, each of which writes settings.
            QComboBox* level = form.statusStrip().level();
            level->setCurrentIndex(0);
            // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so
            // the test emits it itself.
            emit level->activated(0);
            QCOMPARE(form.game().numShapes(), 3);
            // The two neighbouring 1s form a group and the single 2 has no partner. The pointer
            // marks 2 tiles, one click removes them, and no move is left: the game is over.
            game::StartPosition position;
            position.level = 3;
            position.codes[game::cellIndex(0, 10)] = 1;
            position.codes[game::cellIndex(0, 9)] = 1;
            position.codes[game::cellIndex(1, 10)] = 2;
            form.game().loadPosition(position);
            const QPoint tile = form.board().tileRect(game::cellIndex(0, 10)).center();
            // Starting from another place makes the next move a real change of position, whatever
            // the pointer did before.
            QTest::mouseMove(&form.board(), QPoint(1, 1));
            QTest::mouseMove(&form.board(), tile);
            QTRY_COMPARE(form.game().markCount(), 2);
            QTest::mouseClick(&form.board(), Qt::LeftButton, {}, tile);
            QTRY_VERIFY(form.game().gameOver());
            form.close();
            // Forces pending settings out while the folders are still protected, so a failing
            // write happens inside the block.
            store.flush();
            for (const QString& text : answers.messageTexts()) {
                qInfo("message: %s", qPrintable(QString(text).replace('\n', ' ')));
            }
        }
        platform::folders::setProgramFolder({});
        QCOMPARE(bytesOf(set), setBefore);
        if (settingsReadOnly) {
            QCOMPARE(bytesOf(conf), confBefore);
        } else {
            // With a writable settings folder the file may change, since the level and the game
            // are stored, but the old best entry has to survive.
            QVERIFY(bytesOf(conf).find("Best3=7") != std::string::npos);
        }
    }
};

// Written out instead of using ZELVO_QTEST_MAIN because the permissions must be dropped before the
// temporary home is made. No program folder is set here, as each row sets its own.
int main(int argc, char** argv) {
    // Root would write into the read-only folders: this program runs with a user's permissions.
    testing_support::dropFileOverridesForGood();
    testing_support::TemporaryHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    ReadOnlyFoldersTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ReadOnlyFoldersTest.moc"
