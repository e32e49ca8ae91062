// Raw mode, the alternate screen, and the signal handlers that give the terminal back.
#include "terminal/TerminalMode.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>

namespace terminal {

namespace {

constexpr char ScreenEnter[] = "\x1b[?1049h\x1b[?25l";
constexpr char ScreenLeave[] = "\x1b[0m\x1b[?25h\x1b[?1049l";

constexpr int LeavingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                  SIGBUS, SIGFPE,  SIGILL, SIGABRT};

// Shared with the signal handlers, hence plain globals.
termios g_savedMode;
volatile std::sig_atomic_t g_active = 0;
int g_resizePipe[2] = {-1, -1};
struct sigaction g_previous[std::size(LeavingSignals)];
struct sigaction g_previousResize;

void writeAll(const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(STDOUT_FILENO, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Only async-signal-safe calls: write and tcsetattr.
void restoreTerminal() {
    if (!g_active) return;
    g_active = 0;
    writeAll(ScreenLeave, sizeof ScreenLeave - 1);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_savedMode);
}

// The handler is reset to the default on entry (SA_RESETHAND); raising the signal again lets
// it end the program as it would have, with its own exit status (and a fault re-runs the
// faulting instruction, which now ends the program the same way).
void onLeavingSignal(int signal) {
    const int savedErrno = errno;
    restoreTerminal();
    raise(signal);
    errno = savedErrno;
}

void onResize(int) {
    const int savedErrno = errno;
    const ssize_t ignored = write(g_resizePipe[1], "w", 1);
    (void)ignored;
    errno = savedErrno;
}

}  // namespace

TerminalMode::TerminalMode() {
    if (pipe2(g_resizePipe, O_CLOEXEC | O_NONBLOCK) != 0) g_resizePipe[0] = g_resizePipe[1] = -1;
    tcgetattr(STDIN_FILENO, &g_savedMode);
    termios raw = g_savedMode;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;

    struct sigaction leaving {};
    leaving.sa_handler = onLeavingSignal;
    leaving.sa_flags = SA_RESETHAND;
    sigemptyset(&leaving.sa_mask);
    for (std::size_t i = 0; i < std::size(LeavingSignals); ++i) {
        sigaction(LeavingSignals[i], &leaving, &g_previous[i]);
    }
    struct sigaction resize {};
    resize.sa_handler = onResize;
    resize.sa_flags = SA_RESTART;
    sigemptyset(&resize.sa_mask);
    sigaction(SIGWINCH, &resize, &g_previousResize);

    g_active = 1;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
    writeAll(ScreenEnter, sizeof ScreenEnter - 1);
}

TerminalMode::~TerminalMode() {
    restoreTerminal();
    for (std::size_t i = 0; i < std::size(LeavingSignals); ++i) {
        sigaction(LeavingSignals[i], &g_previous[i], nullptr);
    }
    sigaction(SIGWINCH, &g_previousResize, nullptr);
    for (int& end : g_resizePipe) {
        if (end >= 0) close(end);
        end = -1;
    }
}

int TerminalMode::resizeSignal() const { return g_resizePipe[0]; }

void TerminalMode::drainResizes() const {
    char bytes[64];
    while (g_resizePipe[0] >= 0 && read(g_resizePipe[0], bytes, sizeof bytes) > 0) {
    }
}

TerminalSize TerminalMode::size() {
    winsize window{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) != 0 || window.ws_col == 0 ||
        window.ws_row == 0) {
        return {};
    }
    return {window.ws_col, window.ws_row};
}

}  // namespace terminal
