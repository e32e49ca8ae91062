// zelvo-bench-startup: starts the floor program and the game in turns and prints the time to the
// first painted window, the resident memory two seconds after start and the idle wake-ups, the
// start-up trace of both (each step's end since the start, and its own cost), and the time from
// the game's first paint to the first samples of "Start Up" in the disk driver's output.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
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

// Reads what the disk driver writes into a pipe for the whole run, so that the device never
// stalls, and notes when the first byte that is not silence came.
class DeviceReader {
public:
    explicit DeviceReader(std::string pipe) : m_pipe(std::move(pipe)) {
        ::unlink(m_pipe.c_str());
        if (::mkfifo(m_pipe.c_str(), 0600) != 0) return;
        // Non-blocking, so that a program that never opens the device keeps no one waiting.
        m_descriptor = ::open(m_pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (m_descriptor >= 0) m_thread = std::thread([this] { read(); });
    }
    ~DeviceReader() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_descriptor >= 0) ::close(m_descriptor);
        ::unlink(m_pipe.c_str());
    }
    DeviceReader(const DeviceReader&) = delete;
    DeviceReader& operator=(const DeviceReader&) = delete;

    // When the first sound byte came; 0 when none has yet.
    long long firstSound() const { return m_firstSound.load(); }
    long long bytes() const { return m_bytes.load(); }

private:
    void read() {
        char buffer[8192];
        while (!m_stop) {
            pollfd waiting{m_descriptor, POLLIN, 0};
            ::poll(&waiting, 1, 5);
            const ssize_t got = ::read(m_descriptor, buffer, sizeof buffer);
            if (got <= 0) {
                // No writer yet (or it went): poll reports a closed pipe at once, so wait a bit.
                if (got == 0) ::usleep(500);
                continue;
            }
            m_bytes += got;
            if (m_firstSound.load() == 0 &&
                std::any_of(buffer, buffer + got, [](char byte) { return byte != 0; })) {
                m_firstSound = monotonicNanoseconds();
            }
        }
    }

    std::string m_pipe;
    int m_descriptor = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<long long> m_firstSound{0};
    std::atomic<long long> m_bytes{0};
};

struct Run {
    bool ok = false;
    double startMilliseconds = 0;
    double residentMegabytes = 0;
    double wakeupsPerSecond = 0;
    // Each step's end, milliseconds since the start, in the order the program reported them.
    std::vector<std::pair<std::string, double>> steps;
    // From the first paint to the first sound samples; negative when they came before it.
    std::optional<double> soundAfterPaint;
    long long soundBytes = 0;
};

Run measure(const char* program, const std::string& devicePipe) {
    Run run;
    DeviceReader device(devicePipe);
    const long long started = monotonicNanoseconds();
    bench_harness::RunningProgram running(program);
    long long painted = 0;
    for (;;) {
        const std::string line = running.lineStartingWith("", 10000);
        // "step NAME NS", where the name may hold spaces.
        const std::size_t last = line.rfind(' ');
        if (line.rfind("step ", 0) == 0 && last > 5) {
            run.steps.emplace_back(line.substr(5, last - 5),
                                   (std::atoll(line.c_str() + last + 1) - started) / 1e6);
            continue;
        }
        if (std::sscanf(line.c_str(), "first-paint %lld", &painted) != 1) painted = 0;
        break;
    }
    if (painted != 0) {
        run.startMilliseconds = (painted - started) / 1e6;
        run.steps.emplace_back("first-paint", run.startMilliseconds);
        sleepUntil(started + 2000000000LL);
        run.residentMegabytes =
            statusField("/proc/" + std::to_string(running.pid()) + "/status", "VmRSS") / 1024.0;
        const long before = contextSwitches(running.pid());
        sleepUntil(started + 4000000000LL);
        run.wakeupsPerSecond = (contextSwitches(running.pid()) - before) / 2.0;
        if (device.firstSound() != 0) run.soundAfterPaint = (device.firstSound() - painted) / 1e6;
        run.soundBytes = device.bytes();
        run.ok = true;
    }
    return run;
}

struct Figures {
    std::vector<double> start, resident, wakeups, soundAfterPaint;
    std::vector<std::string> stepOrder;
    // Per step: its end since the start, and its own cost since the step before.
    std::map<std::string, std::vector<double>> stepEnd, stepCost;
    long long soundBytes = 0;
    void add(const Run& run) {
        start.push_back(run.startMilliseconds);
        resident.push_back(run.residentMegabytes);
        wakeups.push_back(run.wakeupsPerSecond);
        if (run.soundAfterPaint) soundAfterPaint.push_back(*run.soundAfterPaint);
        soundBytes = std::max(soundBytes, run.soundBytes);
        double before = 0;
        for (const auto& [name, end] : run.steps) {
            if (stepEnd.find(name) == stepEnd.end()) stepOrder.push_back(name);
            stepEnd[name].push_back(end);
            stepCost[name].push_back(end - before);
            before = end;
        }
    }
};

void printTrace(const char* title, const Figures& figures) {
    std::printf(
        "  start-up trace of %s (ms; end since the start, median; the step's own cost, "
        "median and min .. max)\n",
        title);
    for (const std::string& name : figures.stepOrder) {
        const std::vector<double>& cost = figures.stepCost.at(name);
        std::printf("    %-26s %7.1f   %6.1f  (%5.1f .. %5.1f)\n", name.c_str(),
                    median(figures.stepEnd.at(name)), median(cost),
                    *std::min_element(cost.begin(), cost.end()),
                    *std::max_element(cost.begin(), cost.end()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: zelvo-bench-startup FLOOR-PROGRAM GAME-PROGRAM [RUNS]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 10;
    // The disk driver of every run writes into this pipe.
    const char* scratch = std::getenv("XDG_CACHE_HOME");
    const std::string devicePipe = std::string(scratch != nullptr ? scratch : "/tmp") +
                                   "/zelvo-bench-device." + std::to_string(::getpid());
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", devicePipe.c_str(), 1);
    Figures floor;
    Figures game;
    for (int i = 0; i < runs; ++i) {
        // Interleaved, and in turn first, so that neither profits from a warm cache alone.
        for (int turn = 0; turn < 2; ++turn) {
            const bool gameTurn = (i + turn) % 2 == 1;
            const Run run = measure(gameTurn ? argv[2] : argv[1], devicePipe);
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
    const auto spread = [](const std::vector<double>& values, int digits = 1) {
        char text[48];
        std::snprintf(text, sizeof text, "%.*f .. %.*f", digits,
                      *std::min_element(values.begin(), values.end()), digits,
                      *std::max_element(values.begin(), values.end()));
        return std::string(text);
    };
    std::printf(
        "  first painted window: floor %.1f ms (%s), zelvo %.1f ms (%s), ratio %.2f "
        "(target <= 1.2)\n",
        floorStart, spread(floor.start).c_str(), gameStart, spread(game.start).c_str(),
        gameStart / floorStart);
    std::printf(
        "  resident after 2 s:   floor %.1f MB (%s), zelvo %.1f MB (%s), ratio %.2f "
        "(target <= 1.25)\n",
        floorResident, spread(floor.resident).c_str(), gameResident, spread(game.resident).c_str(),
        gameResident / floorResident);
    // Each round's game run against the floor run beside it.
    std::vector<double> roundRatios;
    for (std::size_t i = 0; i < game.start.size() && i < floor.start.size(); ++i) {
        roundRatios.push_back(game.start[i] / floor.start[i]);
    }
    std::printf("  first paint, each round's ratio: median %.2f (%s)\n", median(roundRatios),
                spread(roundRatios, 2).c_str());
    std::printf("  idle wake-ups:        floor %.1f /s, zelvo %.1f /s (target 0)\n",
                median(floor.wakeups), median(game.wakeups));
    const std::vector<double>& sound = game.soundAfterPaint;
    if (sound.empty()) {
        std::printf("  \"Start Up\": no samples reached the device\n");
    } else {
        std::printf(
            "  \"Start Up\" first samples after the first paint: %.1f ms (%.1f .. %.1f), "
            "%zu of %d runs (target <= 30)\n",
            median(sound), *std::min_element(sound.begin(), sound.end()),
            *std::max_element(sound.begin(), sound.end()), sound.size(), runs);
    }
    std::printf("  start-up sound in the disk driver's output: %lld bytes\n", game.soundBytes);
    printTrace("the floor", floor);
    printTrace("zelvo", game);
    return 0;
}
