// The running game's end of the hand-off: a local socket server that takes whole messages.
#pragma once

#include <QByteArray>
#include <QObject>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>

class QLocalServer;
class QLocalSocket;

namespace platform::handoff {

// Serves on a socket file that only its user can reach (in a folder only its user can reach). Each
// connection may bring one message (HandOffMessage.h); the command of a whole message goes to the
// receiver, and when the receiver takes it the connection gets HandOffAnswer before it is closed.
// A connection of another user, a partial message, an oversized or malformed one, or one that
// takes longer than the connection's time is dropped without a word, and at most MaxConnections
// are open at once, so that no peer can keep the game from playing.
class HandOffServer : public QObject {
public:
    // True when the command is taken. It runs with the connection still open, so it must not
    // run events: work that does is queued.
    using Receiver = std::function<bool(const std::string& command)>;

    static constexpr int MaxConnections = 8;
    static constexpr int ConnectionMilliseconds = 1000;

    explicit HandOffServer(QObject* parent = nullptr);
    ~HandOffServer() override;

    // Starts serving on `socket`. False when that fails, also when the name is taken: a socket
    // file that is there is never removed here.
    bool listen(const std::filesystem::path& socket, Receiver receiver);
    // Stops serving and removes the socket file it made; the connections still open are dropped
    // unanswered, so that their senders know nothing was taken.
    void close();
    bool serving() const;

private:
    void accept();
    void readFrom(QLocalSocket* connection);
    void drop(QLocalSocket* connection);

    QLocalServer* m_server;
    Receiver m_receiver;
    // The bytes received so far on each open connection.
    std::unordered_map<QLocalSocket*, QByteArray> m_received;
};

}  // namespace platform::handoff
