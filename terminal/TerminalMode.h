// The player's terminal in raw mode on the alternate screen, restored on every way out.
#pragma once

#include <csignal>

namespace terminal {

struct TerminalSize {
    int columns = 80;
    int rows = 24;
};

// One at a time. While it lives, keys arrive one by one without echo, the screen is the
// alternate screen with a hidden cursor, and the terminal's own mode is restored when it goes
// and on every signal that ends the program: SIGINT, SIGTERM, SIGHUP, SIGQUIT, and the crash
// signals SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT (the restoring writes and mode change are
// safe inside a signal handler; the signal then takes its usual course).
class TerminalMode {
public:
    TerminalMode();
    ~TerminalMode();
    TerminalMode(const TerminalMode&) = delete;
    TerminalMode& operator=(const TerminalMode&) = delete;

    // Readable after the terminal was resized (SIGWINCH); drainResizes empties it.
    int resizeSignal() const;
    void drainResizes() const;

    static TerminalSize size();
};

}  // namespace terminal
