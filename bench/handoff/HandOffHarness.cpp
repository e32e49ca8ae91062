// zelvo-bench-handoff: starts the running game, then the real program again and again with a new
// set file from another folder, and prints the medians of the second instance's start to its
// exit and of its start to the running game's board repainted with the set; interleaved with
// them, `zelvo --version`, which loads the same libraries and does nothing, as the floor.
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/harness/RunningProgram.h"

namespace {

namespace fs = std::filesystem;
using bench_harness::median;
using bench_harness::monotonicNanoseconds;
using bench_harness::RunningProgram;

// nanosleep accepts fewer than 1,000,000,000 nanoseconds in its second field, so whole seconds are
// split off: 1500 becomes 1 s and 500,000,000 ns.
void sleepMilliseconds(long milliseconds) {
    timespec wait{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    nanosleep(&wait, nullptr);
}

// A 32 x 32 bitmap of one colour, 24 bits a pixel.
std::string bitmap(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const int side = 32;
    // A row takes 32 * 3 = 96 bytes, already a multiple of four, so it needs none of the padding
    // the format otherwise asks for; another side could. The pixels come to 3072 bytes.
    const std::uint32_t pixels = side * side * 3;
    // The 14-byte file header and the 40-byte info header. Fields not set below stay zero, which
    // for the compression field means plain pixels.
    std::string bytes(54, '\0');
    // Stores the low byte first, as the format wants: the file size 3126, or 0x0C36, becomes 36 0C
    // 00 00 from byte 2.
    const auto put = [&](std::size_t at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 255);
    };
    bytes[0] = 'B', bytes[1] = 'M';
    put(2, 54 + pixels, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, side, 4);
    put(22, side, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, pixels, 4);
    for (std::uint32_t i = 0; i < pixels / 3; ++i) {
        bytes += static_cast<char>(blue);
        bytes += static_cast<char>(green);
        bytes += static_cast<char>(red);
    }
    return bytes;
}

// A set file of twelve one-coloured bitmaps, A.bmp to L.bmp; `seed` changes the colours.
bool writeSet(const fs::path& path, int seed) {
    // libzip does not copy these bytes and reads them only in zip_close, so the vector must be
    // complete before the first source is made and must outlive the archive.
    std::vector<std::string> pictures;
    for (int position = 0; position < 12; ++position) {
        // The casts wrap modulo 256, so a large seed still gives a colour: seed 7 makes the red of
        // A.bmp 259, stored as 3. The green follows the position alone.
        pictures.push_back(bitmap(static_cast<std::uint8_t>(seed * 37 + position * 20),
                                  static_cast<std::uint8_t>(position * 21),
                                  static_cast<std::uint8_t>(255 - seed * 11)));
    }
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (zip == nullptr) return false;
    for (int position = 0; position < 12; ++position) {
        const std::string name = std::string(1, static_cast<char>('A' + position)) + ".bmp";
        zip_source_t* source =
            zip_source_buffer(zip, pictures[position].data(), pictures[position].size(), 0);
        if (source == nullptr || zip_file_add(zip, name.c_str(), source, 0) < 0) {
            zip_discard(zip);
            return false;
        }
    }
    return zip_close(zip) == 0;
}

// Runs the program with one argument; its exit time, or 0 when it failed.
long long runToExit(const char* program, const std::string& argument) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDOUT_FILENO);
        execl(program, program, argument.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit leaves the output buffers copied from the parent
        // unflushed, and 127 makes the parent's status check fail.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? monotonicNanoseconds() : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: zelvo-bench-handoff GAME-PROGRAM SECOND-PROGRAM DOWNLOADS [RUNS]\n");
        return 2;
    }
    const fs::path downloads = argv[3];
    const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 20;
    RunningProgram game(argv[1]);
    if (game.lineStartingWith("first-paint", 10000).empty()) {
        std::fprintf(stderr, "zelvo-bench-handoff: the running game did not paint\n");
        return 1;
    }
    sleepMilliseconds(500);
    std::vector<double> toExit, toRepaint, version;
    for (int run = 0; run < runs; ++run) {
        // The floor before the hand-off in one round and after it in the next.
        const auto floorRun = [&] {
            const long long started = monotonicNanoseconds();
            const long long ended = runToExit(argv[2], "--version");
            if (ended != 0) version.push_back((ended - started) / 1e6);
        };
        if (run % 2 == 0) floorRun();
        const std::string name = "Handed" + std::to_string(run);
        const fs::path file = downloads / (name + ".zvs");
        // Written before the clock starts, so making the file is not part of the measured time.
        if (!writeSet(file, run)) {
            std::fprintf(stderr, "zelvo-bench-handoff: cannot write %s\n", file.c_str());
            return 1;
        }
        const long long started = monotonicNanoseconds();
        const long long ended = runToExit(argv[2], file.string());
        // The space after the name keeps Handed1 from matching the line of Handed10. Looking for
        // the line only after the exit costs no accuracy, since it carries the game's own time
        // stamp.
        const std::string painted = game.lineStartingWith("set-painted " + name + " ", 5000);
        long long paintedAt = 0;
        // The prefix has 12 characters, so for Handed0 reading starts at 12 + 7 = 19, the space
        // before the number, which %lld skips.
        if (ended == 0 || painted.empty() ||
            std::sscanf(painted.c_str() + 12 + name.size(), "%lld", &paintedAt) != 1) {
            std::fprintf(stderr, "zelvo-bench-handoff: run %d: the hand-off of %s failed\n", run,
                         name.c_str());
            return 1;
        }
        toExit.push_back((ended - started) / 1e6);
        // Both processes read CLOCK_MONOTONIC, which has one starting point for the whole system,
        // so their times can be subtracted.
        toRepaint.push_back((paintedAt - started) / 1e6);
        sleepMilliseconds(300);
        if (run % 2 == 1) floorRun();
    }
    // An empty list would make the dereferences below invalid and the ratio's divisor zero. The
    // other two lists hold at least one value, as runs is at least 1 and a failed round returns.
    if (version.empty()) {
        std::fprintf(stderr, "zelvo-bench-handoff: %s --version failed\n", argv[2]);
        return 1;
    }
    std::printf("hand-off to the running game, median of %d runs (min .. max)\n", runs);
    std::printf("  zelvo --version, start to exit:           %.1f ms (%.1f .. %.1f)\n",
                median(version), *std::min_element(version.begin(), version.end()),
                *std::max_element(version.begin(), version.end()));
    std::printf(
        "  second instance, start to exit:           %.1f ms (%.1f .. %.1f), ratio %.2f "
        "(target <= 1.5)\n",
        median(toExit), *std::min_element(toExit.begin(), toExit.end()),
        *std::max_element(toExit.begin(), toExit.end()), median(toExit) / median(version));
    std::printf(
        "  start to the board repainted with the set: %.1f ms (%.1f .. %.1f) (target < 40)\n",
        median(toRepaint), *std::min_element(toRepaint.begin(), toRepaint.end()),
        *std::max_element(toRepaint.begin(), toRepaint.end()));
    // The targets are only printed; missing one does not change the exit status.
    return 0;
}
