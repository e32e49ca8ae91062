// The delete to the trash: declined, accepted, the trash entry, a missing file, a missing data
// folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/archive/tests/ZipFixture.h"
#include "platform/trash/RecycleFile.h"
#include "testing/FileText.h"

namespace {

namespace fs = std::filesystem;
using archive_fixture::ScratchFolder;
using archive_fixture::writeFile;
using testing_support::fileText;

// Dialogs that answer as told and record what they were asked.
struct RecordingDialogs {
    // The callbacks keep a pointer to this object, so it must outlive the Dialogs returned here.
    // `answer` is read when the question is asked, so a test may change it between calls.
    platform::trash::Dialogs dialogs() {
        return {[this](const std::string& path) {
                    asked.push_back(path);
                    return answer;
                },
                [this](const std::string& text) { reports.push_back(text); }};
    }
    bool answer = false;
    std::vector<std::string> asked;
    std::vector<std::string> reports;
};

// XDG_DATA_HOME must be set, since a path cannot be built from a null pointer. It is read afresh
// on each call, so the result follows a setenv.
fs::path trashFolder() { return fs::path(std::getenv("XDG_DATA_HOME")) / "Trash"; }

TEST(RecycleFileTest, DeclinedLeavesTheFileAndAcceptedMovesItToTheTrash) {
    ScratchFolder folder;
    const auto set = folder.path() / "Birds.zvs";
    writeFile(set, "set bytes");
    RecordingDialogs dialogs;

    dialogs.answer = false;
    EXPECT_FALSE(platform::trash::RecycleFile(set, dialogs.dialogs()));
    EXPECT_EQ(fileText(set), "set bytes");
    // The question came exactly once and carried the full path, not just the file name.
    EXPECT_EQ(dialogs.asked, std::vector<std::string>{set.string()});

    dialogs.answer = true;
    EXPECT_TRUE(platform::trash::RecycleFile(set, dialogs.dialogs()));
    EXPECT_FALSE(fs::exists(set));
    EXPECT_EQ(fileText(trashFolder() / "files" / "Birds.zvs"), "set bytes");
    const std::string info = fileText(trashFolder() / "info" / "Birds.zvs.trashinfo");
    // The unescaped path can be searched for only because the entry keeps letters, digits, "-._~"
    // and "/" as they are.
    EXPECT_NE(info.find("Path=" + set.string()), std::string::npos) << info;
    // Covers both halves of the test: declining is the player's choice and is not reported as a
    // failure either.
    EXPECT_TRUE(dialogs.reports.empty());
}

// The original path escaped as in URLs: every byte but the unreserved ones and "/" as %XX.
std::string escaped(const std::string& path) {
    std::string out;
    // Unsigned, because isalnum is undefined for a negative char, and because %02X has to see 0xC3
    // as C3 and not as a sign-extended number.
    for (const unsigned char byte : path) {
        if (std::isalnum(byte) != 0 ||
            std::string_view("-._~/").find(static_cast<char>(byte)) != std::string_view::npos) {
            out.push_back(static_cast<char>(byte));
        } else {
            // Room for the percent sign, two hexadecimal digits and the closing zero: a space
            // becomes "%20".
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", byte);
            out += code;
        }
    }
    return out;
}

TEST(RecycleFileTest, TheTrashEntryRecordsThePathEscapedAsInUrls) {
    // "%41" read as an escape would turn into "A", so the percent sign itself becomes "%25" and
    // "50%41" is stored as "50%2541". The two bytes of the UTF-8 "ö" are escaped one by one. The
    // last name has nothing to escape and must come through unchanged.
    const struct {
        const char* name;
        const char* escapedName;
    } cases[] = {{"50%41 off.zvs", "50%2541%20off.zvs"},
                 {"V\xC3\xB6gel #1.zvs", "V%C3%B6gel%20%231.zvs"},
                 {"St*r?.zvs", "St%2Ar%3F.zvs"},
                 {"Plain_name-1.zvs", "Plain_name-1.zvs"}};
    for (const auto& item : cases) {
        ScratchFolder folder;
        const auto set = folder.path() / item.name;
        writeFile(set, "set bytes");
        RecordingDialogs dialogs;
        dialogs.answer = true;
        ASSERT_TRUE(platform::trash::RecycleFile(set, dialogs.dialogs())) << item.name;
        // The entry's own file name is built from the raw name; only the Path value inside it is
        // escaped.
        const std::string info =
            fileText(trashFolder() / "info" / (std::string(item.name) + ".trashinfo"));
        // The newline at the end makes the match cover the whole value, so extra text after the
        // name would fail the test.
        const std::string expected =
            "Path=" + escaped(folder.path().string()) + "/" + item.escapedName + "\n";
        EXPECT_NE(info.find(expected), std::string::npos) << info;
        // Escaping rewrites the entry as a whole, so its other lines have to survive that.
        EXPECT_NE(info.find("[Trash Info]"), std::string::npos) << info;
        EXPECT_NE(info.find("DeletionDate="), std::string::npos) << info;
    }
}

TEST(RecycleFileTest, MissingFileIsReportedWithoutAQuestion) {
    ScratchFolder folder;
    RecordingDialogs dialogs;
    // With a yes ready, the false below can come only from the missing file and not from a
    // refusal.
    dialogs.answer = true;
    EXPECT_FALSE(platform::trash::RecycleFile(folder.path() / "Gone.zvs", dialogs.dialogs()));
    EXPECT_TRUE(dialogs.asked.empty());
    ASSERT_EQ(dialogs.reports.size(), 1u);
    EXPECT_NE(dialogs.reports[0].find("Gone.zvs"), std::string::npos);
}

TEST(RecycleFileTest, MissingDataFolderIsCreatedRatherThanATrashInTheWorkingFolder) {
    ScratchFolder folder;
    // Copied into a string at once, as the setenv below may invalidate the pointer that getenv
    // returned.
    const std::string savedData = std::getenv("XDG_DATA_HOME");
    const fs::path savedWorking = fs::current_path();
    // Two levels are missing, so creating just the last folder would not be enough.
    const fs::path data = folder.path() / "not-yet" / "data";
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    const fs::path working = folder.path() / "working";
    fs::create_directories(working);
    // An empty working folder shows up any stray "files" or "info" folder that Qt might build
    // there.
    fs::current_path(working);
    const auto set = folder.path() / "Fish.zvs";
    writeFile(set, "fish");
    RecordingDialogs dialogs;
    dialogs.answer = true;

    // EXPECT and not ASSERT: a fatal failure would return at once and leave the working folder and
    // the variable changed for the tests that follow.
    EXPECT_TRUE(platform::trash::RecycleFile(set, dialogs.dialogs()));

    fs::current_path(savedWorking);
    setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    EXPECT_EQ(fileText(data / "Trash" / "files" / "Fish.zvs"), "fish");
    EXPECT_TRUE(fs::is_empty(working));
}

// Qt then moves the file into "files" of the working folder and reports success.
TEST(RecycleFileTest, ATrashThatCannotBeMadeLeavesTheFileWhereItWas) {
    ScratchFolder folder;
    const std::string savedData = std::getenv("XDG_DATA_HOME");
    const fs::path savedWorking = fs::current_path();
    const fs::path data = folder.path() / "data";
    fs::create_directories(data);
    // A regular file holds the name, so no folder "Trash" can be created in the data folder,
    // although the data folder itself exists.
    writeFile(data / "Trash", "a file where the trash folder belongs");
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    const fs::path working = folder.path() / "working";
    fs::create_directories(working);
    fs::current_path(working);
    const auto set = folder.path() / "Owls.zvs";
    writeFile(set, "owls");
    RecordingDialogs dialogs;
    dialogs.answer = true;

    // Kept and judged only after the working folder and the variable are back in place.
    const bool recycled = platform::trash::RecycleFile(set, dialogs.dialogs());

    fs::current_path(savedWorking);
    setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    EXPECT_FALSE(recycled);
    EXPECT_EQ(fileText(set), "owls");
    // moveToTrash shows no message itself; the one report comes from RecycleFile when it gets no
    // path back.
    EXPECT_EQ(dialogs.reports.size(), 1u);
    // rmdir removes only empty folders, so an empty working folder also means that the file and
    // its trash entry had left "files" and "info" first.
    EXPECT_TRUE(fs::is_empty(working));
}

// A file put back from the trash, with the trash on the set's own file system and on another
// (a RAM disk): it comes back whole with its permissions and leaves the trash, but never over a
// file that came to its place meanwhile.
TEST(RecycleFileTest, RestoringPutsTheFileBackWhereverTheTrashLies) {
    const fs::path otherFileSystem = "/dev/shm";
    for (const bool elsewhere : {false, true}) {
        for (const bool placeTaken : {false, true}) {
            SCOPED_TRACE(std::string(elsewhere ? "trash on another file system" : "same one") +
                         (placeTaken ? ", place taken" : ", place free"));
            ScratchFolder folder;
            fs::path trash = folder.path() / "Trash";
            if (elsewhere) {
                struct stat here {
                }, there{};
                // Differing device numbers prove that the two folders lie on different file
                // systems, where neither a link nor a rename can work and the move has to fall
                // back to the copy.
                if (::stat(otherFileSystem.c_str(), &there) != 0 ||
                    ::stat(folder.path().c_str(), &here) != 0 || here.st_dev == there.st_dev) {
                    // This leaves the whole test, not just the round; the rounds on the same file
                    // system come first and have already run.
                    GTEST_SKIP() << otherFileSystem << " is not another file system here";
                }
                // The process number keeps test runs going on at the same time out of each other's
                // folder.
                trash = otherFileSystem / ("zelvo-test-trash." + std::to_string(::getpid()));
            }
            fs::create_directories(trash / "files");
            fs::create_directories(trash / "info");
            const fs::path inTrash = trash / "files" / "Owls.zvs";
            const fs::path info = trash / "info" / "Owls.zvs.trashinfo";
            writeFile(inTrash, "owls");
            // Narrower than the permissions a new file usually gets, so a copy that did not take
            // them over would be noticed below.
            fs::permissions(inTrash, fs::perms::owner_read | fs::perms::owner_write);
            // The content plays no part: restoring finds the entry by the file's name and deletes
            // it unread.
            writeFile(info, "[Trash Info]\n");
            const fs::path original = folder.path() / "Owls.zvs";
            if (placeTaken) writeFile(original, "a newer set");

            const bool restored = platform::trash::restoreFromTrash(inTrash, original);

            EXPECT_EQ(restored, !placeTaken);
            EXPECT_EQ(fileText(original), placeTaken ? "a newer set" : "owls");
            // A refused restore must leave both the file and its entry in the trash, so that it
            // can still be restored later.
            EXPECT_EQ(fs::exists(inTrash), placeTaken);
            EXPECT_EQ(fs::exists(info), placeTaken);
            if (!placeTaken) {
                EXPECT_EQ(fs::status(original).permissions() & fs::perms::all,
                          fs::perms::owner_read | fs::perms::owner_write);
            }
            // This folder lies outside the scratch folder, and the next round uses the same name,
            // so it is cleared here.
            if (elsewhere) fs::remove_all(trash);
        }
    }
}

}  // namespace
