// Time from PlaySound without waiting to the device taking the sound's first samples.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioDiagnostics.h"
#include "soundcontrol/SoundControl.h"
#include "testing/TemporaryHome.h"

namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path programFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

// Manual time: from the call to the moment the device's count of taken bytes moves. The
// sound of the iteration before is stopped and let go first, so only this one can move it;
// with `closed`, the device is also left idle until it has been closed, so the call opens it.
void FirstSamplesReachTheDevice(benchmark::State& state, bool closed) {
    chimebox::SoundControl control;
    control.setAppTitle(u"Zelvo");
    const std::filesystem::path file = programFolder() / "Blink.wav";
    control.RegisterCurrentSound(u"Reset", std::u16string(file.u16string()));
    control.PlaySound(u"Reset", true);  // opens the device
    double worst = 0;
    for (auto _ : state) {
        control.StopSound(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        for (int attempt = 0; closed && platform::audio::deviceOpen(); ++attempt) {
            if (attempt == 250) {
                state.SkipWithError("the idle device was not closed");
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        const std::uint64_t before = platform::audio::bytesTakenByDevice();
        const auto start = Clock::now();
        control.PlaySound(u"Reset", false);
        while (platform::audio::bytesTakenByDevice() == before) {
            std::this_thread::yield();
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_ms"] = worst * 1000;
}
BENCHMARK_CAPTURE(FirstSamplesReachTheDevice, deviceOpen, false)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstSamplesReachTheDevice, deviceClosedWhileIdle, true)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    testing_support::TemporaryHome home;
    setenv("SDL_AUDIODRIVER",
           std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
