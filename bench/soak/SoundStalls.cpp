// zelvo-soak-sound-stalls: how long the sound control's calls hold up their caller (the game's
// window thread) while sound cannot work: no audio device, a registry held locked by another
// process for three seconds, a damaged registry. Prints the longest and the total call time.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "platform/registry/Registry.h"
#include "soundcontrol/SoundControl.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Times are in milliseconds and cover the calls alone, without the pauses between them.
struct Stalls {
    double longestMs = 0;
    double totalMs = 0;
    int calls = 0;
};

// Calls `call` every 50 ms for `seconds`, as a game plays sounds, timing each call.
Stalls timeCalls(double seconds, const std::function<void()>& call) {
    Stalls stalls;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    // The deadline is checked only between calls, so a call that has begun is finished and counted
    // in full even if it runs past the end. With the 50 ms pause, one second holds at most 20
    // calls.
    while (Clock::now() < end) {
        const auto start = Clock::now();
        call();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        stalls.longestMs = std::max(stalls.longestMs, ms);
        stalls.totalMs += ms;
        ++stalls.calls;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return stalls;
}

void print(const char* what, const Stalls& stalls) {
    std::printf("%-44s %4d calls, longest %7.1f ms, all together %8.1f ms\n", what, stalls.calls,
                stalls.longestMs, stalls.totalMs);
}

// A child process that holds the registry file locked for `seconds`, then lets it go.
pid_t holdLocked(const fs::path& file, double seconds) {
    int ready[2];
    // The pipe lets the child tell the parent when to go on. Without it, the parent could start
    // timing before the child had tried to take the lock.
    if (pipe(ready) != 0) {
        std::exit(1);
    }
    const pid_t child = fork();
    if (child == 0) {
        sqlite3* holder = nullptr;
        sqlite3_open(file.c_str(), &holder);
        // BEGIN EXCLUSIVE asks for the lock at once, where a plain BEGIN would wait for the first
        // read or write.
        sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr,
                     nullptr);
        const char byte = 1;
        (void)!write(ready[1], &byte, 1);
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
        // _exit skips the exit handlers and does not flush the stdio buffers copied by fork, so
        // lines the parent has printed but not yet flushed do not come out twice.
        _exit(0);
    }
    char byte = 0;
    (void)!read(ready[0], &byte, 1);
    close(ready[0]);
    close(ready[1]);
    return child;
}

// Moves the registry off the file under test by changing its path and opening a key at the new
// one. main does this before that file is locked or overwritten, then sets the path back.
void closeConnection(const fs::path& elsewhere) {
    platform::registry::setDatabasePath(elsewhere);
    platform::registry::Key key = 0;
    platform::registry::openKey(platform::registry::CurrentUser, "Reconnect", 0, 0, &key);
}

}  // namespace

int main() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const fs::path root = fs::path(cache != nullptr ? cache : "/tmp") / "zelvo-sound-stalls";
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path file = root / "registry.sqlite";
    // Set before the control is constructed, so that SDL finds this driver name whenever it starts
    // its audio.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);  // no audio device at all
    platform::registry::setDatabasePath(file);

    chimebox::SoundControl control;
    control.setAppTitle(u"Zelvo");
    control.RegisterDefaultSound(u"Explosion", u"/no/such/boom.wav");
    const auto play = [&] { control.PlaySound(u"Explosion", false); };
    // Both calls are timed as one, so a stall in each adds up to a single longer figure.
    const auto playAndRegister = [&] {
        control.RegisterDefaultSound(u"Start Up", u"/no/such/start.wav");
        control.PlaySound(u"Explosion", false);
    };

    print("no audio device: PlaySound", timeCalls(1.0, play));

    closeConnection(root / "elsewhere.sqlite");
    // The lock is taken while the registry points elsewhere, and the path comes back only
    // afterwards. Timing runs for 4 s against a 3 s lock, so about the last second shows calls
    // after the release.
    pid_t holder = holdLocked(file, 3.0);
    platform::registry::setDatabasePath(file);
    print("registry locked 3 s: PlaySound", timeCalls(4.0, play));
    // Waiting for the child reaps it and makes sure its lock is gone before the next case begins.
    waitpid(holder, nullptr, 0);
    closeConnection(root / "elsewhere.sqlite");
    holder = holdLocked(file, 3.0);
    platform::registry::setDatabasePath(file);
    print("registry locked 3 s: RegisterDefaultSound+Play", timeCalls(4.0, playAndRegister));
    waitpid(holder, nullptr, 0);

    closeConnection(root / "elsewhere.sqlite");
    // trunc replaces the whole database: the file keeps a familiar opening text, but what follows
    // is filler and not database pages.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << "SQLite format 3" << std::string(8192, 'x');
    platform::registry::setDatabasePath(file);
    print("damaged registry: RegisterDefaultSound+Play", timeCalls(1.0, playAndRegister));
    platform::registry::setDatabasePath({});
    fs::remove_all(root);
    return 0;
}
