// The lock that a game holds from the start of its loading to its end.
#pragma once

#include <filesystem>

namespace platform::handoff {

// An exclusive lock on a file in the runtime folder. The system drops it when the process ends
// in any way, so a killed game leaves no lock behind (its socket file may stay). The file
// descriptor is closed on exec, so programs the game starts never inherit the lock. Whatever
// stands at the lock's path and cannot be a lock file (a folder, a link, a pipe, a file this user
// cannot open) is cleared and the file made anew: no game can hold a lock on it.
class InstanceLock {
public:
    enum class State {
        Held,         // this process holds the lock: no other game runs
        HeldByOther,  // another game runs (it may still be loading)
        Unavailable,  // the lock file could not be made: whether another game runs is unknown
    };

    explicit InstanceLock(const std::filesystem::path& file);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return m_state; }

private:
    int m_descriptor = -1;
    State m_state = State::Unavailable;
};

}  // namespace platform::handoff
