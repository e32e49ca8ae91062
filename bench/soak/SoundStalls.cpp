// zelvo-soak-sound-stalls: how long the sound control's calls hold up their caller (the game's
// window thread) while sound cannot work: no audio device, a registry held locked by another
// process for three seconds, a damaged registry. Prints the longest and the total call time.
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "platform/registry/Registry.h"
#include "platform/registry/tests/HeldRegistryFile.h"
#include "soundcontrol/SoundControl.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Stalls {
    double longestMs = 0;
    double totalMs = 0;
    int calls = 0;
};

// Calls `call` every 50 ms for `seconds`, as a game plays sounds, timing each call.
Stalls timeCalls(double seconds, const std::function<void()>& call) {
    Stalls stalls;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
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

void closeConnection(const fs::path& elsewhere) {
    platform::registry::setDatabasePath(elsewhere);
    platform::registry::Key key = 0;
    platform::registry::openKey(platform::registry::CurrentUser, "Reconnect", 0, 0, &key);
}

// Times `call` for four seconds while a child process holds the registry file locked for the
// first three. Our own connection goes to `elsewhere` first: the lock wants the file to itself.
Stalls timeWhileLocked(const fs::path& file, const fs::path& elsewhere,
                       const std::function<void()>& call) {
    closeConnection(elsewhere);
    const pid_t holder = registry_testing::holdLockedInChild(file, 3.0);
    if (holder < 0) {
        std::exit(1);
    }
    platform::registry::setDatabasePath(file);
    const Stalls stalls = timeCalls(4.0, call);
    waitpid(holder, nullptr, 0);
    return stalls;
}

}  // namespace

int main() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const fs::path root = fs::path(cache != nullptr ? cache : "/tmp") / "zelvo-sound-stalls";
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path file = root / "registry.sqlite";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);  // no audio device at all
    platform::registry::setDatabasePath(file);

    chimebox::SoundControl control;
    control.setAppTitle(u"Zelvo");
    control.RegisterDefaultSound(u"Explosion", u"/no/such/boom.wav");
    const auto play = [&] { control.PlaySound(u"Explosion", false); };
    const auto playAndRegister = [&] {
        control.RegisterDefaultSound(u"Start Up", u"/no/such/start.wav");
        control.PlaySound(u"Explosion", false);
    };

    print("no audio device: PlaySound", timeCalls(1.0, play));

    const fs::path elsewhere = root / "elsewhere.sqlite";
    print("registry locked 3 s: PlaySound", timeWhileLocked(file, elsewhere, play));
    print("registry locked 3 s: RegisterDefaultSound+Play",
          timeWhileLocked(file, elsewhere, playAndRegister));

    closeConnection(elsewhere);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << "SQLite format 3" << std::string(8192, 'x');
    platform::registry::setDatabasePath(file);
    print("damaged registry: RegisterDefaultSound+Play", timeCalls(1.0, playAndRegister));
    platform::registry::setDatabasePath({});
    fs::remove_all(root);
    return 0;
}
