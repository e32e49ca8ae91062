// A ptrace-based tracer that kills a child, or fails one of its writes, at a chosen system call.
#include "testing/SystemCallFaults.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace testing_support {

#if defined(__x86_64__)

namespace {

bool isWrite(long call) {
    return call == SYS_write || call == SYS_pwrite64 || call == SYS_writev || call == SYS_pwritev ||
           call == SYS_fallocate;
}

bool changesFiles(long call, const user_regs_struct& registers) {
    if (isWrite(call)) {
        return registers.rdi > 2;  // not the test's own output
    }
    switch (call) {
        case SYS_open:
            // The flags are the second argument of open but the third of openat, which takes a
            // folder descriptor first. O_RDONLY is 0, so a plain read-only open leaves nothing
            // after the mask.
            return (registers.rsi & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
        case SYS_openat:
            return (registers.rdx & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
        case SYS_rename:
        case SYS_renameat:
        case SYS_renameat2:
        case SYS_unlink:
        case SYS_unlinkat:
        case SYS_ftruncate:
        case SYS_truncate:
        case SYS_fchmod:
        case SYS_chmod:
        case SYS_fchmodat:
        case SYS_mkdir:
        case SYS_mkdirat:
        case SYS_link:
        case SYS_linkat:
        case SYS_fsync:
        case SYS_fdatasync:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool systemCallFaultsAvailable() { return true; }

FaultRun runWithFault(const std::function<int()>& work, Fault fault, int step) {
    FaultRun run;
    const pid_t child = fork();
    if (child < 0) {
        return run;
    }
    if (child == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        // Stopping here lets the parent set its options before the work makes its first call.
        raise(SIGSTOP);
        _exit(work());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // TRACESYSGOOD adds 0x80 to the signal of a system call stop, which tells it from a real
    // SIGTRAP. EXITKILL ends the child if the tracer dies.
    ptrace(PTRACE_SETOPTIONS, child, nullptr,
           reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    int counted = 0;
    bool entering = true;
    bool failThisCall = false;
    int pendingSignal = 0;
    for (;;) {
        ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(pendingSignal));
        pendingSignal = 0;
        if (waitpid(child, &status, 0) != child) {
            return run;
        }
        if (WIFEXITED(status)) {
            run.exited = true;
            run.status = WEXITSTATUS(status);
            return run;
        }
        if (WIFSIGNALED(status)) {
            return run;
        }
        if (!WIFSTOPPED(status)) {
            continue;
        }
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            // A signal stop is no call boundary, so the entering flag must stay as it is.
            pendingSignal = WSTOPSIG(status);  // the child's own signals go on to it
            continue;
        }
        user_regs_struct registers{};
        ptrace(PTRACE_GETREGS, child, nullptr, &registers);
        if (!entering) {
            if (failThisCall) {
                // The kernel reports an error as a negative number in rax, which the C library
                // turns into -1 and errno.
                registers.rax = static_cast<unsigned long long>(-ENOSPC);
                ptrace(PTRACE_SETREGS, child, nullptr, &registers);
                failThisCall = false;
            }
            entering = true;
            continue;
        }
        entering = false;
        const auto call = static_cast<long>(registers.orig_rax);
        const bool counts = fault == Fault::Kill ? changesFiles(call, registers)
                                                 : isWrite(call) && registers.rdi > 2;
        // Only counted calls advance the number. With step 3, two pass, the third is hit and the
        // fourth no longer matches.
        if (!counts || ++counted != step) {
            continue;
        }
        run.faultHit = true;
        if (fault == Fault::Kill) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return run;
        }
        // The call is turned into one that does nothing, and its result into ENOSPC.
        registers.orig_rax = static_cast<unsigned long long>(-1);
        ptrace(PTRACE_SETREGS, child, nullptr, &registers);
        failThisCall = true;
    }
}

#else

bool systemCallFaultsAvailable() { return false; }

FaultRun runWithFault(const std::function<int()>&, Fault, int) { return {}; }

#endif

}  // namespace testing_support
