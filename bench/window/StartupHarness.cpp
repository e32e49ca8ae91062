// zelvo-bench-startup: starts the floor program and the game in turns and prints the time to the
// first painted window, the resident memory two seconds after start and the idle wake-ups.
#include <dirent.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/harness/RunningProgram.h"

namespace {

using bench_harness::median;
using bench_harness::monotonicNanoseconds;

void sleepUntil(long long deadline) {
    const long long left = deadline - monotonicNanoseconds();
    if (left > 0) {
        timespec wait{static_cast<time_t>(left / 1000000000LL),
                      static_cast<long>(left % 1000000000LL)};
        nanosleep(&wait, nullptr);
    }
}

long statusField(const std::string& file, const std::string& field) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
        }
    }
    return 0;
}

// Context switches of every thread of the process: each one is a wake-up or a preemption.
long contextSwitches(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    long total = 0;
    if (DIR* folder = opendir(tasks.c_str())) {
        while (dirent* entry = readdir(folder)) {
            if (entry->d_name[0] == '.') continue;
            const std::string status = tasks + "/" + entry->d_name + "/status";
            total += statusField(status, "voluntary_ctxt_switches") +
                     statusField(status, "nonvoluntary_ctxt_switches");
        }
        closedir(folder);
    }
    return total;
}

struct Run {
    bool ok = false;
    double startMilliseconds = 0;
    double residentMegabytes = 0;
    double wakeupsPerSecond = 0;
};

Run measure(const char* program) {
    Run run;
    const long long started = monotonicNanoseconds();
    bench_harness::RunningProgram running(program);
    const std::string line = running.lineStartingWith("", 10000);
    long long painted = 0;
    if (std::sscanf(line.c_str(), "first-paint %lld", &painted) == 1) {
        run.startMilliseconds = (painted - started) / 1e6;
        sleepUntil(started + 2000000000LL);
        run.residentMegabytes =
            statusField("/proc/" + std::to_string(running.pid()) + "/status", "VmRSS") / 1024.0;
        const long before = contextSwitches(running.pid());
        sleepUntil(started + 4000000000LL);
        run.wakeupsPerSecond = (contextSwitches(running.pid()) - before) / 2.0;
        run.ok = true;
    }
    return run;
}

struct Figures {
    std::vector<double> start, resident, wakeups;
    void add(const Run& run) {
        start.push_back(run.startMilliseconds);
        resident.push_back(run.residentMegabytes);
        wakeups.push_back(run.wakeupsPerSecond);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: zelvo-bench-startup FLOOR-PROGRAM GAME-PROGRAM [RUNS]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 10;
    Figures floor;
    Figures game;
    for (int i = 0; i < runs; ++i) {
        // Interleaved, and in turn first, so that neither profits from a warm cache alone.
        for (int turn = 0; turn < 2; ++turn) {
            const bool gameTurn = (i + turn) % 2 == 1;
            const Run run = measure(gameTurn ? argv[2] : argv[1]);
            if (!run.ok) {
                std::fprintf(stderr, "zelvo-bench-startup: %s did not report its first paint\n",
                             gameTurn ? argv[2] : argv[1]);
                return 1;
            }
            (gameTurn ? game : floor).add(run);
        }
    }
    const double floorStart = median(floor.start), gameStart = median(game.start);
    const double floorResident = median(floor.resident), gameResident = median(game.resident);
    // Both windows open at the size ZELVO_BENCH_SIZE names, when it is set.
    const char* size = std::getenv("ZELVO_BENCH_SIZE");
    std::printf("start-up at %s, median of %d runs each, interleaved\n",
                size != nullptr ? size : "the base size", runs);
    std::printf(
        "  first painted window: floor %.1f ms, zelvo %.1f ms, ratio %.2f (target <= 1.3)\n",
        floorStart, gameStart, gameStart / floorStart);
    std::printf(
        "  resident after 2 s:   floor %.1f MB, zelvo %.1f MB, ratio %.2f (target <= 1.4)\n",
        floorResident, gameResident, gameResident / floorResident);
    std::printf("  idle wake-ups:        floor %.1f /s, zelvo %.1f /s (target 0)\n",
                median(floor.wakeups), median(game.wakeups));
    return 0;
}
