// What a soak run reports about its own process: resident memory and open descriptors.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace soak {

struct ProcessFigures {
    long residentKiB = 0;
    long openDescriptors = 0;
};

inline ProcessFigures processFigures() {
    ProcessFigures figures;
    long pages = 0;
    long resident = 0;
    std::ifstream statm("/proc/self/statm");
    if (statm >> pages >> resident) {
        figures.residentKiB = resident * (sysconf(_SC_PAGESIZE) / 1024);
    }
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd", error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        ++figures.openDescriptors;
    }
    return figures;
}

inline void printFigures(const char* when, long moves, const ProcessFigures& figures) {
    std::printf("%-26s moves %7ld  resident %8ld KiB  descriptors %4ld\n", when, moves,
                figures.residentKiB, figures.openDescriptors);
    std::fflush(stdout);
}

// Growth of resident memory from `from` to `to`, in percent.
inline double growthPercent(const ProcessFigures& from, const ProcessFigures& to) {
    return from.residentKiB == 0 ? 0.0
                                 : 100.0 * static_cast<double>(to.residentKiB - from.residentKiB) /
                                       static_cast<double>(from.residentKiB);
}

}  // namespace soak
