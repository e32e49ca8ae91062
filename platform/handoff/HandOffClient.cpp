// Sending the hand-off message over a plain local socket, each wait bounded by the budget.
#include "platform/handoff/HandOffClient.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>

#include "platform/handoff/HandOffMessage.h"
#include "platform/handoff/PeerCheck.h"
#include "platform/handoff/SocketAddress.h"
#include "platform/process/Descriptor.h"

namespace platform::handoff {

namespace {

using Clock = std::chrono::steady_clock;
using platform::process::Descriptor;

// Whole milliseconds left, in the form poll takes. A deadline 3 ms past would give -3, and poll
// waits without end on a negative timeout, so the floor is 0. Fractions are cut: 0.6 ms left also
// counts as none.
int remaining(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<long long>(0, left.count()));
}

// Waits for `events` on `descriptor` until the deadline; false when the time is up.
bool waitFor(int descriptor, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd waiting{descriptor, events, 0};
        // The time left is worked out anew on each round, so signals that interrupt the wait
        // cannot stretch it past the deadline.
        const int ready = ::poll(&waiting, 1, remaining(deadline));
        // Also true when poll reports only an error or a hang-up; the caller's next socket call
        // then meets the failure itself.
        if (ready > 0) {
            return true;
        }
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

// Connects within the deadline. A full backlog of a busy server is retried until then.
SendResult connectTo(int descriptor, const sockaddr_un& address, Clock::time_point deadline) {
    for (;;) {
        if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) ==
            0) {
            return SendResult::Delivered;
        }
        switch (errno) {
            case ENOENT:
                return SendResult::NoServer;
            case ECONNREFUSED:
                return SendResult::Refused;
            case EINTR:
                continue;
            // A local socket with a full backlog gives EAGAIN and leaves no connection in progress
            // that poll could wait for, hence the short sleep and another try.
            case EAGAIN:
                if (remaining(deadline) == 0) {
                    return SendResult::Unanswered;
                }
                ::usleep(1000);
                continue;
            // Writability only says that the attempt has ended; SO_ERROR tells how.
            case EINPROGRESS: {
                if (!waitFor(descriptor, POLLOUT, deadline)) {
                    return SendResult::Unanswered;
                }
                int error = 0;
                socklen_t size = sizeof error;
                ::getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size);
                return error == 0              ? SendResult::Delivered
                       : error == ECONNREFUSED ? SendResult::Refused
                                               : SendResult::Failed;
            }
            default:
                return SendResult::Failed;
        }
    }
}

bool sendAll(int descriptor, std::string_view bytes, Clock::time_point deadline) {
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, a server that closed early would end this process with SIGPIPE;
        // with it, the send fails with EPIPE and false is returned.
        const ssize_t sent = ::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            // A stream socket may take only part of the bytes; the rest goes out on the next
            // round.
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && errno == EAGAIN) {
            if (!waitFor(descriptor, POLLOUT, deadline)) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

// True when the whole answer came before the deadline and before the server closed.
bool receiveAnswer(int descriptor, Clock::time_point deadline) {
    std::string received;
    while (received.size() < HandOffAnswer.size()) {
        if (!waitFor(descriptor, POLLIN, deadline)) {
            return false;
        }
        char buffer[16];
        // Asks only for the bytes still missing: after "ZV" it asks for two more. The total thus
        // never passes the answer's four bytes, which also fit the buffer.
        const ssize_t got = ::recv(descriptor, buffer, HandOffAnswer.size() - received.size(), 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        // Zero means the server closed the connection, which is how it turns a message down.
        if (got <= 0) {
            return false;
        }
        received.append(buffer, static_cast<std::size_t>(got));
    }
    return received == HandOffAnswer;
}

}  // namespace

SendResult sendHandOff(const std::filesystem::path& socket, std::string_view command,
                       std::chrono::milliseconds budget) {
    // Empty only for a command that is too long: even an empty command yields the eight header
    // bytes.
    const std::string message = encodeHandOff(command);
    if (message.empty()) {
        return SendResult::Failed;
    }
    // One deadline covers connecting, sending and the answer: with a budget of 500 ms, a connect
    // that takes 400 leaves 100 for the rest.
    const auto deadline = Clock::now() + budget;
    // connect() would follow a link at the path: only a socket itself is connected to.
    struct stat status {};
    if (::lstat(socket.c_str(), &status) != 0) {
        return errno == ENOENT ? SendResult::NoServer : SendResult::Failed;
    }
    if (!S_ISSOCK(status.st_mode)) {
        return SendResult::NotASocket;
    }
    const std::optional<sockaddr_un> address = socketAddress(socket);
    if (!address) {
        return SendResult::Failed;
    }
    const Descriptor connection(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (connection.get() < 0) {
        return SendResult::Failed;
    }
    // Delivered means no more than connected at this point; only the answer read at the end makes
    // it the result of the whole call.
    const SendResult connected = connectTo(connection.get(), *address, deadline);
    if (connected != SendResult::Delivered) {
        return connected;
    }
    // Checked before the first byte is sent, so a server run by another user never sees the
    // command.
    if (!peerIsThisUser(connection.get())) {
        return SendResult::Failed;
    }
    if (!sendAll(connection.get(), message, deadline)) {
        return SendResult::Unanswered;
    }
    return receiveAnswer(connection.get(), deadline) ? SendResult::Delivered
                                                     : SendResult::Unanswered;
}

bool clearSocketPath(const std::filesystem::path& socket) {
    struct stat status {};
    if (::lstat(socket.c_str(), &status) != 0) {
        // A path that is already empty counts as cleared; any other lstat error leaves its state
        // unknown and gives false.
        return errno == ENOENT;
    }
    std::error_code error;
    // remove_all never follows a link: a link goes, what it points to stays.
    std::filesystem::remove_all(socket, error);
    // The path is looked up once more, and only ENOENT proves it empty: a lookup that fails for
    // another reason does not count as cleared.
    return !error && ::lstat(socket.c_str(), &status) != 0 && errno == ENOENT;
}

}  // namespace platform::handoff
