// The instance hand-off over the platform's channel: the lock, the client and the server.
#include "shell/SocketHandOff.h"

#include <chrono>

#include "platform/handoff/HandOffClient.h"
#include "platform/handoff/HandOffMessage.h"
#include "platform/handoff/HandOffServer.h"
#include "platform/handoff/InstanceLock.h"
#include "platform/handoff/RuntimeFolder.h"

namespace shell {

namespace {

constexpr char SocketName[] = "zelvo-handoff.socket";
constexpr char LockName[] = "zelvo-handoff.lock";
// The second instance ends well within a second, whether or not anyone answers.
constexpr std::chrono::milliseconds SendBudget{700};

}  // namespace

SocketHandOff::SocketHandOff() : SocketHandOff(platform::handoff::runtimeFolder()) {}

SocketHandOff::SocketHandOff(std::optional<std::filesystem::path> folder)
    : m_folder(std::move(folder)), m_server(std::make_unique<platform::handoff::HandOffServer>()) {}

SocketHandOff::~SocketHandOff() = default;

void SocketHandOff::stopAnswering() {
    m_server->close();
    if (m_folder && !m_lock) {
        m_lock = std::make_unique<platform::handoff::InstanceLock>(*m_folder / LockName);
    }
}

bool SocketHandOff::handToRunningInstance(const std::string& setName) {
    if (!m_folder) {
        return false;
    }
    if (!m_lock) {
        stopAnswering();
    }
    const std::filesystem::path socket = *m_folder / SocketName;
    const platform::handoff::SendResult sent =
        platform::handoff::sendHandOff(socket, setName, SendBudget);
    if (sent == platform::handoff::SendResult::Delivered) {
        return true;
    }
    switch (m_lock->state()) {
        case platform::handoff::InstanceLock::State::HeldByOther:
            return true;
        case platform::handoff::InstanceLock::State::Held:
            if (sent == platform::handoff::SendResult::Refused) {
                platform::handoff::removeStaleSocket(socket);
            }
            return false;
        case platform::handoff::InstanceLock::State::Unavailable:
            return false;
    }
    return false;
}

bool SocketHandOff::anotherInstanceRuns() {
    if (!m_folder) {
        return false;
    }
    if (!m_lock) {
        stopAnswering();
    }
    return m_lock->state() == platform::handoff::InstanceLock::State::HeldByOther;
}

void SocketHandOff::answer(Receiver receiver) {
    // Serving never takes a name that is there: without the lock a socket file left behind
    // stays, and this game then plays on without serving.
    if (!m_folder) {
        return;
    }
    m_server->listen(*m_folder / SocketName,
                     [receiver = std::move(receiver)](const std::string& command) {
                         if (receiver && platform::handoff::isAcceptableSetName(command)) {
                             receiver(command);
                         }
                     });
}

bool SocketHandOff::serving() const { return m_server->serving(); }

}  // namespace shell
