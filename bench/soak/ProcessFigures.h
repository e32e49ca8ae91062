// What a soak run reports about its own process: resident memory and open descriptors.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace soak {

struct ProcessFigures {
    long residentKiB = 0;
    long openDescriptors = 0;
    std::multiset<std::string> descriptorTargets;  // what each descriptor is open on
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
        std::error_code unreadable;
        figures.descriptorTargets.insert(std::filesystem::read_symlink(it->path(), unreadable));
    }
    return figures;
}

inline void printFigures(const char* when, long moves, const ProcessFigures& figures) {
    std::printf("%-26s moves %7ld  resident %8ld KiB  descriptors %4ld\n", when, moves,
                figures.residentKiB, figures.openDescriptors);
    std::fflush(stdout);
}

// The descriptors open at `to` that were not open at `from`, by what they are open on.
inline void printNewDescriptors(const ProcessFigures& from, const ProcessFigures& to) {
    std::multiset<std::string> added;
    std::set_difference(to.descriptorTargets.begin(), to.descriptorTargets.end(),
                        from.descriptorTargets.begin(), from.descriptorTargets.end(),
                        std::inserter(added, added.begin()));
    for (const std::string& target : added) {
        std::printf("  opened since the start and still open: %s\n", target.c_str());
    }
}

// Growth of resident memory from `from` to `to`, in percent.
inline double growthPercent(const ProcessFigures& from, const ProcessFigures& to) {
    return from.residentKiB == 0 ? 0.0
                                 : 100.0 * static_cast<double>(to.residentKiB - from.residentKiB) /
                                       static_cast<double>(from.residentKiB);
}

}  // namespace soak
