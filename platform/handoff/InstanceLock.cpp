// Taking the instance lock with flock.
#include "platform/handoff/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform::handoff {

namespace {

// A plain file only: a pipe or a device at the path would open as well.
int openLockFile(const std::filesystem::path& file) {
    const int descriptor =
        ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK,
               S_IRUSR | S_IWUSR);
    struct stat status {};
    if (descriptor >= 0 && (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(descriptor);
        errno = EINVAL;
        return -1;
    }
    return descriptor;
}

// What stands at the lock's path and is not a lock file anyone can hold: a folder, a link (even
// one to a file: it is never followed), a pipe or a socket, or a file this user cannot open. No
// game holds a lock on any of them, so it goes and a lock file is made anew.
bool clearUnusable(const std::filesystem::path& file) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0) {
        return false;
    }
    std::error_code error;
    std::filesystem::remove_all(file, error);
    return !error;
}

// The errors that say the path holds something no lock file can be (a link, a folder, a pipe, a
// socket, a file this user may not open). Others (no descriptors left, an interrupted call) say
// nothing of the file, which may be the running game's lock: it stays.
bool standsInTheWay(int error) {
    return error == ELOOP || error == EISDIR || error == EINVAL || error == ENXIO ||
           error == EACCES || error == EPERM;
}

}  // namespace

InstanceLock::InstanceLock(const std::filesystem::path& file) {
    m_descriptor = openLockFile(file);
    if (m_descriptor < 0 && standsInTheWay(errno) && clearUnusable(file)) {
        m_descriptor = openLockFile(file);
    }
    if (m_descriptor < 0) {
        return;
    }
    if (::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) {
        m_state = State::Held;
        return;
    }
    m_state = errno == EWOULDBLOCK ? State::HeldByOther : State::Unavailable;
    ::close(m_descriptor);
    m_descriptor = -1;
}

InstanceLock::~InstanceLock() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

}  // namespace platform::handoff
