// Starting the game program: the application, the settings store and the game window.
#pragma once

#include <functional>

class QWidget;

namespace shell {

// Runs zelvo until its window closes and returns the exit code. `beforeShow`, when given, sees
// the game window before it is shown (the benchmark watches its first paint through it).
int runZelvo(int argc, char** argv, const std::function<void(QWidget& window)>& beforeShow = {});

}  // namespace shell
