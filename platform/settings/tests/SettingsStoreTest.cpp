// Tests of the settings store: the file it uses, its plain INI format and its defaults.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/settings/SettingsStore.h"
#include "testing/FileText.h"

namespace {

using platform::settings::SettingsStore;

using testing_support::fileText;

std::filesystem::path configHome() { return std::getenv("XDG_CONFIG_HOME"); }

TEST(SettingsStore, UserStoreIsThePlainIniFileOfTheCompanyAndApplication) {
    const auto expected = configHome() / "Vantreo Software" / "Zelvo.conf";
    {
        SettingsStore store("Vantreo Software", "Zelvo");
        EXPECT_EQ(store.file(), expected);
        store.WriteSetting("PlaySound", "0");
        store.WriteSetting("PicFile", "Birds");
        store.WriteSetting("Best5", "1234");
        EXPECT_TRUE(store.flush());
    }
    const std::string text = fileText(expected);
    EXPECT_NE(text.find("[Zelvo]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("PlaySound=0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("PicFile=Birds\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Best5=1234\n"), std::string::npos) << text;

    SettingsStore again("Vantreo Software", "Zelvo");
    EXPECT_EQ(again.ReadSetting("PlaySound", "-1"), "0");
    EXPECT_EQ(again.ReadSetting("Best5", "0"), "1234");
}

TEST(SettingsStore, AbsentKeyGivesTheCallersDefault) {
    auto store = SettingsStore::inFile(configHome() / "absent.conf", "Zelvo");
    EXPECT_EQ(store.ReadSetting("Shapes", "5"), "5");
    EXPECT_EQ(store.ReadSetting("PicFile", ""), "");
}

TEST(SettingsStore, ReadsAFileWrittenByAnotherProgram) {
    const auto file = configHome() / "by-hand.conf";
    std::ofstream(file) << "[Other]\nShapes=9\n\n[Zelvo]\nShapes=8\nColorBack=off\n"
                           "PicFile=\"Birds, big\"\nName=a, b\nEmpty=\n";
    auto store = SettingsStore::inFile(file, "Zelvo");
    EXPECT_EQ(store.ReadSetting("Shapes", "5"), "8");
    EXPECT_EQ(store.ReadSetting("ColorBack", "-1"), "off");
    EXPECT_EQ(store.ReadSetting("PicFile", ""), "Birds, big");
    EXPECT_EQ(store.ReadSetting("Name", ""), "a, b");
    EXPECT_EQ(store.ReadSetting("Empty", "x"), "");
}

TEST(SettingsStore, TextValuesRoundTripUnchanged) {
    const auto file = configHome() / "round-trip.conf";
    const std::string values[] = {
        "-1", "9315", "Birds, big", "Vögel", "a=b;c", "  padded  ", "https://www.example.com"};
    {
        auto store = SettingsStore::inFile(file, "Zelvo");
        for (std::size_t i = 0; i < std::size(values); ++i) {
            store.WriteSetting("Key" + std::to_string(i), values[i]);
        }
    }
    auto store = SettingsStore::inFile(file, "Zelvo");
    for (std::size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(store.ReadSetting("Key" + std::to_string(i), "?"), values[i]);
    }
}

TEST(SettingsStore, UnwritableFileIsReportedAndKeepsTheValueInMemory) {
    // A plain file where the folder should be: no user, not even root, can write below it.
    const auto blocker = configHome() / "not-a-folder";
    std::ofstream(blocker) << "x";
    auto store = SettingsStore::inFile(blocker / "Zelvo.conf", "Zelvo");
    store.WriteSetting("Shapes", "7");
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.ReadSetting("Shapes", "5"), "7");
}

}  // namespace
