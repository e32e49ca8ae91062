// The delete to the trash: declined, accepted, a missing file, a missing data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/archive/tests/ZipFixture.h"
#include "platform/trash/RecycleFile.h"

namespace {

namespace fs = std::filesystem;
using archive_fixture::fileBytes;
using archive_fixture::ScratchFolder;
using archive_fixture::writeFile;

// Dialogs that answer as told and record what they were asked.
struct RecordingDialogs {
    trash::Dialogs dialogs() {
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

fs::path trashFolder() { return fs::path(std::getenv("XDG_DATA_HOME")) / "Trash"; }

TEST(RecycleFileTest, DeclinedLeavesTheFileAndAcceptedMovesItToTheTrash) {
    ScratchFolder folder;
    const auto set = folder.path() / "Birds.zvs";
    writeFile(set, "set bytes");
    RecordingDialogs dialogs;

    dialogs.answer = false;
    EXPECT_FALSE(trash::RecycleFile(set, dialogs.dialogs()));
    EXPECT_EQ(fileBytes(set), "set bytes");
    EXPECT_EQ(dialogs.asked, std::vector<std::string>{set.string()});

    dialogs.answer = true;
    EXPECT_TRUE(trash::RecycleFile(set, dialogs.dialogs()));
    EXPECT_FALSE(fs::exists(set));
    EXPECT_EQ(fileBytes(trashFolder() / "files" / "Birds.zvs"), "set bytes");
    const std::string info = fileBytes(trashFolder() / "info" / "Birds.zvs.trashinfo");
    EXPECT_NE(info.find("Path=" + set.string()), std::string::npos) << info;
    EXPECT_TRUE(dialogs.reports.empty());
}

TEST(RecycleFileTest, MissingFileIsReportedWithoutAQuestion) {
    ScratchFolder folder;
    RecordingDialogs dialogs;
    dialogs.answer = true;
    EXPECT_FALSE(trash::RecycleFile(folder.path() / "Gone.zvs", dialogs.dialogs()));
    EXPECT_TRUE(dialogs.asked.empty());
    ASSERT_EQ(dialogs.reports.size(), 1u);
    EXPECT_NE(dialogs.reports[0].find("Gone.zvs"), std::string::npos);
}

TEST(RecycleFileTest, MissingDataFolderIsCreatedRatherThanATrashInTheWorkingFolder) {
    ScratchFolder folder;
    const std::string savedData = std::getenv("XDG_DATA_HOME");
    const fs::path savedWorking = fs::current_path();
    const fs::path data = folder.path() / "not-yet" / "data";
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    const fs::path working = folder.path() / "working";
    fs::create_directories(working);
    fs::current_path(working);
    const auto set = folder.path() / "Fish.zvs";
    writeFile(set, "fish");
    RecordingDialogs dialogs;
    dialogs.answer = true;

    EXPECT_TRUE(trash::RecycleFile(set, dialogs.dialogs()));

    fs::current_path(savedWorking);
    setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    EXPECT_EQ(fileBytes(data / "Trash" / "files" / "Fish.zvs"), "fish");
    EXPECT_TRUE(fs::is_empty(working));
}

}  // namespace
