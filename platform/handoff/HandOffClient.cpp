// Sending the hand-off message over a QLocalSocket, with blocking waits bounded by the budget.
#include "platform/handoff/HandOffClient.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QString>

#include "platform/handoff/HandOffMessage.h"
#include "platform/handoff/PeerCheck.h"

namespace platform::handoff {

namespace {

int remaining(const QElapsedTimer& clock, std::chrono::milliseconds budget) {
    return static_cast<int>(std::max<qint64>(0, budget.count() - clock.elapsed()));
}

}  // namespace

SendResult sendHandOff(const std::filesystem::path& socket, std::string_view command,
                       std::chrono::milliseconds budget) {
    const std::string message = encodeHandOff(command);
    if (message.empty()) {
        return SendResult::Failed;
    }
    QElapsedTimer clock;
    clock.start();
    QLocalSocket connection;
    connection.connectToServer(QString::fromStdString(socket.string()));
    if (!connection.waitForConnected(remaining(clock, budget))) {
        switch (connection.error()) {
            case QLocalSocket::ServerNotFoundError:
                return SendResult::NoServer;
            case QLocalSocket::ConnectionRefusedError:
                return SendResult::Refused;
            default:
                return SendResult::Failed;
        }
    }
    if (!peerIsThisUser(connection.socketDescriptor())) {
        connection.abort();
        return SendResult::Failed;
    }
    connection.write(message.data(), static_cast<qint64>(message.size()));
    while (connection.bytesToWrite() > 0) {
        if (!connection.waitForBytesWritten(remaining(clock, budget))) {
            connection.abort();
            return SendResult::Failed;
        }
    }
    connection.disconnectFromServer();
    return SendResult::Delivered;
}

bool removeStaleSocket(const std::filesystem::path& socket) {
    struct stat status {};
    if (::lstat(socket.c_str(), &status) != 0) {
        return errno == ENOENT;
    }
    if (!S_ISSOCK(status.st_mode) || status.st_uid != ::getuid()) {
        return false;
    }
    return ::unlink(socket.c_str()) == 0;
}

}  // namespace platform::handoff
