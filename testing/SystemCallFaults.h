// Running a piece of work in a child process and breaking it at its n-th file-changing system call.
#pragma once

#include <functional>

namespace testing_support {

enum class Fault {
    Kill,      // the child is killed just before the call runs
    DiskFull,  // the call (a write) fails with ENOSPC and the child goes on
};

struct FaultRun {
    bool faultHit = false;  // false when the work ended before reaching the n-th call
    bool exited = false;    // the child ended by itself, with `status`
    int status = -1;
};

// Forks, traces the child with ptrace and runs `work` there; its return value is the child's
// exit status. Kill counts every call that changes a file or folder (open for writing or
// creating, write, rename, unlink, truncate, chmod, mkdir, link); DiskFull counts only writes.
// The child leaves with _exit, so that nothing of the parent's state is flushed twice.
FaultRun runWithFault(const std::function<int()>& work, Fault fault, int step);

// False where the tracing is not available (another architecture): the tests then skip.
bool systemCallFaultsAvailable();

}  // namespace testing_support
