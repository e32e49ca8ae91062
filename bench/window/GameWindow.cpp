// zelvo-bench-game: zelvo itself, started exactly as the program starts, reporting its first paint.
#include <QWidget>

#include "bench/window/FirstPaint.h"
#include "shell/BoardWidget.h"
#include "shell/RunGame.h"

int main(int argc, char** argv) {
    return shell::runZelvo(argc, argv, [](QWidget& window) {
        if (auto* board = window.findChild<shell::BoardWidget*>()) {
            bench_window::reportFirstPaint(*board);
        }
    });
}
