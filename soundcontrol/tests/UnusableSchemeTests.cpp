// The sound control over a scheme it cannot change: read-only, damaged or held locked.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "soundcontrol/SoundControl.h"
#include "soundcontrol/tests/SoundControlTestSupport.h"
#include "testing/FileText.h"
#include "testing/PermissionChecks.h"

namespace {

namespace fs = std::filesystem;
using chimebox::SoundControl;
using chimebox_testing::RecordingOutput;

// Holds the file locked against every other connection while it lives.
class ExclusiveHolder {
public:
    // Sets exclusive locking mode before the first access: under a write-ahead log, BEGIN
    // EXCLUSIVE alone would still let other connections read, and this case needs them shut out
    // entirely.
    explicit ExclusiveHolder(const fs::path& file) {
        sqlite3_open(file.c_str(), &m_connection);
        sqlite3_exec(m_connection, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                     nullptr, nullptr);
    }
    // COMMIT ends the transaction, but exclusive locking mode keeps the file lock past it; closing
    // the connection is what lets go.
    ~ExclusiveHolder() {
        sqlite3_exec(m_connection, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_connection);
    }
    ExclusiveHolder(const ExclusiveHolder&) = delete;
    ExclusiveHolder& operator=(const ExclusiveHolder&) = delete;

private:
    sqlite3* m_connection = nullptr;
};

// Makes the folder read-only, and checks permissions even for root, while it lives.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const fs::path& folder) : m_folder(folder) {
        // Read and execute still let the file be found and opened, but SQLite can create no
        // journal or log beside it. The file's own permissions are not touched.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    }
    ~ReadOnlyFolder() { fs::permissions(m_folder, fs::perms::owner_all); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    fs::path m_folder;
    // Built before the constructor's body and destroyed after the destructor's, so it covers both
    // permission changes.
    testing_support::PermissionChecks m_asAnyUser;
};

struct SchemeCase {
    const char* label;
    // Returns a guard that keeps the condition in force while it is held, or null when the damage
    // is in the file itself. A shared_ptr<void> still runs the destructor of the type it was made
    // with.
    std::function<std::shared_ptr<void>(const fs::path& file)> spoil;
    bool playsStoredFile;  // the scheme could still be read
};

// GoogleTest finds this by argument-dependent lookup and prints the label in place of the raw
// bytes of the struct.
void PrintTo(const SchemeCase& value, std::ostream* out) { *out << value.label; }

const SchemeCase Cases[] = {
    {"ReadOnlyFolder",
     [](const fs::path& file) {
         return std::static_pointer_cast<void>(
             std::make_shared<ReadOnlyFolder>(file.parent_path()));
     },
     true},
    {"Damaged",
     [](const fs::path& file) {
         // The temporary stream is closed at the end of this statement, so all the bytes are on
         // disk before the test reads them. The text begins like a database header, but what
         // follows it is no valid header, so SQLite refuses the file.
         std::ofstream(file, std::ios::binary | std::ios::trunc)
             << "SQLite format 3" << std::string(4096, '\x7f');
         return std::shared_ptr<void>();
     },
     false},
    {"HeldLocked",
     [](const fs::path& file) {
         return std::static_pointer_cast<void>(std::make_shared<ExclusiveHolder>(file));
     },
     false},
};

class UnusableSchemeTest : public ::testing::TestWithParam<SchemeCase> {
protected:
    void SetUp() override {
        // Each case gets a folder of its own, so making one read-only cannot disturb another.
        const fs::path folder = fs::path(std::getenv("XDG_CONFIG_HOME")) / GetParam().label;
        fs::create_directories(folder);
        m_file = folder / "registry.sqlite";
        setFile(m_file);
        m_control.setAppTitle(u"Zelvo");
        // Must be stored while the file is still good: it is the one sound that the ReadOnlyFolder
        // case later expects to hear.
        ASSERT_FALSE(m_control.RegisterDefaultSound(u"Explosion", u"/s/boom.wav"));
        setFile(folder / "other.sqlite");  // closes the scheme's file, and its log with it
    }
    void TearDown() override { platform::registry::setDatabasePath({}); }
    static void setFile(const fs::path& file) {
        platform::registry::setDatabasePath(file);
        platform::registry::Key key = 0;
        platform::registry::openKey(platform::registry::CurrentUser, "Reconnect", 0, 0, &key);
    }

    fs::path m_file;
    RecordingOutput m_output;
    SoundControl m_control{m_output};
};

// The game stays playable: nothing raised, a sound only where the scheme could be read, and
// the file exactly as it was.
TEST_P(UnusableSchemeTest, RegistersNothingPlaysWhatCanBeReadAndLeavesTheFileAlone) {
    const auto keep = GetParam().spoil(m_file);
    // Read after spoiling, so that for "Damaged" the baseline is the damaged content.
    const std::string before = testing_support::fileText(m_file);
    // SetUp left the registry on other.sqlite; going back only now makes it open the file in its
    // spoilt state.
    platform::registry::setDatabasePath(m_file);
    EXPECT_FALSE(m_control.RegisterDefaultSound(u"Start Up", u"/s/start.wav"));
    EXPECT_FALSE(m_control.PlaySound(u"Explosion", false));
    // Its registration came after the spoiling, so no case expects this sound in the output.
    EXPECT_FALSE(m_control.PlaySound(u"Start Up", false));
    std::vector<std::string> played;
    for (const auto& call : m_output.calls) {
        played.push_back(call.file);
    }
    EXPECT_EQ(played, GetParam().playsStoredFile ? std::vector<std::string>{"/s/boom.wav"}
                                                 : std::vector<std::string>{});
    // Compares inside EXPECT_TRUE so that a failure does not print two binary files.
    EXPECT_TRUE(testing_support::fileText(m_file) == before) << "the registry file was changed";
}

// The label also becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Schemes, UnusableSchemeTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
