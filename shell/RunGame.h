// Starting the game program: the application, the settings store and the game window.
#pragma once

#include <functional>

class QWidget;

namespace shell {

// What a benchmark sees of a start: `stepDone` with the name of each start-up step as it ends,
// and `beforeShow` with the game window before it is shown (to watch its first paint).
struct StartupWatch {
    std::function<void(const char* step)> stepDone;
    std::function<void(QWidget& window)> beforeShow;
};

// Runs zelvo until its window closes and returns the exit code.
int runZelvo(int argc, char** argv, const StartupWatch& watch = {});

}  // namespace shell
