// Benchmarks of the control as a host drives it by ProgID: creation, CurrentSound, PlaySound.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/component/Automation.h"
#include "platform/component/ObjectFactory.h"
#include "soundcontrol/ChimeboxIds.h"
#include "testing/TemporaryHome.h"

#ifdef QT_WIDGETS_HOST
#include <QWidget>
#endif

namespace {

using namespace platform::component;

const std::filesystem::path Library = CHIMEBOX_LIBRARY;

// A control with its title set and the game's "Reset" event registered to Blink.wav.
AutomationObject gameControl() {
    ErrorRecord error;
    AutomationObject control = AutomationObject::create(chimebox::ProgId, &error);
    control.put("AppTitle", Variant::fromUtf8("Zelvo"));
    control.call("RegisterDefaultSound",
                 {Variant::fromUtf8("Reset"),
                  Variant::fromUtf8((Library.parent_path() / "Blink.wav").string())});
    return control;
}

// The first creation in a process loads the library and everything it links.
void CreateByProgIdFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        ErrorRecord error;
        AutomationObject control = AutomationObject::create(chimebox::ProgId, &error);
        if (!control.valid()) {
            state.SkipWithError(error.description.c_str());
        }
    }
}
BENCHMARK(CreateByProgIdFirstTime)->Iterations(1)->Unit(benchmark::kMillisecond);

void CreateByProgId(benchmark::State& state) {
    for (auto _ : state) {
        ErrorRecord error;
        AutomationObject control = AutomationObject::create(chimebox::ProgId, &error);
        benchmark::DoNotOptimize(control.valid());
    }
}
BENCHMARK(CreateByProgId)->Unit(benchmark::kMicrosecond);

void CurrentSound(benchmark::State& state) {
    AutomationObject control = gameControl();
    const std::vector<Variant> arguments{Variant::fromUtf8("Reset")};
    for (auto _ : state) {
        CallResult result = control.call("CurrentSound", arguments);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(CurrentSound)->Unit(benchmark::kMicrosecond);

// Each call cuts the sound of the one before; the device is opened by a first call.
void PlaySoundWithoutWaiting(benchmark::State& state) {
    AutomationObject control = gameControl();
    const std::vector<Variant> arguments{Variant::fromUtf8("Reset"), Variant::fromBool(false)};
    control.call("PlaySound", arguments);
    for (auto _ : state) {
        CallResult result = control.call("PlaySound", arguments);
        benchmark::DoNotOptimize(result);
    }
    control.call("StopSound", {Variant::fromBool(true)});
}
BENCHMARK(PlaySoundWithoutWaiting)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
#ifdef QT_WIDGETS_HOST
    // As in the game: Qt Widgets is loaded with the program, before any control is created.
    benchmark::DoNotOptimize(QWidget::staticMetaObject.className());
#endif
    // Never the real user's registry, whoever runs it.
    testing_support::TemporaryHome home;
    setenv("SDL_AUDIODRIVER",
           std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy", 1);
    // A child process registers the library, so that the first creation here finds it not
    // yet loaded, as a host does at its start.
    const pid_t child = fork();
    if (child == 0) {
        _exit(failed(registerLibrary(Library)) ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
