// Starts game windows over settings files of their own for the window tests.
#include "shell/tests/GameWindowFixture.h"

#include <QLabel>
#include <QTest>
#include <QtGlobal>

#include "picturesets/PicForm.h"
#include "shell/BoardWidget.h"
#include "shell/CounterBox.h"
#include "shell/StatusStrip.h"

namespace shell_test {

namespace {

// Builds a game window whose settings, sound and hand-off belong to one test. The constructor
// writes the given settings to a new file, then builds the form over them and loads it; showing it
// is a separate step. The counter gives each window in the process its own file name, test-1.conf,
// then test-2.conf, so settings don't leak between tests.
std::string freshSettingsFile() {
    static int count = 0;
    return std::string(qgetenv("XDG_CONFIG_HOME").constData()) + "/test-" +
           std::to_string(++count) + ".conf";
}

}  // namespace

void RecordingSound::setEnabled(bool enabled) { calls.push_back(enabled ? "enabled" : "disabled"); }

void RecordingSound::setAppTitle(const std::string& title) { calls.push_back("title " + title); }

// The file argument is dropped, so a test can check which events are registered but not their
// files.
void RecordingSound::registerDefaultSound(std::string_view event, const std::string&) {
    calls.push_back("register " + std::string(event));
}

// For example, event "Exit" with wait set is recorded as "play Exit wait".
void RecordingSound::playSound(std::string_view event, bool wait) {
    calls.push_back("play " + std::string(event) + (wait ? " wait" : ""));
}

std::string RecordingSound::showSoundControlPanel() {
    calls.push_back("panel");
    return {};
}

void RecordingSound::showAbout() { calls.push_back("about"); }

GameWindow::GameWindow(const StoredSettings& stored)
    : store(platform::settings::SettingsStore::inFile(freshSettingsFile(), "Zelvo")) {
    // Must come before load(), so that the form starts with these values already stored.
    for (const auto& [key, value] : stored) {
        store.WriteSetting(key, value);
    }
    form = std::make_unique<shell::GameForm>(store, sound, handOff);
    form->load();
}

void GameWindow::show() {
    form->showCentred();
    // On a timeout QVERIFY records the failure and leaves only show(); the calling test runs on.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

std::string GameWindow::stored(const std::string& key) {
    // The marker keeps a missing key apart from one stored as an empty string.
    return store.ReadSetting(key, "<absent>");
}

QString GameWindow::counter(game::Counter counter) {
    return form->statusStrip().counter(counter)->text();
}

QPoint GameWindow::centre(int tile) { return form->board().tileRect(tile).center(); }

void GameWindow::pointAt(int tile) {
    QTest::mouseMove(&form->board(), QPoint(1, 1));
    QTest::mouseMove(&form->board(), centre(tile));
}

bool showsThePosition(shell::GameForm& form) {
    for (int tile = 0; tile < game::CellCount; ++tile) {
        if (!form.board().tileExists(tile)) continue;
        const int code = form.game().code(tile);
        if (code == game::Empty) {
            if (!form.board().isBlank(tile)) return false;
        } else if (form.board().picture(tile).cacheKey() !=
                   form.picForm().Pic(game::pictureOf(code)).cacheKey()) {
            // Cache keys match only when both pixmaps share the same data, so an equal-looking
            // copy counts as different.
            return false;
        }
    }
    return true;
}

}  // namespace shell_test
