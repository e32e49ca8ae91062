// The running game's end of the hand-off: a local socket server that takes whole messages.
#pragma once

#include <QByteArray>
#include <QObject>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QSocketNotifier;
class QTimer;

namespace platform::handoff {

// Serves on a socket file that only its user can reach (in a folder only its user can reach). Each
// connection may bring one message (HandOffMessage.h); the command of a whole message goes to the
// receiver, and when the receiver takes it the connection gets HandOffAnswer before it is closed.
// A connection of another user, a partial message, an oversized or malformed one, or one that
// takes longer than the connection's time is dropped without a word, and at most MaxConnections
// are open at once, so that no peer can keep the game from playing. Plain sockets watched by the
// event loop: the game needs no network library for a channel this small.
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
    struct Connection {
        QByteArray received;
        QSocketNotifier* readable = nullptr;
        QTimer* deadline = nullptr;
    };

    void accept();
    void readWaitingConnections();
    void readFrom(int descriptor);
    void drop(int descriptor);

    int m_listening = -1;
    QSocketNotifier* m_acceptable = nullptr;
    std::filesystem::path m_socket;
    // The socket file this server made, told apart from anything put there later.
    unsigned long long m_device = 0;
    unsigned long long m_inode = 0;
    Receiver m_receiver;
    std::map<int, Connection> m_connections;
};

}  // namespace platform::handoff
