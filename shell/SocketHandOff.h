// The hand-off between instances over the per-user local socket.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "shell/InstanceHandOff.h"

namespace platform::handoff {
class HandOffServer;
class InstanceLock;
}  // namespace platform::handoff

namespace shell {

// Stopping to answer takes the instance lock, which this game then keeps until it ends: a start
// that finds it taken is a second instance, even while the first is still loading. The second
// instance connects first: a game that serves gets the set name; one that is still loading does
// not serve yet and gets nothing. Only the lock's holder removes a socket file that refuses, so
// no game ever loses its name to another. Answering serves on the socket from then on.
class SocketHandOff final : public InstanceHandOff {
public:
    SocketHandOff();
    // A channel in another folder (tests).
    explicit SocketHandOff(std::optional<std::filesystem::path> folder);
    ~SocketHandOff() override;

    void stopAnswering() override;
    bool handToRunningInstance(const std::string& setName) override;
    bool anotherInstanceRuns() override;
    void answer(Receiver receiver) override;

    bool serving() const;

private:
    std::optional<std::filesystem::path> m_folder;
    std::unique_ptr<platform::handoff::InstanceLock> m_lock;
    std::unique_ptr<platform::handoff::HandOffServer> m_server;
};

}  // namespace shell
