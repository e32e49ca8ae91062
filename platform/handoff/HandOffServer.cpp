// Accepting hand-off connections and reading one bounded message from each.
#include "platform/handoff/HandOffServer.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <optional>
#include <vector>

#include "platform/handoff/HandOffMessage.h"
#include "platform/handoff/PeerCheck.h"
#include "platform/handoff/SocketAddress.h"

namespace platform::handoff {

namespace {

// Enough for a few starts at once; beyond it a sender's connect waits or fails within its budget.
constexpr int Backlog = 16;

}  // namespace

HandOffServer::HandOffServer(QObject* parent) : QObject(parent) {}

HandOffServer::~HandOffServer() { close(); }

bool HandOffServer::listen(const std::filesystem::path& socket, Receiver receiver) {
    close();
    m_receiver = std::move(receiver);
    const std::optional<sockaddr_un> address = socketAddress(socket);
    if (!address) {
        return false;
    }
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0) {
        return false;
    }
    // bind never replaces what is at the name: a game that serves keeps it. The folder is this
    // user's alone; the socket itself is narrowed to the user at once (chmod follows links, so
    // only the socket just bound is changed).
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        ::close(descriptor);
        return false;
    }
    struct stat status {};
    if (::lstat(socket.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode) ||
        ::chmod(socket.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(descriptor, Backlog) != 0) {
        ::close(descriptor);
        ::unlink(socket.c_str());  // the name this call bound, in a folder only this user reaches
        return false;
    }
    m_listening = descriptor;
    m_socket = socket;
    m_device = status.st_dev;
    m_inode = status.st_ino;
    m_acceptable = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(m_acceptable, &QSocketNotifier::activated, this, &HandOffServer::accept);
    return true;
}

void HandOffServer::close() {
    std::vector<int> open;
    for (const auto& [descriptor, connection] : m_connections) {
        open.push_back(descriptor);
    }
    for (const int descriptor : open) {
        drop(descriptor);
    }
    if (m_listening < 0) {
        return;
    }
    m_acceptable->setEnabled(false);
    m_acceptable->deleteLater();
    m_acceptable = nullptr;
    ::close(m_listening);
    m_listening = -1;
    struct stat status {};
    if (::lstat(m_socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) &&
        status.st_dev == m_device && status.st_ino == m_inode) {
        ::unlink(m_socket.c_str());
    }
}

bool HandOffServer::serving() const { return m_listening >= 0; }

void HandOffServer::accept() {
    for (;;) {
        const int descriptor =
            ::accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (descriptor < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            return;  // EAGAIN: none left; anything else: the next readiness tries again
        }
        if (static_cast<int>(m_connections.size()) >= MaxConnections) {
            readWaitingConnections();
        }
        if (static_cast<int>(m_connections.size()) >= MaxConnections ||
            !peerIsThisUser(descriptor)) {
            ::close(descriptor);
            continue;
        }
        Connection& connection = m_connections[descriptor];
        connection.readable = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
        connect(connection.readable, &QSocketNotifier::activated, this,
                [this, descriptor] { readFrom(descriptor); });
        connection.deadline = new QTimer(this);
        connection.deadline->setSingleShot(true);
        connect(connection.deadline, &QTimer::timeout, this,
                [this, descriptor] { drop(descriptor); });
        connection.deadline->start(ConnectionMilliseconds);
    }
}

// The event loop may bring a newcomer before it tells of the open connections' senders that have
// closed or written meanwhile. Before a newcomer is turned away for want of room, those are read
// now, so that a sender that has gone keeps no place from a true hand-off.
void HandOffServer::readWaitingConnections() {
    std::vector<pollfd> open;
    for (const auto& [descriptor, connection] : m_connections) {
        open.push_back(pollfd{descriptor, POLLIN, 0});
    }
    if (::poll(open.data(), open.size(), 0) <= 0) {
        return;
    }
    for (const pollfd& connection : open) {
        if (connection.revents != 0) {
            readFrom(connection.fd);
        }
    }
}

void HandOffServer::readFrom(int descriptor) {
    const auto found = m_connections.find(descriptor);
    if (found == m_connections.end()) {
        return;  // already dropped
    }
    QByteArray& received = found->second.received;
    char buffer[MaxMessageBytes + 1];
    const std::size_t room = MaxMessageBytes + 1 - static_cast<std::size_t>(received.size());
    const ssize_t got = ::recv(descriptor, buffer, room, 0);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
        return;
    }
    if (got <= 0) {
        drop(descriptor);  // closed, or failed, before a whole message came
        return;
    }
    received.append(buffer, static_cast<qsizetype>(got));
    const std::string_view bytes(received.constData(), static_cast<std::size_t>(received.size()));
    switch (messageState(bytes)) {
        case MessageState::Incomplete:
            return;
        case MessageState::Invalid:
            drop(descriptor);
            return;
        case MessageState::Complete:
            break;
    }
    const std::optional<std::string> command = decodeHandOff(bytes);
    if (command && m_receiver && m_receiver(*command)) {
        // A few bytes into an empty local socket buffer leave at once.
        ::send(descriptor, HandOffAnswer.data(), HandOffAnswer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    drop(descriptor);
}

void HandOffServer::drop(int descriptor) {
    const auto found = m_connections.find(descriptor);
    if (found == m_connections.end()) {
        return;
    }
    // Either may be the sender of the signal that got here: both go once it has returned.
    found->second.readable->setEnabled(false);
    found->second.readable->deleteLater();
    found->second.deadline->stop();
    found->second.deadline->deleteLater();
    ::close(descriptor);
    m_connections.erase(found);
}

}  // namespace platform::handoff
