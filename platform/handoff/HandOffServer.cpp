// Accepting hand-off connections and reading one bounded message from each.
#include "platform/handoff/HandOffServer.h"

#include <sys/stat.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <vector>

#include "platform/handoff/HandOffMessage.h"
#include "platform/handoff/PeerCheck.h"

namespace platform::handoff {

HandOffServer::HandOffServer(QObject* parent) : QObject(parent), m_server(new QLocalServer(this)) {
    connect(m_server, &QLocalServer::newConnection, this, &HandOffServer::accept);
}

HandOffServer::~HandOffServer() { close(); }

bool HandOffServer::listen(const std::filesystem::path& socket, Receiver receiver) {
    close();
    m_receiver = std::move(receiver);
    // Without socket options QLocalServer binds the name itself and fails when it is taken; with
    // them it binds elsewhere and renames over the name, taking it from a game that serves. The
    // folder is already this user's alone; the socket itself is narrowed to the user at once.
    if (!m_server->listen(QString::fromStdString(socket.string()))) {
        return false;
    }
    // chmod follows links; the name was just bound, and only this user reaches the folder.
    struct stat status {};
    if (::lstat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) {
        ::chmod(socket.c_str(), S_IRUSR | S_IWUSR);
    }
    return true;
}

void HandOffServer::close() {
    if (m_server->isListening()) {
        m_server->close();
    }
    std::vector<QLocalSocket*> open;
    for (const auto& [connection, received] : m_received) {
        open.push_back(connection);
    }
    for (QLocalSocket* connection : open) {
        drop(connection);
    }
}

bool HandOffServer::serving() const { return m_server->isListening(); }

void HandOffServer::accept() {
    while (QLocalSocket* connection = m_server->nextPendingConnection()) {
        connection->setParent(this);
        if (static_cast<int>(m_received.size()) >= MaxConnections ||
            !peerIsThisUser(connection->socketDescriptor())) {
            connection->abort();
            connection->deleteLater();
            continue;
        }
        m_received.emplace(connection, QByteArray());
        connection->setReadBufferSize(static_cast<qint64>(MaxMessageBytes) + 1);
        connect(connection, &QLocalSocket::readyRead, this,
                [this, connection] { readFrom(connection); });
        connect(connection, &QLocalSocket::disconnected, this,
                [this, connection] { drop(connection); });
        QTimer::singleShot(ConnectionMilliseconds, connection,
                           [this, connection] { drop(connection); });
        // Bytes may have come with the connection itself.
        readFrom(connection);
    }
}

void HandOffServer::readFrom(QLocalSocket* connection) {
    const auto found = m_received.find(connection);
    if (found == m_received.end()) {
        return;  // already dropped
    }
    QByteArray& received = found->second;
    received += connection->read(static_cast<qint64>(MaxMessageBytes) + 1 - received.size());
    const std::string_view bytes(received.constData(), static_cast<std::size_t>(received.size()));
    switch (messageState(bytes)) {
        case MessageState::Incomplete:
            return;
        case MessageState::Invalid:
            drop(connection);
            return;
        case MessageState::Complete:
            break;
    }
    const std::optional<std::string> command = decodeHandOff(bytes);
    if (command && m_receiver && m_receiver(*command)) {
        // A few bytes on a local socket leave at once; the sender reads them after the close.
        connection->write(HandOffAnswer.data(), static_cast<qint64>(HandOffAnswer.size()));
        connection->flush();
    }
    drop(connection);
}

void HandOffServer::drop(QLocalSocket* connection) {
    if (m_received.erase(connection) == 0) {
        return;
    }
    connection->disconnect(this);
    connection->abort();
    connection->deleteLater();
}

}  // namespace platform::handoff
