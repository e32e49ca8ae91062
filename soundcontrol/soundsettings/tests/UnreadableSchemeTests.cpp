// Tests of a sound scheme that cannot be read: never shown or reported as an empty one.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/registry/Registry.h"
#include "soundcontrol/SoundScheme.h"
#include "soundcontrol/soundsettings/SchemeEditor.h"

namespace {

using soundsettings::ChangeResult;
using soundsettings::SchemeAccess;
using soundsettings::SchemeEditor;

namespace fs = std::filesystem;

// A status of -1 covers both a pipe that could not be opened and a program that did not exit by
// itself, so it can't be mistaken for a real exit code, which is 0 to 255.
struct ProgramRun {
    int status = -1;
    std::string output;
};

// Runs the sound settings program on the given registry file, standard error included.
ProgramRun runProgram(const fs::path& registryFile, const std::string& arguments) {
    // The assignment in front of the program sets the variable for this one command and leaves the
    // test's own environment alone. The paths are quoted, but the arguments are not: the shell
    // splits them, so a caller quotes names with a space itself, as in 'Start Up'.
    const std::string command = "ZELVO_REGISTRY_FILE='" + registryFile.string() + "' '" +
                                SOUNDSETTINGS_PROGRAM + "' " + arguments + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[512];
    // Each read takes at most 511 characters, so a longer line arrives in pieces that are joined
    // here. Reading to the end also keeps the program from blocking on a full pipe before pclose
    // waits for it.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        run.output += buffer;
    }
    // pclose gives a wait status, not an exit code, so it has to be taken apart before a test can
    // compare it with 0 or 1.
    const int waited = pclose(pipe);
    run.status = WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
    return run;
}

// A registry holding one event, in the folder given.
fs::path schemeWithOneEvent(const fs::path& folder) {
    const fs::path file = folder / "registry.sqlite";
    platform::registry::setDatabasePath(file);
    chimebox::setRegistryString(platform::registry::CurrentUser,
                                chimebox::eventKey("Zelvo", "Start Up") + "\\.current", "",
                                "/s/start.wav");
    platform::registry::setDatabasePath(folder / "elsewhere.sqlite");
    // The key and the result are not looked at: the call is made only for its effect on the file
    // opened before. The callers then damage, lock or remove that file.
    platform::registry::Key key = 0;
    platform::registry::openKey(platform::registry::CurrentUser, "Closing", 0, 0,
                                &key);  // closes the first file
    return file;
}

// Holds the registry file locked against every other connection while it lives.
class ExclusiveHolder {
public:
    explicit ExclusiveHolder(const fs::path& file) {
        sqlite3_open(file.c_str(), &m_connection);
        // BEGIN EXCLUSIVE takes the lock at once, where a plain BEGIN would wait for the first
        // read or write.
        sqlite3_exec(m_connection, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                     nullptr, nullptr);
    }
    ~ExclusiveHolder() {
        // Ending the transaction before closing leaves the connection with nothing open, so the
        // lock goes with it.
        sqlite3_exec(m_connection, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_connection);
    }
    // A copy would close the same connection a second time.
    ExclusiveHolder(const ExclusiveHolder&) = delete;
    ExclusiveHolder& operator=(const ExclusiveHolder&) = delete;

private:
    sqlite3* m_connection = nullptr;
};

// One row ties a way of spoiling the file to the answer expected at three places: opening the
// scheme, changing it, and the text the program prints.
struct UnreadableCase {
    const char* label;
    // Makes the registry file unreadable in its own way; the returned object keeps it so.
    std::function<std::shared_ptr<void>(const fs::path& file)> spoil;
    SchemeAccess access;
    ChangeResult change;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and shows the label for a parameter instead
// of its raw bytes.
void PrintTo(const UnreadableCase& value, std::ostream* out) { *out << value.label; }

const UnreadableCase Cases[] = {
    {"Damaged",
     [](const fs::path& file) {
         // The content must not be empty, because SQLite takes a file of zero length for a new,
         // empty database. These 4111 bytes lack SQLite's header and are refused.
         std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a database\n"
                                                                 << std::string(4096, 'x');
         return std::shared_ptr<void>();
     },
     SchemeAccess::Damaged, ChangeResult::Damaged, "the sound scheme is damaged"},
    {"HeldByAnotherProgram",
     [](const fs::path& file) {
         // The shared_ptr<void> still remembers how to destroy an ExclusiveHolder, so the lock
         // ends when the last pointer goes.
         return std::static_pointer_cast<void>(std::make_shared<ExclusiveHolder>(file));
     },
     SchemeAccess::Busy, ChangeResult::Busy, "in use by another program"},
    {"FolderIsAFile",
     [](const fs::path& file) {
         // With a plain file under the folder's name, the registry path runs through something
         // that is not a folder: the file can be neither opened nor created.
         fs::remove_all(file.parent_path());
         std::ofstream(file.parent_path()) << "a file where the folder should be";
         return std::shared_ptr<void>();
     },
     SchemeAccess::CannotOpen, ChangeResult::CannotOpen, "cannot be opened"},
};

class UnreadableSchemeTest : public ::testing::TestWithParam<UnreadableCase> {
protected:
    void SetUp() override {
        // The label gives each case its own folder, so a spoiled one does not reach the next case.
        // XDG_CONFIG_HOME must be set, as a path can't be built from a null pointer.
        m_folder = fs::path(std::getenv("XDG_CONFIG_HOME")) / GetParam().label;
        fs::create_directories(m_folder);
        m_file = schemeWithOneEvent(m_folder);
    }
    // The database path is shared by the whole process and would otherwise still point to this
    // case's file.
    void TearDown() override { platform::registry::setDatabasePath({}); }

    fs::path m_folder;
    fs::path m_file;
};

TEST_P(UnreadableSchemeTest, IsReportedAndNeverTakenForAnEmptyScheme) {
    // Held to the end of the test, so that a lock also covers the program runs below, which open
    // the file from another process.
    const auto keep = GetParam().spoil(m_file);
    platform::registry::setDatabasePath(m_file);
    SchemeEditor scheme;
    EXPECT_EQ(scheme.access(), GetParam().access);
    EXPECT_EQ(scheme.setCurrentFile("Zelvo", "Start Up", "/s/other.wav"), GetParam().change);
    // An event that does not exist gets the same answer as one that does: without reading the
    // scheme nobody can tell them apart.
    EXPECT_EQ(scheme.setCurrentFile("Zelvo", "No Such Event", "/s/other.wav"), GetParam().change);

    for (const char* arguments : {"--list", "--set Zelvo 'Start Up' /s/other.wav"}) {
        const ProgramRun run = runProgram(m_file, arguments);
        EXPECT_EQ(run.status, 1) << arguments;
        EXPECT_NE(run.output.find(GetParam().message), std::string::npos)
            << arguments << ": " << run.output;
        // "no event" is the program's answer for a scheme it did read, as ReadableSchemeTest
        // shows.
        EXPECT_EQ(run.output.find("no event"), std::string::npos) << arguments;
    }
}

// The labels become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Registries, UnreadableSchemeTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ReadableSchemeTest, NoSuchEventOnlyWhenTheSchemeWasRead) {
    const fs::path folder = fs::path(std::getenv("XDG_CONFIG_HOME")) / "Readable";
    fs::create_directories(folder);
    const fs::path file = schemeWithOneEvent(folder);
    const ProgramRun listed = runProgram(file, "--list");
    EXPECT_EQ(listed.status, 0);
    // The whole output is compared, standard error included, so an extra warning fails the test
    // too. The tab before the line end leaves a last field, empty here.
    EXPECT_EQ(listed.output, "Zelvo\tStart Up\t/s/start.wav\t\n");
    const ProgramRun missing = runProgram(file, "--set Zelvo 'No Such Event' /s/x.wav");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.output, "chimebox-soundsettings: no event \"No Such Event\" of \"Zelvo\"\n");
    EXPECT_EQ(runProgram(file, "--set Zelvo 'Start Up' /s/x.wav").status, 0);
}

}  // namespace
