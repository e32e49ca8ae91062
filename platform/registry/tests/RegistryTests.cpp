// Tests of the registry layer: paths, case, value types and sizes, deletion, damage, two writers.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <string>
#include <vector>

#include "platform/registry/Database.h"
#include "platform/registry/KeyHandle.h"
#include "platform/registry/Registry.h"
#include "platform/registry/tests/RegistryFileTest.h"
#include "testing/FileText.h"
#include "testing/PermissionChecks.h"

namespace {

using namespace platform::registry;

using testing_support::fileText;

// Each test works on its own registry file in the temporary config folder.
using RegistryTest = registry_testing::RegistryFileTest;

TEST_F(RegistryTest, CreateMakesEveryMissingKeyAndNamesIgnoreCase) {
    KeyHandle created = KeyHandle::create(CurrentUser, "AppEvents\\Schemes\\Apps\\Zelvo\\Reset");
    ASSERT_EQ(created.status(), Success);

    // The first key, a middle key and the leaf are each opened, so a create that stored only the
    // last name would fail here.
    for (const char* path :
         {"AppEvents", "appevents\\SCHEMES\\apps", "APPEVENTS\\Schemes\\Apps\\zelvo\\reset"}) {
        EXPECT_EQ(KeyHandle::open(CurrentUser, path).status(), Success) << path;
    }
    EXPECT_EQ(KeyHandle::open(CurrentUser, "AppEvents\\Schemes\\Apps\\Other").status(),
              FileNotFound);

    // Creating it again under another case opens the same key; the first spelling stays.
    ASSERT_EQ(KeyHandle::create(CurrentUser, "appevents\\schemes\\apps\\ZELVO").status(), Success);
    KeyHandle apps = KeyHandle::open(CurrentUser, "AppEvents\\Schemes\\Apps");
    std::vector<std::string> names;
    ASSERT_EQ(enumerateSubkeys(apps.get(), &names), Success);
    // The whole list is compared: a second row for "ZELVO" would show as an extra name, and so
    // would "Other" if the failed open above had created it.
    EXPECT_EQ(names, std::vector<std::string>{"Zelvo"});

    // A path relative to an open key.
    KeyHandle below = KeyHandle::create(apps.get(), "Zelvo\\Exit\\.current");
    EXPECT_EQ(below.status(), Success);
    EXPECT_EQ(
        KeyHandle::open(CurrentUser, "AppEvents\\Schemes\\Apps\\Zelvo\\Exit\\.current").status(),
        Success);
}

TEST_F(RegistryTest, UnusablePathsAreRefusedAndCreateNothing) {
    // One name plus 512 more gives 513 keys, one past the depth limit of 512.
    std::string deep = "a";
    for (int i = 0; i < 512; ++i) {
        deep += "\\a";
    }
    // 256 bytes is one past the longest name allowed; the last check of this test shows that 255
    // still passes.
    const std::string tooLong = "a\\" + std::string(256, 'n');
    for (const std::string& path : {std::string("a\\\\b"), std::string("\\a"), std::string("a\\"),
                                    std::string("a\\b\\"), tooLong, deep}) {
        Key key = 0;
        EXPECT_EQ(createKey(CurrentUser, path, &key), InvalidParameter) << path;
        EXPECT_EQ(deleteKey(CurrentUser, path), InvalidParameter) << path;
    }
    // Several refused paths begin with the valid name "a". Its absence shows that a bad path is
    // turned down before its leading keys are made. This has to come before the 255-byte check,
    // which does create "a".
    EXPECT_EQ(KeyHandle::open(CurrentUser, "a").status(), FileNotFound);
    // An empty path names the start key itself, here the root, and that cannot be deleted.
    EXPECT_EQ(deleteKey(CurrentUser, ""), InvalidParameter);
    EXPECT_EQ(KeyHandle::create(CurrentUser, "a\\" + std::string(255, 'n')).status(), Success);
}

// The bytes are a std::string because its length is kept apart from its content, so a case can
// hold NULs or nothing at all.
struct ValueCase {
    const char* label;
    std::uint32_t type;
    std::string bytes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ValueCase. Without it a failure would print the parameter as raw object bytes.
void PrintTo(const ValueCase& value, std::ostream* out) { *out << value.label; }

// Each case gets a file of its own, because the fixture builds the file name from the test name.
// The "Empty" case, for example, uses
// "Types_RegistryValueTest.ValueKeepsItsTypeAndBytes_Empty.sqlite" once the slashes are replaced.
class RegistryValueTest : public RegistryTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(RegistryValueTest, ValueKeepsItsTypeAndBytes) {
    const ValueCase& value = GetParam();
    KeyHandle key = KeyHandle::create(CurrentUser, "Values");
    ASSERT_EQ(setValue(key.get(), "Item", value.type, value.bytes.data(),
                       static_cast<std::uint32_t>(value.bytes.size())),
              Success);

    // Key and value are looked up in another case than they were written, so the test also covers
    // the folding of value names.
    KeyHandle again = KeyHandle::open(CurrentUser, "values");
    std::uint32_t type = 0;
    // The buffer is longer than every case and filled with a byte that none of them contains, so a
    // byte that was counted but not copied shows up in the comparison.
    std::string read(300, '\x7f');
    std::uint32_t size = static_cast<std::uint32_t>(read.size());
    ASSERT_EQ(queryValue(again.get(), "ITEM", &type, read.data(), &size), Success);
    EXPECT_EQ(type, value.type);
    EXPECT_EQ(read.substr(0, size), value.bytes);
}

// The lengths are given because a string built from a plain literal ends at its first NUL:
// "\0\1\0\2" would come out empty. They count the closing NUL of the text cases, so "C:\a.wav" is
// 8 + 1 = 9 bytes. The labels become part of the test names and must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Types, RegistryValueTest,
    ::testing::Values(ValueCase{"String", TypeString, std::string("C:\\a.wav\0", 9)},
                      ValueCase{"ExpandString", TypeExpandString, std::string("%x%\0", 4)},
                      ValueCase{"BinaryWithNuls", TypeBinary, std::string("\0\1\0\2", 4)},
                      ValueCase{"Empty", TypeString, std::string()},
                      ValueCase{"Utf8", TypeString, std::string("Pr\xc3\xa9lude\0", 9)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(RegistryTest, QueryFailsForAValueLargerThanTheBuffer) {
    KeyHandle key = KeyHandle::create(CurrentUser, "Sizes");
    // A value that exactly fills the buffer is still copied, as only a stored size above the
    // capacity gives MoreData; 256 and 257 sit on either side of that limit.
    const std::string fits(256, 'a');
    const std::string tooLarge(257, 'b');
    ASSERT_EQ(setValue(key.get(), "fits", TypeString, fits.data(), 256), Success);
    ASSERT_EQ(setValue(key.get(), "large", TypeString, tooLarge.data(), 257), Success);

    char buffer[256];
    std::uint32_t size = sizeof buffer;
    EXPECT_EQ(queryValue(key.get(), "fits", nullptr, buffer, &size), Success);
    EXPECT_EQ(size, 256u);
    // The size goes in as capacity and comes out as stored size, so it is set again before each
    // call that passes a buffer.
    size = sizeof buffer;
    EXPECT_EQ(queryValue(key.get(), "large", nullptr, buffer, &size), MoreData);
    // The stored size is written before the capacity is compared, so a refused caller learns how
    // large a buffer it needs.
    EXPECT_EQ(size, 257u);
    // Asking for the size alone works at any size.
    size = 0;
    EXPECT_EQ(queryValue(key.get(), "large", nullptr, nullptr, &size), Success);
    EXPECT_EQ(size, 257u);
    EXPECT_EQ(queryValue(key.get(), "missing", nullptr, nullptr, &size), FileNotFound);
}

TEST_F(RegistryTest, DeleteRefusesAKeyWithSubkeys) {
    // This handle stays open through the deletions below. Deleting a key does not touch the handle
    // table, so the later write still resolves the handle and gets KeyDeleted from the database
    // instead of InvalidHandle.
    KeyHandle leaf = KeyHandle::create(CurrentUser, "Apps\\Zelvo\\Reset\\.current");
    ASSERT_EQ(setValue(leaf.get(), "", TypeString, "x", 2), Success);

    EXPECT_EQ(deleteKey(CurrentUser, "Apps\\Zelvo\\Reset"), AccessDenied);
    EXPECT_EQ(KeyHandle::open(CurrentUser, "Apps\\Zelvo\\Reset\\.current").status(), Success);

    EXPECT_EQ(deleteKey(CurrentUser, "apps\\zelvo\\reset\\.CURRENT"), Success);
    // The call refused above succeeds now that its only subkey is gone.
    EXPECT_EQ(deleteKey(CurrentUser, "Apps\\Zelvo\\Reset"), Success);
    EXPECT_EQ(KeyHandle::open(CurrentUser, "Apps\\Zelvo\\Reset").status(), FileNotFound);
    EXPECT_EQ(KeyHandle::open(CurrentUser, "Apps\\Zelvo").status(), Success);
    EXPECT_EQ(deleteKey(CurrentUser, "Apps\\Zelvo\\Reset"), FileNotFound);

    // The handle still open on the deleted key no longer reaches anything, and a key created
    // again under the same name starts without the old values.
    EXPECT_EQ(setValue(leaf.get(), "", TypeString, "y", 2), KeyDeleted);
    KeyHandle recreated = KeyHandle::create(CurrentUser, "Apps\\Zelvo\\Reset\\.current");
    std::uint32_t size = 0;
    EXPECT_EQ(queryValue(recreated.get(), "", nullptr, nullptr, &size), FileNotFound);
}

TEST_F(RegistryTest, ClosedOrUnknownHandlesAreRefused) {
    // A plain Key is used because a KeyHandle would close it once more in its destructor.
    Key key = 0;
    ASSERT_EQ(createKey(CurrentUser, "Handles", &key), Success);
    EXPECT_EQ(closeKey(key), Success);
    EXPECT_EQ(closeKey(key), InvalidHandle);
    EXPECT_EQ(setValue(key, "", TypeString, "", 1), InvalidHandle);
    // CurrentUser is the one root constant that resolve knows; any other value is looked up in the
    // handle table, where this one is not found. The failed call leaves key unchanged.
    EXPECT_EQ(createKey(0x80000002u, "Software", &key), InvalidHandle);
}

TEST_F(RegistryTest, DamagedFileFailsQuietlyAndIsLeftAlone) {
    const std::string garbage =
        "this is not a database, but somebody's data\n" + std::string(4096, '\x5a');
    // SetUp only sets the path and the file is opened by the first operation, so it can be
    // prepared here. The temporary stream closes at the end of the statement, which puts the bytes
    // in the file before that operation.
    std::ofstream(m_file, std::ios::binary) << garbage;

    Key key = 0;
    EXPECT_NE(createKey(CurrentUser, "AppEvents", &key), Success);
    EXPECT_NE(openKey(CurrentUser, "AppEvents", 0, 0, &key), Success);
    EXPECT_NE(deleteKey(CurrentUser, "AppEvents"), Success);
    // The file must match byte for byte, so neither a new schema nor a journal change may have
    // reached it.
    EXPECT_EQ(fileText(m_file), garbage);
}

TEST_F(RegistryTest, UnreadableLocationCannotBeOpened) {
    // Nobody can create a folder under /proc, not even root, so the result does not depend on the
    // user running the tests.
    setDatabasePath("/proc/self/no-such-folder/registry.sqlite");
    Key key = 0;
    EXPECT_EQ(createKey(CurrentUser, "AppEvents", &key), CannotOpen);
    EXPECT_EQ(openKey(CurrentUser, "AppEvents", 0, 0, &key), CannotOpen);
}

// A registry file with the scheme's keys, written and closed, in a rollback journal as an older
// program or the sqlite3 tool leaves it.
void writeClosedRegistry(const std::filesystem::path& file, int keys) {
    {
        // A Database of its own keeps the layer's shared connection off this file. It is closed at
        // the end of the block because SQLite cannot leave write-ahead logging while another
        // connection is open.
        Database store(file);
        for (int i = 0; i < keys; ++i) {
            Database::KeyId id = 0;
            ASSERT_EQ(store.createKey(Database::RootId, "Filler\\Key" + std::to_string(i), &id),
                      Success);
        }
        Database::KeyId id = 0;
        ASSERT_EQ(store.createKey(Database::RootId, "AppEvents\\Zelvo", &id), Success);
        const std::string text = "/s/start.wav";
        ASSERT_EQ(
            store.setValue(id, "", TypeString, reinterpret_cast<const std::uint8_t*>(text.c_str()),
                           static_cast<std::uint32_t>(text.size() + 1)),
            Success);
    }
    // The ASSERT macros return from this helper only; the calling test carries on after a failure
    // here.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(raw, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
}

// Compared instead of the bytes themselves, which would fill the log on a failure.
std::size_t fingerprint(const std::string& bytes) { return std::hash<std::string>{}(bytes); }

// Points the layer at another file; its next call closes the old connection and opens the new.
void reconnect(const std::filesystem::path& file) {
    // Setting the path also ends a running busy pause, so the lookup below reaches the database
    // and makes it switch files. The key need not exist and the result is ignored. Open handles
    // keep key ids of the old file and are not used after the switch.
    setDatabasePath(file);
    Key key = 0;
    openKey(CurrentUser, "Reconnect", 0, 0, &key);
}

// Reads the unnamed value up to its first NUL: the 13 stored bytes of "/s/start.wav" give a text
// of 12 characters. A failed read gives a marker text, so the caller's comparison fails with a
// readable message.
std::string storedText(Key key) {
    char buffer[256] = {};
    std::uint32_t size = sizeof buffer;
    std::uint32_t type = 0;
    if (queryValue(key, "", &type, buffer, &size) != Success) {
        return "(unreadable)";
    }
    return std::string(buffer);
}

TEST_F(RegistryTest, DamagedPagesAreReportedAndNeverWritten) {
    // The filler keys make the file long enough to have a third page to damage.
    writeClosedRegistry(m_file, 200);
    std::string bytes = fileText(m_file);
    ASSERT_GT(bytes.size(), 3u * 4096);
    // The first page stays whole, so the file still opens as a database; a b-tree page after it
    // is overwritten.
    for (std::size_t at = 2 * 4096 + 16; at < 3 * 4096; ++at) {
        // Bytes 8208 to 12287 change: the third block of 4096 without its first 16 bytes. The
        // first of them becomes 0xa5 ^ 0x10 = 0xb5.
        bytes[at] = static_cast<char>(0xa5 ^ (at & 0x3f));
    }
    std::ofstream(m_file, std::ios::binary | std::ios::trunc) << bytes;

    Key key = 0;
    EXPECT_EQ(openKey(CurrentUser, "AppEvents\\Zelvo", 0, 0, &key), BadDatabase);
    EXPECT_EQ(createKey(CurrentUser, "AppEvents\\New", &key), BadDatabase);
    EXPECT_EQ(deleteKey(CurrentUser, "AppEvents\\Zelvo"), BadDatabase);
    EXPECT_EQ(fingerprint(fileText(m_file)), fingerprint(bytes));
    // The file was left with a rollback journal, so a "-wal" file would show that opening it had
    // switched the journal mode despite the damage.
    EXPECT_FALSE(std::filesystem::exists(m_file.string() + "-wal"));
}

TEST_F(RegistryTest, ALockedRegistryIsBusyNotEmptyAndIsReadOnceItIsFree) {
    // The rollback journal this leaves matters: there BEGIN EXCLUSIVE keeps out readers as well as
    // writers, so even openKey finds the file locked.
    writeClosedRegistry(m_file, 0);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(m_file.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    Key key = 0;
    EXPECT_EQ(openKey(CurrentUser, "AppEvents\\Zelvo", 0, 0, &key), Busy);
    // This answer comes from the pause that the first Busy started, without another wait for the
    // lock.
    EXPECT_EQ(createKey(CurrentUser, "AppEvents\\New", &key), Busy);
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    // In exclusive locking mode a COMMIT alone keeps the file lock; closing the connection
    // releases it.
    sqlite3_close(holder);

    // Just after a busy answer the store is still taken as locked; then it is read again.
    EXPECT_EQ(openKey(CurrentUser, "AppEvents\\Zelvo", 0, 0, &key), Busy);
    // Answers given during the pause do not extend it, as withKey returns before it sets busyUntil
    // again. So 2100 ms is enough to outlast the 2 seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    ASSERT_EQ(openKey(CurrentUser, "AppEvents\\Zelvo", 0, 0, &key), Success);
    EXPECT_EQ(storedText(key), "/s/start.wav");
    closeKey(key);
}

TEST_F(RegistryTest, ARegistryInAReadOnlyFolderIsReadAndLeftAsItIs) {
    const auto folder = m_file.parent_path() / "read-only";
    std::filesystem::create_directories(folder);
    const auto file = folder / "registry.sqlite";
    setDatabasePath(file);
    {
        Key key = 0;
        ASSERT_EQ(createKey(CurrentUser, "AppEvents\\Zelvo", &key), Success);
        const std::string text = "/s/start.wav";
        ASSERT_EQ(setValue(key, "", TypeString, text.c_str(),
                           static_cast<std::uint32_t>(text.size() + 1)),
                  Success);
        closeKey(key);
    }
    reconnect(m_file);  // closing the connection also empties and removes the write-ahead log
    const std::string bytes = fileText(file);
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        // The inner block ends this object's life before the folder's permissions are restored.
        const testing_support::PermissionChecks asAnyUser;
        setDatabasePath(file);
        Key key = 0;
        ASSERT_EQ(openKey(CurrentUser, "AppEvents\\Zelvo", 0, 0, &key), Success);
        EXPECT_EQ(storedText(key), "/s/start.wav");
        // A failed open does not write to key, so it still names "AppEvents\Zelvo" for the write
        // that follows.
        EXPECT_EQ(openKey(CurrentUser, "AppEvents\\Other", 0, 0, &key), FileNotFound);
        EXPECT_EQ(setValue(key, "", TypeString, "x", 2), CannotWrite);
        EXPECT_NE(createKey(CurrentUser, "AppEvents\\New", &key), Success);
        // The connection is dropped while the folder is still read-only, so the final comparison
        // also covers what closing does to the file.
        reconnect(m_file);
    }
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_EQ(fingerprint(fileText(file)), fingerprint(bytes));
}

TEST_F(RegistryTest, DefaultFileLivesInTheConfigFolderUnlessOverridden) {
    // The override from SetUp would win over both the environment variable and the config folder.
    // The first check also needs ZELVO_REGISTRY_FILE to be unset at this point.
    setDatabasePath({});
    const std::filesystem::path config = std::getenv("XDG_CONFIG_HOME");
    EXPECT_EQ(databasePath(), config / "Vantreo Software" / "registry.sqlite");
    setenv("ZELVO_REGISTRY_FILE", m_file.c_str(), 1);
    EXPECT_EQ(databasePath(), m_file);
    // The environment belongs to the whole process, so the variable is removed before other tests
    // run.
    unsetenv("ZELVO_REGISTRY_FILE");
}

// Two processes write into the same file at once: every write of both survives.
TEST_F(RegistryTest, TwoProcessesWritingAtOnceLoseNothing) {
    constexpr int Writes = 60;
    // Called after the fork, so each process opens its own connection; a SQLite connection must
    // not be carried across a fork. Failures are returned as false because an EXPECT in the child
    // would not reach the parent's test result.
    auto writeAll = [this](const char* who) {
        Database store(m_file);
        for (int i = 0; i < Writes; ++i) {
            Database::KeyId id = 0;
            const std::string path = std::string("Shared\\") + who + std::to_string(i);
            if (store.createKey(Database::RootId, path, &id) != Success) {
                return false;
            }
            const std::string text = std::to_string(i);
            if (store.setValue(id, "", TypeString,
                               reinterpret_cast<const std::uint8_t*>(text.c_str()),
                               static_cast<std::uint32_t>(text.size() + 1)) != Success) {
                return false;
            }
        }
        return true;
    };
    { Database prepared(m_file); }

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The exit code carries the child's result. _exit skips static destructors and the rest of
        // the test run, which belong to the parent.
        _exit(writeAll("child") ? 0 : 1);
    }
    // The result is kept and checked only after waitpid, so the child is reaped even when the
    // parent's writes fail.
    const bool parentWrote = writeAll("parent");
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(parentWrote);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    KeyHandle shared = KeyHandle::open(CurrentUser, "Shared");
    std::vector<std::string> names;
    ASSERT_EQ(enumerateSubkeys(shared.get(), &names), Success);
    // Names run from child0 to child59 and from parent0 to parent59, so 120 are expected below the
    // one "Shared" key that both processes create or open.
    EXPECT_EQ(names.size(), 2u * Writes);
}

}  // namespace
