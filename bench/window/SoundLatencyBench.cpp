// zelvo-bench-sound: from a game event (a click on "Reset") to the first samples of its sound in
// the output of the SDL disk driver, through the real control created by its ProgID, with the
// device open from the sound before and with a device that was closed while idle.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "platform/folders/Folders.h"
#include "platform/settings/SettingsStore.h"
#include "shell/ControlSound.h"
#include "shell/GameForm.h"
#include "shell/InstanceHandOff.h"
#include "shell/StatusStrip.h"
#include "testing/DeviceTap.h"
#include "testing/TemporaryHome.h"

namespace {

using Clock = std::chrono::steady_clock;

// The driver writes into a pipe; everything it wrote, across every opening, lands in this file.
std::filesystem::path deviceFile() {
    return std::filesystem::path(std::getenv("XDG_CACHE_HOME")) / "bench-device.raw";
}
std::filesystem::path devicePipe() {
    return std::filesystem::path(std::getenv("XDG_CACHE_HOME")) / "bench-device.pipe";
}

// The offset of the first byte that is not silence at or after `from`; npos when none yet.
std::size_t firstSoundAfter(std::size_t from) {
    std::ifstream in(deviceFile(), std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    char buffer[4096];
    std::size_t offset = from;
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            if (buffer[i] != 0) {
                return offset + static_cast<std::size_t>(i);
            }
        }
        offset += static_cast<std::size_t>(in.gcount());
    }
    return std::string::npos;
}

std::size_t deviceSize() {
    std::error_code error;
    const auto size = std::filesystem::file_size(deviceFile(), error);
    return error ? 0 : static_cast<std::size_t>(size);
}

struct Game {
    Game()
        : store(platform::settings::SettingsStore::inFile(
              std::string(std::getenv("XDG_CONFIG_HOME")) + "/bench.conf", "Zelvo")),
          sound(shell::createGameSound(platform::folders::programFileFolder())) {
        form = std::make_unique<shell::GameForm>(store, *sound, handOff);
        form->load();
        form->showCentred();
        exposed = QTest::qWaitForWindowExposed(form.get());
    }
    platform::settings::SettingsStore store;
    std::unique_ptr<shell::GameSound> sound;
    shell::NoHandOff handOff;
    std::unique_ptr<shell::GameForm> form;
    bool exposed = false;
};

// An open device writes silence all the time; a closed one writes nothing. False when the
// device is still writing after five seconds.
bool waitUntilTheDeviceIsClosed() {
    for (int attempt = 0; attempt < 25; ++attempt) {
        const std::size_t before = deviceSize();
        QTest::qWait(200);
        if (deviceSize() == before) {
            return true;
        }
    }
    return false;
}

// Manual time, from the click to the first sound bytes in the driver's file (which the driver
// writes one device buffer after it took them, so this is an upper bound). Before each click
// the sound before has ended and only silence is being written, or, with `closed`, the device
// has been closed while idle and the click opens it again.
void resetClickToFirstSamples(benchmark::State& state, bool closed) {
    Game game;
    if (dynamic_cast<shell::ControlSound*>(game.sound.get()) == nullptr || !game.exposed) {
        state.SkipWithError("no sound control, or no window shown");
        return;
    }
    double worst = 0;
    for (auto _ : state) {
        if (!closed) {
            QTest::qWait(400);
        } else if (!waitUntilTheDeviceIsClosed()) {
            state.SkipWithError("the idle device was not closed");
            return;
        }
        const std::size_t before = deviceSize();
        if (firstSoundAfter(before) != std::string::npos) {
            state.SkipWithError("the device was not silent before the click");
            return;
        }
        const auto start = Clock::now();
        game.form->statusStrip().resetButton()->click();
        const auto deadline = start + std::chrono::seconds(1);
        while (firstSoundAfter(before) == std::string::npos && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_ms"] = worst * 1000;
}
BENCHMARK_CAPTURE(resetClickToFirstSamples, deviceOpen, false)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(resetClickToFirstSamples, deviceClosedWhileIdle, true)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    testing_support::TemporaryHome home;
    if (!testing_support::startDeviceTap(devicePipe(), deviceFile())) {
        std::fprintf(stderr, "zelvo-bench-sound: cannot make the pipe %s\n", devicePipe().c_str());
        return 1;
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", devicePipe().c_str(), 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
