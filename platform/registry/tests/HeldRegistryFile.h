// A registry file held locked by another connection, in this process or in a child process, for
// the tests and soak runs of what the game does while its registry cannot be used.
#pragma once

#include <sqlite3.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace registry_testing {

// Holds the file locked against every other connection while it lives.
class ExclusiveHolder {
public:
    explicit ExclusiveHolder(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &m_connection);
        sqlite3_exec(m_connection, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                     nullptr, nullptr);
    }
    ~ExclusiveHolder() {
        sqlite3_exec(m_connection, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_connection);
    }
    ExclusiveHolder(const ExclusiveHolder&) = delete;
    ExclusiveHolder& operator=(const ExclusiveHolder&) = delete;

private:
    sqlite3* m_connection = nullptr;
};

// A child process that holds the file locked for `seconds` from the moment this returns, then
// ends; -1 when no child could be started. The caller waits for it with waitpid.
inline pid_t holdLockedInChild(const std::filesystem::path& file, double seconds) {
    int ready[2];
    if (pipe(ready) != 0) {
        return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        {
            const ExclusiveHolder holder(file);
            const char byte = 1;
            (void)!write(ready[1], &byte, 1);
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        }
        _exit(0);
    }
    char byte = 0;
    (void)!read(ready[0], &byte, 1);
    close(ready[0]);
    close(ready[1]);
    return child;
}

}  // namespace registry_testing
