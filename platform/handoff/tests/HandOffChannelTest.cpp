// Tests of the hand-off channel over real local sockets in the test program's runtime folder:
// the folder, the instance lock, the client's results and what the server accepts.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/handoff/HandOffClient.h"
#include "platform/handoff/HandOffMessage.h"
#include "platform/handoff/HandOffServer.h"
#include "platform/handoff/InstanceLock.h"
#include "platform/handoff/RuntimeFolder.h"
#include "testing/ScopedVariable.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::ScopedVariable;

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "handoff_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

// Runs events until `done` holds or two seconds pass.
template <typename Condition>
bool runEventsUntil(Condition done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

void runEventsFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// A fresh folder of this test below the runtime folder of the test program.
class Channel : public testing::Test {
protected:
    void SetUp() override {
        application();
        const fs::path runtime = std::getenv("XDG_RUNTIME_DIR");
        m_folder = runtime / testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(m_folder);
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::replace);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path socket() const { return m_folder / "zelvo-handoff.socket"; }

    // A socket file that nobody listens on, as a killed game leaves it.
    void leaveStaleSocket() const {
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket().c_str());
        ASSERT_EQ(::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(descriptor);
    }

    // A server whose received commands land in `received`.
    std::unique_ptr<platform::handoff::HandOffServer> serve() {
        auto server = std::make_unique<platform::handoff::HandOffServer>();
        EXPECT_TRUE(server->listen(
            socket(), [this](const std::string& command) { received.push_back(command); }));
        return server;
    }

    // Sends raw bytes, as any program of this user might.
    void sendRaw(const QByteArray& bytes) const {
        QLocalSocket connection;
        connection.connectToServer(QString::fromStdString(socket().string()));
        ASSERT_TRUE(connection.waitForConnected(1000));
        connection.write(bytes);
        connection.waitForBytesWritten(1000);
        connection.disconnectFromServer();
    }

    fs::path m_folder;
    std::vector<std::string> received;
};

TEST_F(Channel, ThePrivateRuntimeFolderIsUsed) {
    ScopedVariable runtime("XDG_RUNTIME_DIR", m_folder.string());
    EXPECT_EQ(platform::handoff::runtimeFolder(), m_folder);
}

TEST_F(Channel, AnOpenRuntimeFolderGivesWayToAPrivateTemporaryOne) {
    const fs::path open = m_folder / "open";
    const fs::path temporary = m_folder / "tmp";
    fs::create_directories(open);
    fs::create_directories(temporary);
    fs::permissions(open, fs::perms::all, fs::perm_options::replace);
    ScopedVariable runtime("XDG_RUNTIME_DIR", open.string());
    ScopedVariable tmpdir("TMPDIR", temporary.string());
    const fs::path own = temporary / ("zelvo-" + std::to_string(::getuid()));
    EXPECT_EQ(platform::handoff::runtimeFolder(), own);
    EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_all);
}

TEST_F(Channel, ATemporaryFolderThatOthersCanReachIsNeverUsed) {
    const fs::path temporary = m_folder / "tmp";
    const fs::path own = temporary / ("zelvo-" + std::to_string(::getuid()));
    fs::create_directories(own);
    fs::permissions(own, fs::perms::all, fs::perm_options::replace);
    const fs::path elsewhere = m_folder / "elsewhere";
    fs::create_directories(elsewhere);
    ScopedVariable tmpdir("TMPDIR", temporary.string());
    ScopedVariable runtime("XDG_RUNTIME_DIR", "relative/folder");
    EXPECT_EQ(platform::handoff::runtimeFolder(), std::nullopt);
    fs::remove(own);
    fs::permissions(elsewhere, fs::perms::owner_all, fs::perm_options::replace);
    fs::create_directory_symlink(elsewhere, own);
    EXPECT_EQ(platform::handoff::runtimeFolder(), std::nullopt);
    EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_all);
}

TEST_F(Channel, OneGameHoldsTheLockUntilItEnds) {
    const fs::path file = m_folder / "zelvo-handoff.lock";
    auto first = std::make_unique<platform::handoff::InstanceLock>(file);
    EXPECT_EQ(first->state(), platform::handoff::InstanceLock::State::Held);
    EXPECT_EQ(platform::handoff::InstanceLock(file).state(),
              platform::handoff::InstanceLock::State::HeldByOther);
    first.reset();
    EXPECT_EQ(platform::handoff::InstanceLock(file).state(),
              platform::handoff::InstanceLock::State::Held);
    EXPECT_EQ(platform::handoff::InstanceLock(m_folder / "missing" / "lock").state(),
              platform::handoff::InstanceLock::State::Unavailable);
}

TEST_F(Channel, WithoutASocketFileNoGameServes) {
    EXPECT_EQ(platform::handoff::sendHandOff(socket(), "Birds", 500ms),
              platform::handoff::SendResult::NoServer);
}

TEST_F(Channel, AStaleSocketRefusesAndIsRemovedOnlyAsASocket) {
    leaveStaleSocket();
    EXPECT_EQ(platform::handoff::sendHandOff(socket(), "Birds", 500ms),
              platform::handoff::SendResult::Refused);
    EXPECT_TRUE(fs::exists(fs::symlink_status(socket())));
    EXPECT_TRUE(platform::handoff::removeStaleSocket(socket()));
    EXPECT_FALSE(fs::exists(fs::symlink_status(socket())));

    std::ofstream(socket()) << "not a socket";
    EXPECT_FALSE(platform::handoff::removeStaleSocket(socket()));
    EXPECT_TRUE(fs::exists(socket()));
}

TEST_F(Channel, TheServerTakesTheCommandOfAWholeMessage) {
    const auto server = serve();
    for (const char* command : {"Birds", "", "Big Cats"}) {
        EXPECT_EQ(platform::handoff::sendHandOff(socket(), command, 500ms),
                  platform::handoff::SendResult::Delivered);
    }
    ASSERT_TRUE(runEventsUntil([&] { return received.size() == 3; }));
    EXPECT_EQ(received, (std::vector<std::string>{"Birds", "", "Big Cats"}));
    EXPECT_EQ(fs::status(socket()).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
}

TEST_F(Channel, ASecondServerNeverTakesTheNameOfOneThatServes) {
    const auto server = serve();
    platform::handoff::HandOffServer second;
    EXPECT_FALSE(second.listen(socket(), [](const std::string&) {}));
    EXPECT_EQ(platform::handoff::sendHandOff(socket(), "Birds", 500ms),
              platform::handoff::SendResult::Delivered);
    ASSERT_TRUE(runEventsUntil([&] { return received.size() == 1; }));
}

TEST_F(Channel, BadMessagesAreDroppedAndTheServerGoesOn) {
    const auto server = serve();
    const std::string whole = platform::handoff::encodeHandOff("Birds");
    sendRaw("garbage that is no message");
    sendRaw(QByteArray::fromStdString(whole.substr(0, whole.size() - 2)));  // cut off
    sendRaw(QByteArray::fromStdString(whole + "trailing"));
    sendRaw(QByteArray::fromStdString(whole.substr(0, 4)) + QByteArray("\0\0\x04\x01", 4) +
            QByteArray(platform::handoff::MaxCommandBytes + 1, 'x'));
    sendRaw(QByteArray(64 * 1024, 'x'));
    runEventsFor(100);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(platform::handoff::sendHandOff(socket(), "Fish", 500ms),
              platform::handoff::SendResult::Delivered);
    ASSERT_TRUE(runEventsUntil([&] { return received.size() == 1; }));
    EXPECT_EQ(received.front(), "Fish");
}

TEST_F(Channel, AFloodOfIdleConnectionsEndsAndTheServerServesAgain) {
    const auto server = serve();
    std::vector<std::unique_ptr<QLocalSocket>> flood;
    for (int i = 0; i < 200; ++i) {
        flood.push_back(std::make_unique<QLocalSocket>());
        flood.back()->connectToServer(QString::fromStdString(socket().string()));
        QCoreApplication::processEvents();
    }
    // The idle ones are cut off after the connection's time, though they never close.
    runEventsFor(platform::handoff::HandOffServer::ConnectionMilliseconds + 300);
    EXPECT_EQ(platform::handoff::sendHandOff(socket(), "Birds", 500ms),
              platform::handoff::SendResult::Delivered);
    ASSERT_TRUE(runEventsUntil([&] { return received.size() == 1; }));
    EXPECT_EQ(received.front(), "Birds");
}

TEST_F(Channel, ClosingTheServerRemovesItsSocket) {
    auto server = serve();
    server->close();
    EXPECT_FALSE(server->serving());
    EXPECT_EQ(platform::handoff::sendHandOff(socket(), "Birds", 500ms),
              platform::handoff::SendResult::NoServer);
}

}  // namespace
