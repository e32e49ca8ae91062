// zelvo-bench-game: zelvo itself, started exactly as the program starts, reporting its start-up
// steps and its first paint.
// With ZELVO_BENCH_SIZE=WIDTHxHEIGHT the window opens at that size (stored as the player's size,
// in twips of a 96 dpi screen).
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/window/FirstPaint.h"
#include "game/Identity.h"
#include "platform/settings/SettingsStore.h"
#include "shell/BoardWidget.h"
#include "shell/RunGame.h"

int main(int argc, char** argv) {
    bench_window::reportStep("exec");
    int width = 0;
    int height = 0;
    if (const char* size = std::getenv("ZELVO_BENCH_SIZE");
        size != nullptr && std::sscanf(size, "%dx%d", &width, &height) == 2) {
        platform::settings::SettingsStore store(game::CompanyName, game::AppTitle);
        store.WriteSetting("Width", std::to_string(width * 15));
        store.WriteSetting("Height", std::to_string(height * 15));
        store.WriteSetting("State", "0");
        store.flush();
    }
    shell::StartupWatch watch;
    watch.stepDone = bench_window::reportStep;
    watch.beforeShow = [](QWidget& window) {
        if (auto* board = window.findChild<shell::BoardWidget*>()) {
            bench_window::reportFirstPaint(*board);
        }
    };
    return shell::runZelvo(argc, argv, watch);
}
