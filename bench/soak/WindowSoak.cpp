// zelvo-soak-window: the game window offscreen playing many moves over many deals, with level
// changes, set changes and resizes, reporting its memory and descriptors as it goes.
// Usage: zelvo-soak-window [MOVES] (10000 unless given).
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "bench/soak/MoveFinder.h"
#include "bench/soak/ProcessFigures.h"
#include "bench/window/TileMouse.h"
#include "game/Game.h"
#include "picturesets/PicForm.h"
#include "picturesets/SetSaver.h"
#include "platform/folders/Folders.h"
#include "platform/settings/SettingsStore.h"
#include "shell/BoardWidget.h"
#include "shell/GameForm.h"
#include "shell/GameSound.h"
#include "shell/SocketHandOff.h"
#include "shell/StatusStrip.h"

namespace {

namespace fs = std::filesystem;

// Names run from Soak0 to Soak3. The set changes below take a remainder by this count, so they ask
// only for sets that makeSets has written.
constexpr int SetCount = 4;

// Sets of one-coloured pictures in the program folder, so that set changes load real files.
void makeSets(const fs::path& program) {
    fs::create_directories(program / "Temp");
    for (int set = 0; set < SetCount; ++set) {
        const fs::path file = program / ("Soak" + std::to_string(set) + ".zvs");
        std::ofstream(file).close();
        picturesets::Replacements replacements;
        for (int position = 0; position < 12; ++position) {
            QImage picture(32, 32, QImage::Format_RGB32);
            // Steps of 30 spread twelve hues round the circle, and each set is shifted by 11 more,
            // so no two pictures share a hue. The last picture of set 3 gets (330 + 33) % 360 = 3.
            picture.fill(QColor::fromHsv((position * 30 + set * 11) % 360, 200, 220));
            replacements[static_cast<std::size_t>(position)] = {
                picturesets::Replacement::Kind::Bitmap, {}, picture};
        }
        picturesets::saveReplacements(QString::fromStdString(file.string()),
                                      QString::fromStdString((program / "Temp").string()),
                                      replacements);
    }
}

// Answers the game-over question with No and any other box with OK.
void answerMessageBoxes(QObject* owner) {
    // A modal box runs its own event loop and holds up the code that opened it. A timer still
    // fires inside that loop, so the box can be answered from there. The owner deletes the timer
    // when it goes.
    auto* timer = new QTimer(owner);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, owner, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Most ticks find no box. One that is not visible yet is left for a later tick.
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        // button() returns null when the box has no such button, which is how the game-over
        // question is told from the others.
        QAbstractButton* no = box->button(QMessageBox::No);
        (no != nullptr ? no : box->button(QMessageBox::Ok))->click();
    });
    timer->start();
}

// Handling one event can post others, so a few passes are made. Each handles what is pending and
// returns without waiting for timers that are not yet due.
void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// A second start handing a set name to the running game, as `zelvo NAME` does: from another
// thread, with the window's event loop running meanwhile so that the game can serve it.
bool handOff(const fs::path& channel, const std::string& setName) {
    // The thread writes delivered first and done last, and the caller reads delivered only after
    // join, so the plain bool needs no lock.
    std::atomic<bool> done{false};
    bool delivered = false;
    // The lambda captures locals by reference, which holds because the thread is joined before
    // this function returns. It makes its own SocketHandOff on the same folder, as a second
    // process would.
    std::thread second([&] {
        delivered = shell::SocketHandOff(channel).handToRunningInstance(setName) ==
                    shell::HandOffOutcome::HandedOver;
        done = true;
    });
    while (!done) {
        // The 10 ms limit brings control back regularly to look at done.
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    second.join();
    // More passes after the thread has ended give the game time to act on the name before play
    // goes on.
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return delivered;
}

// Errors go into a code and are not thrown, so a folder that is missing or cannot be read counts
// as 0.
std::size_t filesIn(const fs::path& folder) {
    std::size_t count = 0;
    std::error_code error;
    for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        ++count;
    }
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    const long wanted = argc > 1 ? std::atol(argv[1]) : 10000;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Has to be set before the QApplication below, which chooses its platform plugin on
        // construction.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const fs::path root = fs::path(cache != nullptr ? cache : "/tmp") / "zelvo-soak-window";
    const fs::path program = root / "program";
    fs::remove_all(root);
    QApplication application(argc, argv);
    makeSets(program);
    platform::folders::setProgramFolder(program);

    long moves = 0;
    int deals = 0;
    int handOffs = 0;
    int delivered = 0;
    soak::ProcessFigures start;
    soak::ProcessFigures afterFirstThousand;
    {
        auto store = platform::settings::SettingsStore::inFile(root / "Zelvo.conf", "Zelvo");
        shell::SilentSound sound;
        const fs::path channel = root / "runtime";
        fs::create_directories(channel);
        // Replaces the folder's permissions, leaving access to the owner alone.
        fs::permissions(channel, fs::perms::owner_all);
        // The store, the sound and this channel are declared before the form that is given them,
        // so they are destroyed after it.
        shell::SocketHandOff channelOfTheGame(channel);
        shell::GameForm form(store, sound, channelOfTheGame);
        QObject owner;
        // Started before load, so that a box opened at any point from there on is answered and
        // cannot hold up the run.
        answerMessageBoxes(&owner);
        form.load();
        form.showCentred();
        settle();
        std::mt19937 random(20261230);
        // Measured once the window is shown and its first events are handled, so the cost of
        // starting up does not count as growth.
        start = soak::processFigures();
        soak::printFigures("window start", 0, start);
        while (moves < wanted) {
            const int tile = soak::findMove(form.game(), random);
            if (tile < 0 || form.game().gameOver()) {
                // The changes below come every 7, 5, 11 and 3 deals. These numbers share no
                // factor, so the changes meet in varying combinations, and all four fall together
                // first at deal 1155.
                ++deals;
                if (deals % 7 == 0) {
                    QComboBox* level = form.statusStrip().level();
                    const int index = deals / 7 % level->count();
                    level->setCurrentIndex(index);
                    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by
                    // the user. Emitting it here runs whatever is connected to that signal.
                    emit level->activated(index);
                } else {
                    form.statusStrip().resetButton()->click();
                }
                if (deals % 5 == 0) {
                    // Deals 5, 10, 15 and 20 give Soak1, Soak2, Soak3 and Soak0.
                    const QString set = QStringLiteral("Soak%1").arg(deals / 5 % SetCount);
                    // The game form and the chooser are both told the name, and the chooser loads
                    // the pictures before SetPictures is called.
                    form.setPicFile(set);
                    form.picForm().setPicFile(set);
                    form.picForm().LoadPictures();
                    form.SetPictures(nullptr);
                }
                if (deals % 11 == 0) {
                    ++handOffs;
                    const QString set = QStringLiteral("Soak%1").arg(deals / 11 % SetCount);
                    if (handOff(channel, set.toStdString())) {
                        ++delivered;
                    }
                }
                if (deals % 3 == 0) {
                    // The factor goes from 1.0 to 2.0 in quarters: deal 3 gives 1.25, deal 12
                    // gives 2.0 and deal 15 is back at 1.0. It is applied to basePixels and not to
                    // the current size, so resizes do not build up.
                    const double factor = 1.0 + 0.25 * (deals / 3 % 5);
                    form.resize(qRound(form.basePixels().width() * factor),
                                qRound(form.basePixels().height() * factor));
                }
                // Lets the new deal and any resize take effect before findMove reads the board
                // again.
                settle();
                continue;
            }
            // The order is that of a real mouse: the pointer reaches the tile, then the button
            // goes down and up.
            bench_window::sendMouseToTile(form.board(), QEvent::MouseMove, tile);
            bench_window::sendMouseToTile(form.board(), QEvent::MouseButtonPress, tile);
            bench_window::sendMouseToTile(form.board(), QEvent::MouseButtonRelease, tile);
            settle();
            ++moves;
            if (moves == 1000) {
                afterFirstThousand = soak::processFigures();
                soak::printFigures("window after 1000 moves", moves, afterFirstThousand);
            }
        }
        // Read before the form closes, so that both ends of the comparison have an open window.
        const soak::ProcessFigures end = soak::processFigures();
        soak::printFigures("window end", moves, end);
        std::printf("window hand-offs %d, delivered %d, set shown at the end %s\n", handOffs,
                    delivered, qPrintable(form.PicFile()));
        std::printf(
            "window deals %d; resident growth after the first 1000 moves %.1f %%; "
            "descriptors %+ld\n",
            deals, soak::growthPercent(afterFirstThousand, end),
            end.openDescriptors - start.openDescriptors);
        soak::printNewDescriptors(start, end);
        form.close();
    }
    // Counted after the form and its helpers are destroyed, so files they remove on closing are
    // not included.
    std::printf("window files left in the working folder: %zu\n", filesIn(program / "Temp"));
    fs::remove_all(root);
    return 0;
}
