// Starting a program detached: a double fork with a pipe that reports a failed exec.
#include "platform/process/ProcessStart.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/process/Descriptor.h"

namespace platform::process {

bool startDetached(const std::filesystem::path& program,
                   const std::vector<std::string>& arguments) {
    if (!program.is_absolute()) {
        return false;
    }
    // Built before the fork: the child may not allocate.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return false;
    }
    Descriptor reading(ends[0]);
    Descriptor writing(ends[1]);
    const pid_t child = fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        // Only calls that are safe after fork in a process with threads: the grandchild runs
        // the program, and its exec closes the pipe; a failure writes errno into it.
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            setsid();
            execv(program.c_str(), argv.data());
            const int failure = errno;
            [[maybe_unused]] const ssize_t written = write(ends[1], &failure, sizeof failure);
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    writing.reset();
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return false;
    }
    int failure = 0;
    ssize_t got = 0;
    do {
        got = read(reading.get(), &failure, sizeof failure);
    } while (got < 0 && errno == EINTR);
    return got == 0;
}

}  // namespace platform::process
