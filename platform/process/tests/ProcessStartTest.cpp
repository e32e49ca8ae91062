// Tests of the detached start: a program that runs, and programs that cannot be started.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/process/ProcessStart.h"

namespace {

namespace fs = std::filesystem;
using platform::process::startDetached;

// Writes small shell scripts into the folder that HOME names, starts them detached and judges the
// outcome by the return value and by what appears on disk. HOME must be set, because a path cannot
// be built from the null that getenv returns otherwise.
fs::path scratch() { return fs::path(std::getenv("HOME")); }

fs::path script(const std::string& name, const std::string& body, fs::perms permissions) {
    const fs::path file = scratch() / name;
    // The temporary stream closes at the end of this statement, so the script is complete and no
    // longer open for writing when it is started.
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(file, permissions);
    return file;
}

// The program gets its arguments one by one, spaces and all, never through a shell.
TEST(ProcessStart, RunsTheProgramAndLeavesNoChildToReap) {
    const fs::path mark = scratch() / "started";
    // The script writes to a ".part" file and renames it, so the polled name never shows
    // half-written output.
    const fs::path program = script("marks",
                                    "printf '%s|' \"$@\" > '" + mark.string() + ".part' && mv '" +
                                        mark.string() + ".part' '" + mark.string() + "'",
                                    fs::perms::owner_all);
    EXPECT_TRUE(startDetached(program, {"one", "two words", "$HOME;"}));
    // The start does not wait for the program, so the mark is polled for about two seconds, 100
    // times 20 ms.
    for (int attempt = 0; attempt < 100 && !fs::exists(mark); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::ifstream file(mark);
    const std::string written((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(written, "one|two words|$HOME;|");
    // With no child at all, waitpid fails with ECHILD; a running child would give 0 and an
    // unreaped one its process id.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(ProcessStart, ProgramsThatCannotBeStartedAreReported) {
    const struct {
        const char* what;
        fs::path program;
    } cases[] = {
        {"missing", scratch() / "no-such-program"},
        {"relative", "marks"},
        {"not executable", script("plain", "true", fs::perms::owner_read | fs::perms::owner_write)},
        {"a folder", scratch()},
    };
    for (const auto& [what, program] : cases) {
        EXPECT_FALSE(startDetached(program)) << what;
    }
}

}  // namespace
