// Tests of the hand-off channel over real local sockets in the test program's runtime folder:
// the folder, the instance lock, the client's results and what the server takes and answers.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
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
    using SendResult = platform::handoff::SendResult;

    void SetUp() override {
        application();
        const fs::path runtime = std::getenv("XDG_RUNTIME_DIR");
        m_folder = runtime / testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(m_folder);
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::replace);
        m_socket = m_folder / "zelvo-handoff.socket";
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path socket() const { return m_socket; }

    // A socket file that nobody listens on, as a killed game leaves it.
    void leaveStaleSocket() const {
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket().c_str());
        ASSERT_EQ(::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(descriptor);
    }

    // A server whose taken commands land in `received`; it takes what `takes` allows.
    std::unique_ptr<platform::handoff::HandOffServer> serve(bool takes = true) {
        auto server = std::make_unique<platform::handoff::HandOffServer>();
        EXPECT_TRUE(server->listen(socket(), [this, takes](const std::string& command) {
            received.push_back(command);
            return takes;
        }));
        return server;
    }

    // Sends from another thread, as a second instance does, while this thread serves.
    SendResult send(const std::string& command, std::chrono::milliseconds budget = 700ms) const {
        std::atomic<bool> done{false};
        SendResult result = SendResult::Failed;
        std::thread sender([&] {
            result = platform::handoff::sendHandOff(socket(), command, budget);
            done = true;
        });
        while (!done) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        sender.join();
        return result;
    }

    // Sends raw bytes, as any program of this user might, and closes.
    void sendRaw(const QByteArray& bytes) const {
        QLocalSocket connection;
        connection.connectToServer(QString::fromStdString(socket().string()));
        ASSERT_TRUE(connection.waitForConnected(1000));
        connection.write(bytes);
        connection.waitForBytesWritten(1000);
        connection.disconnectFromServer();
    }

    // `count` connections that stay open, each having sent `bytes` (none when empty).
    std::vector<std::unique_ptr<QLocalSocket>> openConnections(int count,
                                                               const QByteArray& bytes = {}) {
        std::vector<std::unique_ptr<QLocalSocket>> open;
        for (int i = 0; i < count; ++i) {
            open.push_back(std::make_unique<QLocalSocket>());
            open.back()->connectToServer(QString::fromStdString(socket().string()));
            EXPECT_TRUE(open.back()->waitForConnected(1000));
            if (!bytes.isEmpty()) {
                open.back()->write(bytes);
                open.back()->flush();
            }
        }
        runEventsFor(100);  // the server takes them all meanwhile
        return open;
    }

    fs::path m_folder;
    fs::path m_socket;
    std::vector<std::string> received;
};

TEST_F(Channel, ThePrivateRuntimeFolderIsUsed) {
    ScopedVariable runtime("XDG_RUNTIME_DIR", m_folder.string());
    EXPECT_EQ(platform::handoff::runtimeFolder(), m_folder);
}

// Without a private runtime folder the channel lives in the user's cache folder, where no other
// user can make anything beforehand.
TEST_F(Channel, AnOpenRuntimeFolderGivesWayToAPrivateOneInTheCache) {
    const fs::path open = m_folder / "open";
    fs::create_directories(open);
    fs::permissions(open, fs::perms::all, fs::perm_options::replace);
    ScopedVariable runtime("XDG_RUNTIME_DIR", open.string());
    const std::string own = "zelvo-" + std::to_string(::getuid());
    {
        ScopedVariable cache("XDG_CACHE_HOME", (m_folder / "cache").string());
        EXPECT_EQ(platform::handoff::runtimeFolder(), m_folder / "cache" / own);
        EXPECT_EQ(fs::status(m_folder / "cache" / own).permissions(), fs::perms::owner_all);
    }
    ScopedVariable cache("XDG_CACHE_HOME", "relative/cache");
    ScopedVariable home("HOME", (m_folder / "home").string());
    EXPECT_EQ(platform::handoff::runtimeFolder(), m_folder / "home" / ".cache" / own);
}

TEST_F(Channel, AFallbackFolderThatOthersCanReachIsNeverUsed) {
    ScopedVariable runtime("XDG_RUNTIME_DIR", "relative/folder");
    const fs::path cache = m_folder / "cache";
    ScopedVariable cacheHome("XDG_CACHE_HOME", cache.string());
    const fs::path own = cache / ("zelvo-" + std::to_string(::getuid()));
    fs::create_directories(own);
    fs::permissions(own, fs::perms::all, fs::perm_options::replace);
    EXPECT_EQ(platform::handoff::runtimeFolder(), std::nullopt);
    EXPECT_EQ(fs::status(own).permissions(), fs::perms::all);  // checked, never changed

    fs::remove(own);
    const fs::path elsewhere = m_folder / "elsewhere";
    fs::create_directories(elsewhere);
    fs::permissions(elsewhere, fs::perms::owner_all, fs::perm_options::replace);
    fs::create_directory_symlink(elsewhere, own);
    EXPECT_EQ(platform::handoff::runtimeFolder(), std::nullopt);

    // A cache folder that others may write to could have its folder swapped under it.
    fs::remove(own);
    fs::permissions(cache, fs::perms::all, fs::perm_options::replace);
    EXPECT_EQ(platform::handoff::runtimeFolder(), std::nullopt);
    EXPECT_FALSE(fs::exists(fs::symlink_status(own)));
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

// Nothing at the lock's path keeps the next game from taking the lock; a link is removed, never
// followed.
TEST_F(Channel, WhatCannotBeALockFileIsClearedAndTheLockTaken) {
    const fs::path file = m_folder / "zelvo-handoff.lock";
    const fs::path target = m_folder / "target";
    struct Case {
        const char* what;
        void (*plant)(const fs::path& file, const fs::path& target);
    };
    const Case cases[] = {
        {"a folder with a file in it",
         [](const fs::path& at, const fs::path&) {
             fs::create_directories(at);
             std::ofstream(at / "inside") << "x";
         }},
        {"a dangling link",
         [](const fs::path& at, const fs::path& to) { fs::create_symlink(to / "missing", at); }},
        {"a link to a file",
         [](const fs::path& at, const fs::path& to) { fs::create_symlink(to / "keep", at); }},
        {"a pipe", [](const fs::path& at, const fs::path&) { ::mkfifo(at.c_str(), 0600); }},
        {"a file this user cannot open",
         [](const fs::path& at, const fs::path&) {
             std::ofstream(at) << "x";
             fs::permissions(at, fs::perms::none, fs::perm_options::replace);
         }},
    };
    fs::create_directories(target);
    std::ofstream(target / "keep") << "kept";
    for (const Case& planted : cases) {
        SCOPED_TRACE(planted.what);
        planted.plant(file, target);
        {
            const platform::handoff::InstanceLock lock(file);
            EXPECT_EQ(lock.state(), platform::handoff::InstanceLock::State::Held);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        }
        fs::remove(file);
    }
    std::ifstream kept(target / "keep");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
}

TEST_F(Channel, WithoutASocketFileNoGameServes) {
    EXPECT_EQ(send("Birds", 500ms), SendResult::NoServer);
}

// A socket address holds a path of at most 107 bytes and the zero that ends it. A longer path
// is refused at both ends, never cut short to a name that may be another's.
TEST_F(Channel, ASocketPathTooLongForTheAddressIsRefusedAtBothEnds) {
    const std::size_t longest = sizeof(sockaddr_un::sun_path) - 1;
    const std::size_t folder = m_folder.native().size() + 1;
    ASSERT_LT(folder, longest);
    const auto pathOf = [&](std::size_t bytes) {
        return m_folder / std::string(bytes - folder, 'x');
    };

    m_socket = pathOf(longest);
    {
        const auto server = serve();
        EXPECT_EQ(send("Birds"), SendResult::Delivered);
    }
    EXPECT_EQ(received, std::vector<std::string>{"Birds"});

    m_socket = pathOf(longest + 1);
    platform::handoff::HandOffServer server;
    EXPECT_FALSE(server.listen(socket(), [](const std::string&) { return true; }));
    EXPECT_FALSE(fs::exists(fs::symlink_status(socket())));
    // A socket file made there by other means still gets no connection.
    ASSERT_EQ(::mknod(socket().c_str(), S_IFSOCK | S_IRUSR | S_IWUSR, 0), 0);
    EXPECT_EQ(send("Birds", 500ms), SendResult::Failed);
}

// What stands at the socket's path is told apart, a link never followed (not even to a server
// that serves), and the lock holder clears each of them.
TEST_F(Channel, WhatStandsAtTheSocketPathIsToldApartAndCleared) {
    const fs::path live = m_folder / "live.socket";
    platform::handoff::HandOffServer elsewhere;
    ASSERT_TRUE(elsewhere.listen(live, [](const std::string&) { return true; }));
    struct Case {
        const char* what;
        std::function<void()> plant;
        SendResult result;
    };
    const Case cases[] = {
        {"a stale socket", [&] { leaveStaleSocket(); }, SendResult::Refused},
        {"a plain file", [&] { std::ofstream(socket()) << "x"; }, SendResult::NotASocket},
        {"a folder", [&] { fs::create_directories(socket() / "inside"); }, SendResult::NotASocket},
        {"a dangling link", [&] { fs::create_symlink(m_folder / "missing", socket()); },
         SendResult::NotASocket},
        {"a link to a server", [&] { fs::create_symlink(live, socket()); }, SendResult::NotASocket},
    };
    for (const Case& planted : cases) {
        SCOPED_TRACE(planted.what);
        planted.plant();
        EXPECT_EQ(send("Birds", 500ms), planted.result);
        EXPECT_TRUE(platform::handoff::clearSocketPath(socket()));
        EXPECT_FALSE(fs::exists(fs::symlink_status(socket())));
    }
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(fs::exists(fs::symlink_status(live)));
    EXPECT_TRUE(platform::handoff::clearSocketPath(socket()));  // nothing there is fine too
}

TEST_F(Channel, TheServerTakesTheCommandOfAWholeMessageAndAnswers) {
    const auto server = serve();
    for (const char* command : {"Birds", "", "Big Cats"}) {
        EXPECT_EQ(send(command), SendResult::Delivered);
    }
    EXPECT_EQ(received, (std::vector<std::string>{"Birds", "", "Big Cats"}));
    EXPECT_EQ(fs::status(socket()).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
}

TEST_F(Channel, ACommandTheReceiverDoesNotTakeGetsNoAnswer) {
    const auto server = serve(false);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(send("Birds", 500ms), SendResult::Unanswered);
    EXPECT_LT(clock.elapsed(), 400);  // the connection is closed at once, not left to time out
    EXPECT_EQ(received, std::vector<std::string>{"Birds"});
}

TEST_F(Channel, ASecondServerNeverTakesTheNameOfOneThatServes) {
    const auto server = serve();
    platform::handoff::HandOffServer second;
    EXPECT_FALSE(second.listen(socket(), [](const std::string&) { return true; }));
    EXPECT_EQ(send("Birds"), SendResult::Delivered);
    EXPECT_EQ(received, std::vector<std::string>{"Birds"});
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
    EXPECT_EQ(send("Fish"), SendResult::Delivered);
    EXPECT_EQ(received, std::vector<std::string>{"Fish"});
}

// With as many connections open as it takes, the server takes no other until one ends.
TEST_F(Channel, OneConnectionMoreThanTheLimitIsNotTaken) {
    const auto server = serve();
    auto open = openConnections(platform::handoff::HandOffServer::MaxConnections);
    EXPECT_EQ(send("Birds", 300ms), SendResult::Unanswered);
    EXPECT_TRUE(received.empty());
    open.pop_back();
    runEventsFor(50);
    EXPECT_EQ(send("Fish"), SendResult::Delivered);
    EXPECT_EQ(received, std::vector<std::string>{"Fish"});
}

// Connections whose senders have gone keep no place: a hand-off that comes before the server has
// seen them go is taken all the same.
TEST_F(Channel, ConnectionsWhoseSendersHaveGoneLeaveRoomAtOnce) {
    const auto server = serve();
    openConnections(platform::handoff::HandOffServer::MaxConnections).clear();
    std::atomic<bool> done{false};
    SendResult result = SendResult::Failed;
    std::thread sender([&] {
        result = platform::handoff::sendHandOff(socket(), "Birds", 700ms);
        done = true;
    });
    // The sender's message is there before the server runs again.
    std::this_thread::sleep_for(200ms);
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    sender.join();
    EXPECT_EQ(result, SendResult::Delivered);
    EXPECT_EQ(received, std::vector<std::string>{"Birds"});
}

// A connection that sent what can be no message is dropped at once, not left open until its
// time is up: a handful of them never keeps a true hand-off out.
TEST_F(Channel, AConnectionThatSentAnInvalidMessageIsDroppedAtOnce) {
    const auto server = serve();
    const auto open =
        openConnections(platform::handoff::HandOffServer::MaxConnections, "no message");
    EXPECT_EQ(send("Birds", 300ms), SendResult::Delivered);
    EXPECT_EQ(received, std::vector<std::string>{"Birds"});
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
    EXPECT_EQ(send("Birds"), SendResult::Delivered);
    EXPECT_EQ(received, std::vector<std::string>{"Birds"});
}

// A game that stops serving takes nothing more, not even from a connection it had taken: that
// sender gets no answer and knows it.
TEST_F(Channel, ClosingTheServerRemovesItsSocketAndDropsItsConnections) {
    auto server = serve();
    const std::string whole = platform::handoff::encodeHandOff("Birds");
    auto open = openConnections(1, QByteArray::fromStdString(whole.substr(0, 6)));
    server->close();
    EXPECT_FALSE(server->serving());
    QLocalSocket& late = *open.front();
    EXPECT_TRUE(runEventsUntil([&] { return late.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(late.readAll(), QByteArray());
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(send("Birds", 500ms), SendResult::NoServer);
}

}  // namespace
