// zelvo-bench-board: a click on a 20-tile group at 48 x 48 tiles, a hover that changes the
// highlight (by mouse and by the keyboard's cursor) and one resize handling at 1.5 times the base
// size, and a new deal at a large window size, each up to the repainted board; the built-in
// pictures drawn at a new size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <chrono>
#include <memory>

#include "bench/window/TileMouse.h"
#include "game/Game.h"
#include "picturesets/BuiltInPictures.h"
#include "platform/settings/SettingsStore.h"
#include "shell/BoardWidget.h"
#include "shell/GameForm.h"
#include "shell/GameSound.h"
#include "shell/InstanceHandOff.h"
#include "shell/MovePlayer.h"
#include "testing/TemporaryHome.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr QSize LargeSize(2360, 1651);

struct Window {
    Window() : store(platform::settings::SettingsStore::inFile(configFile(), "Zelvo")) {
        form = std::make_unique<shell::GameForm>(store, sound, handOff);
        form->load();
        form->showCentred();
        settle();
    }
    static std::string configFile() {
        return std::string(qgetenv("XDG_CONFIG_HOME").constData()) + "/bench.conf";
    }
    void settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    void resize(double factor) {
        const QSize base = form->basePixels();
        form->resize(qRound(base.width() * factor), qRound(base.height() * factor));
        settle();
    }
    void send(QEvent::Type type, int tile) {
        bench_window::sendMouseToTile(form->board(), type, tile);
    }

    void key(Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&form->board(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(&form->board(), &release);
    }

    platform::settings::SettingsStore store;
    shell::SilentSound sound;
    shell::NoHandOff handOff;
    std::unique_ptr<shell::GameForm> form;
};

// Made on first use and gone before the application: the window needs the application alive.
std::unique_ptr<Window> instance;

Window& window() {
    if (!instance) instance = std::make_unique<Window>();
    return *instance;
}

// Columns 0 and 1 hold a group of 20 tiles of shape 1; the rest is a chequer of shapes 2 and 3
// with one pair of shape 4, so that the game goes on after the move.
game::StartPosition twentyTileGroup() {
    game::StartPosition position;
    position.level = 4;
    for (int tile = 0; tile < game::CellCount; ++tile) {
        const int column = game::columnOf(tile);
        const int row = game::rowOf(tile);
        position.codes[tile] = 2 + (column + row) % 2;
        if (column == 0 || (column == 1 && row >= 2)) position.codes[tile] = 1;
    }
    position.codes[game::cellIndex(17, 9)] = 4;
    position.codes[game::cellIndex(17, 10)] = 4;
    return position;
}

void clickOnTwentyTiles(benchmark::State& state) {
    Window& w = window();
    w.resize(1.5);
    const game::StartPosition position = twentyTileGroup();
    for (auto _ : state) {
        w.form->movePlayer().finish();  // the last iteration's move is still falling
        w.form->game().loadPosition(position);
        w.send(QEvent::MouseMove, 0);
        w.settle();
        const auto start = Clock::now();
        w.send(QEvent::MouseButtonPress, 0);
        w.send(QEvent::MouseButtonRelease, 0);
        QApplication::processEvents();
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (w.form->game().playPoints() != 361) state.SkipWithError("the move did not take 20");
    }
    state.counters["tile"] = w.form->board().tileSize().width();
}

void keyClickOnTwentyTiles(benchmark::State& state) {
    Window& w = window();
    w.resize(1.5);
    w.form->board().setFocus();
    const game::StartPosition position = twentyTileGroup();
    for (auto _ : state) {
        w.form->movePlayer().finish();
        w.form->game().loadPosition(position);
        w.form->board().setCursorTile(game::cellIndex(1, 0));
        w.key(Qt::Key_Left);  // onto tile 0, which hovers the group
        w.settle();
        const auto start = Clock::now();
        w.key(Qt::Key_Space);
        QApplication::processEvents();
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (w.form->game().playPoints() != 361) state.SkipWithError("the move did not take 20");
    }
}

// Between the bottom tile of the group (20 marks) and its neighbour without partner (none).
void hoverNextDoorByMouse(benchmark::State& state) {
    Window& w = window();
    w.resize(1.5);
    w.form->game().loadPosition(twentyTileGroup());
    const int tiles[2] = {game::cellIndex(1, 10), game::cellIndex(2, 10)};
    int next = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        w.send(QEvent::MouseMove, tiles[next]);
        QApplication::processEvents();
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        next = 1 - next;
    }
}

void hoverNextDoorByKeyboard(benchmark::State& state) {
    Window& w = window();
    w.resize(1.5);
    w.form->board().setFocus();
    w.form->game().loadPosition(twentyTileGroup());
    w.form->board().setCursorTile(game::cellIndex(1, 10));
    const Qt::Key keys[2] = {Qt::Key_Right, Qt::Key_Left};
    int next = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        w.key(keys[next]);
        QApplication::processEvents();
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        next = 1 - next;
    }
}

void hoverChangingTheHighlight(benchmark::State& state) {
    Window& w = window();
    w.resize(1.5);
    w.form->game().loadPosition(twentyTileGroup());
    const int groups[2] = {0, game::cellIndex(17, 10)};
    int next = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        w.send(QEvent::MouseMove, groups[next]);
        QApplication::processEvents();
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        next = 1 - next;
    }
    state.counters["marked"] = w.form->game().markCount();
}

void resizeAtOneAndAHalf(benchmark::State& state) {
    Window& w = window();
    w.resize(1.0);
    const QSize base = w.form->basePixels();
    const QSize sizes[2] = {QSize(qRound(base.width() * 1.5), qRound(base.height() * 1.5)),
                            QSize(qRound(base.width() * 1.45), qRound(base.height() * 1.45))};
    int next = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        w.form->resize(sizes[next]);
        QApplication::processEvents();
        QApplication::processEvents();
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        next = 1 - next;
    }
    state.counters["width"] = w.form->width();
}

void repaintWholeBoard(benchmark::State& state) {
    Window& w = window();
    w.resize(1.5);
    w.form->game().loadPosition(twentyTileGroup());
    w.settle();
    for (auto _ : state) {
        const auto start = Clock::now();
        w.form->board().repaint();
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

// A new deal (the Reset button) with the window at 2360 x 1651, the size of a maximised window on
// a large screen, up to the repainted board.
void newDealAtLargeSize(benchmark::State& state) {
    Window& w = window();
    w.form->resize(LargeSize);
    w.settle();
    for (auto _ : state) {
        const auto start = Clock::now();
        w.form->game().resetClicked();
        QApplication::processEvents();
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["tile"] = w.form->board().tileSize().width();
    w.resize(1.0);
}

// All twelve built-in pictures drawn at a size not drawn before: what a new tile size costs
// once. Around 64, 128 (a large window) and 256 device pixels (a large window at scale 2), eight
// sizes in turn, more than are kept, so that every one is drawn afresh.
void builtInPicturesAtANewSize(benchmark::State& state) {
    window();
    const int around = static_cast<int>(state.range(0));
    int next = 0;
    for (auto _ : state) {
        const QSize pixels(around + next, around + next);
        next = (next + 1) % 8;
        const auto start = Clock::now();
        for (int position = 0; position < picturesets::PictureCount; ++position) {
            benchmark::DoNotOptimize(picturesets::builtInPictureAt(position, pixels, 1));
        }
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

BENCHMARK(repaintWholeBoard)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(clickOnTwentyTiles)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(keyClickOnTwentyTiles)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(hoverChangingTheHighlight)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(hoverNextDoorByMouse)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(hoverNextDoorByKeyboard)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(resizeAtOneAndAHalf)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(newDealAtLargeSize)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(builtInPicturesAtANewSize)
    ->Arg(64)
    ->Arg(128)
    ->Arg(256)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    testing_support::TemporaryHome home;
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    instance.reset();
    return 0;
}
