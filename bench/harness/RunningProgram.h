// What the harness programs share: the monotonic clock, medians, and a program they start and
// whose standard output they read line by line.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bench_harness {

inline long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : (n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// A program started without arguments, its standard output on a pipe; ended (SIGTERM) and
// waited for when the object goes.
class RunningProgram {
public:
    explicit RunningProgram(const char* program) {
        int output[2];
        if (pipe(output) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(output[1], STDOUT_FILENO);
            close(output[0]);
            close(output[1]);
            execl(program, program, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(output[1]);
        m_output = output[0];
    }
    ~RunningProgram() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_output >= 0) close(m_output);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    pid_t pid() const { return m_pid; }

    // The next line that starts with `prefix`, within `milliseconds`; "" when none came.
    std::string lineStartingWith(const std::string& prefix, int milliseconds) {
        const long long deadline = monotonicNanoseconds() + milliseconds * 1000000LL;
        for (;;) {
            for (std::size_t end; (end = m_pending.find('\n')) != std::string::npos;) {
                std::string line = m_pending.substr(0, end);
                m_pending.erase(0, end + 1);
                if (line.rfind(prefix, 0) == 0) return line;
            }
            const long long left = (deadline - monotonicNanoseconds()) / 1000000LL;
            pollfd waiting{m_output, POLLIN, 0};
            if (m_output < 0 || left <= 0 || poll(&waiting, 1, static_cast<int>(left)) <= 0) {
                return {};
            }
            char buffer[512];
            const ssize_t got = read(m_output, buffer, sizeof buffer);
            if (got <= 0) return {};
            m_pending.append(buffer, static_cast<std::size_t>(got));
        }
    }

private:
    pid_t m_pid = -1;
    int m_output = -1;
    std::string m_pending;
};

}  // namespace bench_harness
