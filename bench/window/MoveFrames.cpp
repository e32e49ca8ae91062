// zelvo-bench-frames: the interface thread's time for each frame of animated moves over whole
// games at one window size, against a repaint of the whole board at that size; and the time
// from a click in the middle of an animation to the next move's first frame on the screen.
// Usage: zelvo-bench-frames WIDTHxHEIGHT [ROUNDS]; the screen scale comes from QT_SCALE_FACTOR.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/window/TileMouse.h"
#include "game/Game.h"
#include "game/Rules.h"
#include "platform/settings/SettingsStore.h"
#include "shell/BoardWidget.h"
#include "shell/GameForm.h"
#include "shell/GameSound.h"
#include "shell/GameWindowOperations.h"
#include "shell/InstanceHandOff.h"
#include "shell/MovePlayer.h"
#include "testing/TemporaryHome.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Figures {
    std::vector<double> values;
    double at(double fraction) {
        if (values.empty()) return 0;
        std::sort(values.begin(), values.end());
        const auto index = static_cast<std::size_t>(fraction * double(values.size() - 1) + 0.5);
        return values[index];
    }
};

// A 60 Hz display's frames, on the board's own clock.
constexpr double FrameMilliseconds = 1000.0 / 60;

class Bench {
public:
    explicit Bench(QSize size)
        : m_store(platform::settings::SettingsStore::inFile(
              std::string(qgetenv("XDG_CONFIG_HOME").constData()) + "/frames.conf", "Zelvo")) {
        m_form = std::make_unique<shell::GameForm>(m_store, m_sound, m_handOff);
        m_form->load();
        m_form->showCentred();
        m_form->resize(size);
        settle();
        board().setAnimationClock([this] { return static_cast<qint64>(m_now); });
    }

    shell::BoardWidget& board() { return m_form->board(); }
    game::Game& game() { return m_form->game(); }
    void settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }

    // The first tile of a group on the board as it is (the bomb counts), when clicking it does
    // not end the game: the end asks its question in a modal box.
    std::optional<int> nextMove() {
        for (int tile = 0; tile < game::CellCount; ++tile) {
            game::Position copy = game().position();
            const bool bomb = copy.codes[tile] == game::Bomb;
            if (!bomb && game::markGroup(copy, tile) < 2) continue;
            const game::MoveResult result =
                game::applyMove(copy, tile, game().rules(), game().draws());
            if (!result.position.gameOver) return tile;
        }
        return std::nullopt;
    }

    void click(int tile) {
        bench_window::sendMouseToTile(board(), QEvent::MouseMove, tile);
        bench_window::sendMouseToTile(board(), QEvent::MouseButtonPress, tile);
        bench_window::sendMouseToTile(board(), QEvent::MouseButtonRelease, tile);
    }

    // Frames until the move has been shown; the blast's pauses pass on their own timers and
    // are not frames. With `clickAfter`, a click on the next move comes after that many frames,
    // timed from the click to its first frame on the screen.
    void playFrames(Figures& frames, Figures& clicks, int clickAfter) {
        int shown = 0;
        while (m_form->movePlayer().running()) {
            if (!board().flying()) {
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
                continue;
            }
            m_now += FrameMilliseconds;
            const auto start = Clock::now();
            board().advanceFlights();
            QApplication::processEvents();
            frames.values.push_back(millisecondsSince(start));
            if (++shown == clickAfter) {
                const std::optional<int> next = nextMoveAfterThisOne();
                if (!next) continue;
                bench_window::sendMouseToTile(board(), QEvent::MouseMove, *next);
                const auto clicked = Clock::now();
                bench_window::sendMouseToTile(board(), QEvent::MouseButtonPress, *next);
                bench_window::sendMouseToTile(board(), QEvent::MouseButtonRelease, *next);
                QApplication::processEvents();
                clicks.values.push_back(millisecondsSince(clicked));
                shown = 0;
            }
        }
    }

    // One whole game, every other move clicked away in the middle of the one before.
    void playGame(unsigned seed, Figures& frames, Figures& clicks) {
        m_form->operations().seed(seed);
        m_form->movePlayer().finish();
        game().resetClicked();
        settle();
        int moves = 0;
        while (const std::optional<int> tile = nextMove()) {
            click(*tile);
            playFrames(frames, clicks, ++moves % 2 == 0 ? 3 : 0);
        }
    }

    void repaintWholeBoard(Figures& repaints, int times) {
        for (int i = 0; i < times; ++i) {
            const auto start = Clock::now();
            board().update();
            QApplication::processEvents();
            repaints.values.push_back(millisecondsSince(start));
        }
    }

private:
    // The finished move's board is the game's position: the next move is found on it.
    std::optional<int> nextMoveAfterThisOne() { return nextMove(); }

    platform::settings::SettingsStore m_store;
    shell::SilentSound m_sound;
    shell::NoHandOff m_handOff;
    std::unique_ptr<shell::GameForm> m_form;
    double m_now = 0;
};

}  // namespace

int main(int argc, char** argv) {
    testing_support::TemporaryHome home;
    QApplication application(argc, argv);
    int width = 2360;
    int height = 1651;
    if (argc > 1) std::sscanf(argv[1], "%dx%d", &width, &height);
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    Bench bench(QSize(width, height));
    const QSize shown = bench.board().size() * bench.board().devicePixelRatioF();
    std::printf(
        "frames of animated moves, window %dx%d, scale %.2g, board %dx%d device pixels, "
        "tiles %d logical pixels\n",
        width, height, bench.board().devicePixelRatioF(), shown.width(), shown.height(),
        bench.board().tileSize().width());
    Figures allFrames, allClicks, allRepaints, frameMedians, repaintMedians;
    for (int round = 0; round < rounds; ++round) {
        // The floor first, then a whole game, in turns.
        Figures repaints, frames, clicks;
        bench.repaintWholeBoard(repaints, 60);
        bench.playGame(1000 + static_cast<unsigned>(round), frames, clicks);
        const double frameMedian = frames.at(0.5);
        const double repaintMedian = repaints.at(0.5);
        std::printf(
            "round %d: %zu frames, median %.3f ms, p90 %.3f, max %.3f | whole-board "
            "repaint median %.3f ms | %zu clicks during an animation, median %.3f ms, "
            "max %.3f\n",
            round + 1, frames.values.size(), frameMedian, frames.at(0.9), frames.at(1.0),
            repaintMedian, clicks.values.size(), clicks.at(0.5), clicks.at(1.0));
        frameMedians.values.push_back(frameMedian);
        repaintMedians.values.push_back(repaintMedian);
        allFrames.values.insert(allFrames.values.end(), frames.values.begin(), frames.values.end());
        allClicks.values.insert(allClicks.values.end(), clicks.values.begin(), clicks.values.end());
    }
    std::printf(
        "frame (target < 4 ms): median of round medians %.3f ms, spread %.3f to %.3f; "
        "all frames p90 %.3f, max %.3f\n",
        frameMedians.at(0.5), frameMedians.at(0), frameMedians.at(1.0), allFrames.at(0.9),
        allFrames.at(1.0));
    std::printf(
        "floor, whole-board repaint: median of round medians %.3f ms, spread %.3f to "
        "%.3f\n",
        repaintMedians.at(0.5), repaintMedians.at(0), repaintMedians.at(1.0));
    std::printf(
        "click during an animation to the next move's first frame (target < 16 ms): "
        "median %.3f ms, p90 %.3f, max %.3f over %zu clicks\n",
        allClicks.at(0.5), allClicks.at(0.9), allClicks.at(1.0), allClicks.values.size());
    return 0;
}
