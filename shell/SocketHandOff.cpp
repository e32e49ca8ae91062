// The instance hand-off over the platform's channel: the lock, the client and the server.
#include "shell/SocketHandOff.h"

#include <QTimer>
#include <chrono>
#include <thread>

#include "platform/handoff/HandOffClient.h"
#include "platform/handoff/HandOffMessage.h"
#include "platform/handoff/HandOffServer.h"
#include "platform/handoff/InstanceLock.h"
#include "platform/handoff/RuntimeFolder.h"

namespace shell {

namespace {

constexpr char SocketName[] = "zelvo-handoff.socket";
constexpr char LockName[] = "zelvo-handoff.lock";
// The second instance waits this long for the running game's answer; within the rest of its
// second it tries the lock again, so that a start while the running game ends becomes the game.
constexpr std::chrono::milliseconds SendBudget{700};
constexpr std::chrono::milliseconds AnswerBudget{1000};
constexpr std::chrono::milliseconds LockRetryPause{10};

}  // namespace

SocketHandOff::SocketHandOff() : SocketHandOff(platform::handoff::runtimeFolder()) {}

SocketHandOff::SocketHandOff(std::optional<std::filesystem::path> folder)
    : m_folder(std::move(folder)) {}

SocketHandOff::~SocketHandOff() = default;

void SocketHandOff::stopServing() {
    if (m_server) {
        m_server->close();
    }
}

void SocketHandOff::takeInstanceLock() {
    if (m_folder && !m_lock) {
        m_lock = std::make_unique<platform::handoff::InstanceLock>(*m_folder / LockName);
    }
}

HandOffOutcome SocketHandOff::handToRunningInstance(const std::string& setName) {
    if (!m_folder) {
        return HandOffOutcome::Run;
    }
    const auto deadline = std::chrono::steady_clock::now() + AnswerBudget;
    takeInstanceLock();
    const std::filesystem::path socket = *m_folder / SocketName;
    if (m_lock->state() != platform::handoff::InstanceLock::State::Held) {
        if (platform::handoff::sendHandOff(socket, setName, SendBudget) ==
            platform::handoff::SendResult::Delivered) {
            return HandOffOutcome::HandedOver;
        }
        // A game that ends stops serving first and gives the lock up a moment later.
        while (m_lock->state() == platform::handoff::InstanceLock::State::HeldByOther &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(LockRetryPause);
            m_lock = std::make_unique<platform::handoff::InstanceLock>(*m_folder / LockName);
        }
    }
    switch (m_lock->state()) {
        case platform::handoff::InstanceLock::State::Held:
            // No game serves while this one holds the lock: whatever stands at the socket's
            // path is left over and would keep this game from serving.
            platform::handoff::clearSocketPath(socket);
            return HandOffOutcome::Run;
        case platform::handoff::InstanceLock::State::HeldByOther:
            return HandOffOutcome::NotAnswered;
        case platform::handoff::InstanceLock::State::Unavailable:
            return HandOffOutcome::LockUnusable;
    }
    return HandOffOutcome::LockUnusable;
}

bool SocketHandOff::anotherInstanceRuns() {
    if (!m_folder) {
        return false;
    }
    takeInstanceLock();
    return m_lock->state() == platform::handoff::InstanceLock::State::HeldByOther;
}

void SocketHandOff::answer(Receiver receiver) {
    // Serving never takes a name that is there, and only the lock's holder serves.
    if (!m_folder || !m_lock || m_lock->state() != platform::handoff::InstanceLock::State::Held) {
        return;
    }
    if (!m_server) {
        m_server = std::make_unique<platform::handoff::HandOffServer>();
    }
    platform::handoff::HandOffServer* server = m_server.get();
    m_server->listen(*m_folder / SocketName,
                     [server, receiver = std::move(receiver)](const std::string& command) {
                         if (!receiver || !platform::handoff::isAcceptableSetName(command)) {
                             return false;
                         }
                         // Taking the set runs events: it comes after the answer.
                         QTimer::singleShot(0, server, [receiver, command] { receiver(command); });
                         return true;
                     });
}

void SocketHandOff::leave() {
    stopServing();
    m_lock.reset();
}

bool SocketHandOff::serving() const { return m_server && m_server->serving(); }

}  // namespace shell
