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

// The instance lock, once taken, is this game's until it leaves or ends: a start that finds it
// taken is a second instance, even while the first is still loading. The second instance
// connects first: a game that serves takes the set name and answers; one that is still loading
// or already ending does not serve and takes nothing. Only the lock's holder clears what stands
// at the socket's path (a stale socket, or anything else), so no game ever loses its name to
// another. Answering serves on the socket from then on. Nothing here needs the application
// object until answer: a second instance is done before one exists.
class SocketHandOff final : public InstanceHandOff {
public:
    SocketHandOff();
    // A channel in another folder (tests).
    explicit SocketHandOff(std::optional<std::filesystem::path> folder);
    ~SocketHandOff() override;

    void stopServing() override;
    void takeInstanceLock() override;
    HandOffOutcome handToRunningInstance(const std::string& setName) override;
    bool anotherInstanceRuns() override;
    void answer(Receiver receiver) override;
    void leave() override;

    bool serving() const;

private:
    std::optional<std::filesystem::path> m_folder;
    std::unique_ptr<platform::handoff::InstanceLock> m_lock;
    std::unique_ptr<platform::handoff::HandOffServer> m_server;
};

}  // namespace shell
