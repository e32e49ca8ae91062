// Tests of the settings store: the file it uses, its plain INI format and its defaults.
#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/folders/UserFolders.h"
#include "platform/settings/SettingsStore.h"
#include "testing/FileText.h"

namespace {

using platform::settings::SettingsStore;

using testing_support::fileText;

// Runs the store against real files below the folder that XDG_CONFIG_HOME names, which must be set
// before the tests start. Most tests put a file there by hand or through one store, then look at
// it through a second store, as raw text or through Qt's own INI format. Each file has its own
// name, so the tests do not disturb one another. Others cover a file that cannot be written, one
// that cannot be read, and a user without a home folder.
std::filesystem::path configHome() { return std::getenv("XDG_CONFIG_HOME"); }

TEST(SettingsStore, UserStoreIsThePlainIniFileOfTheCompanyAndApplication) {
    const auto expected = configHome() / "Vantreo Software" / "Zelvo.conf";
    {
        SettingsStore store("Vantreo Software", "Zelvo");
        EXPECT_EQ(store.file(), expected);
        store.WriteSetting("PlaySound", "0");
        store.WriteSetting("PicFile", "Birds");
        store.WriteSetting("Best5", "1234");
        // WriteSetting reports nothing to its caller, so flush() is the way to learn that the
        // writes reached the file.
        EXPECT_TRUE(store.flush());
    }
    const std::string text = fileText(expected);
    EXPECT_NE(text.find("[Zelvo]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("PlaySound=0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("PicFile=Birds\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Best5=1234\n"), std::string::npos) << text;

    SettingsStore again("Vantreo Software", "Zelvo");
    // The fallback differs from the stored text, so a lookup that fails cannot pass unnoticed.
    EXPECT_EQ(again.ReadSetting("PlaySound", "-1"), "0");
    EXPECT_EQ(again.ReadSetting("Best5", "0"), "1234");
}

TEST(SettingsStore, AbsentKeyGivesTheCallersDefault) {
    // The file does not exist; the store opens all the same and simply holds no keys.
    auto store = SettingsStore::inFile(configHome() / "absent.conf", "Zelvo");
    EXPECT_EQ(store.ReadSetting("Shapes", "5"), "5");
    EXPECT_EQ(store.ReadSetting("PicFile", ""), "");
}

TEST(SettingsStore, ReadsAFileWrittenByAnotherProgram) {
    const auto file = configHome() / "by-hand.conf";
    // The stream is a temporary, so the file is complete and closed before the store opens it.
    // Shapes stands in two sections with different values, which shows that only the store's own
    // group is searched.
    std::ofstream(file) << "[Other]\nShapes=9\n\n[Zelvo]\nShapes=8\nColorBack=off\n"
                           "PicFile=\"Birds, big\"\nName=a, b\nEmpty=\n";
    auto store = SettingsStore::inFile(file, "Zelvo");
    EXPECT_EQ(store.ReadSetting("Shapes", "5"), "8");
    EXPECT_EQ(store.ReadSetting("ColorBack", "-1"), "off");
    EXPECT_EQ(store.ReadSetting("PicFile", ""), "Birds, big");
    // An unquoted comma stays part of one text, where Qt's own INI format would make a list of it.
    EXPECT_EQ(store.ReadSetting("Name", ""), "a, b");
    // A key with an empty value counts as present, so the fallback is not used.
    EXPECT_EQ(store.ReadSetting("Empty", "x"), "");
}

TEST(SettingsStore, TextValuesRoundTripUnchanged) {
    const auto file = configHome() / "round-trip.conf";
    const std::string values[] = {
        "-1", "9315", "Birds, big", "Vögel", "a=b;c", "  padded  ", "https://www.example.com"};
    {
        // No flush() here: pending changes are written at the latest when the store is destroyed
        // at the end of this block, and the second store depends on that.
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
    // The failure shows up here and not in WriteSetting, which returns normally.
    EXPECT_FALSE(store.flush());
    // The value is still served from memory after the failed write.
    EXPECT_EQ(store.ReadSetting("Shapes", "5"), "7");
}

TEST(SettingsStore, AStrayQuoteInAHandEditLosesNoOtherKey) {
    const auto file = configHome() / "stray-quote.conf";
    std::ofstream(file) << "[Zelvo]\nPicFile=\"abc\nBest5=4321\nShapes=4\n";
    {
        auto store = SettingsStore::inFile(file, "Zelvo");
        EXPECT_EQ(store.ReadSetting("Best5", "0"), "4321");
        EXPECT_EQ(store.ReadSetting("PicFile", ""), "abc");
        // Changing one key rewrites the whole file from the entries that were read. Had the open
        // quote swallowed the lines after it, Best5 would be lost at this point.
        store.WriteSetting("Shapes", "6");
        ASSERT_TRUE(store.flush());
    }
    auto again = SettingsStore::inFile(file, "Zelvo");
    EXPECT_EQ(again.ReadSetting("Best5", "0"), "4321") << fileText(file);
    // The quote ends with its line, so the value is "abc" both before and after the rewrite.
    EXPECT_EQ(again.ReadSetting("PicFile", "x"), "abc");
    EXPECT_EQ(again.ReadSetting("Shapes", "5"), "6");
}

TEST(SettingsStore, KeysAreFoundWhateverTheirCaseAndWrittenInTheCallersSpelling) {
    const auto file = configHome() / "case.conf";
    std::ofstream(file) << "[Zelvo]\nplaysound=0\nBEST5=12\nShapes=7\n";
    {
        auto store = SettingsStore::inFile(file, "Zelvo");
        EXPECT_EQ(store.ReadSetting("PlaySound", "-1"), "0");
        EXPECT_EQ(store.ReadSetting("Best5", "0"), "12");
        // The stored spelling is "playsound", so the write removes that key and adds "PlaySound".
        // BEST5 is only read and must keep the spelling it has in the file.
        store.WriteSetting("PlaySound", "-1");
        EXPECT_EQ(store.ReadSetting("PlaySound", "x"), "-1");
        ASSERT_TRUE(store.flush());
    }
    const std::string text = fileText(file);
    EXPECT_NE(text.find("PlaySound=-1\n"), std::string::npos) << text;
    // This search does regard case, so it proves that the old spelling is gone and not merely
    // joined by the new one.
    EXPECT_EQ(text.find("playsound"), std::string::npos) << text;
    EXPECT_NE(text.find("BEST5=12\n"), std::string::npos) << text;
}

TEST(SettingsStore, AFileItCannotReadIsNeverWrittenOver) {
    const auto file = configHome() / "unreadable.conf";
    const std::string before = "[Zelvo]\nBest5=4321\nShapes=4\n";
    std::ofstream(file) << before;
    // Replaces the whole mode, leaving the owner write access alone.
    std::filesystem::permissions(file, std::filesystem::perms::owner_write);
    // A privileged user such as root can read the file whatever its mode, so the condition under
    // test cannot be set up; the permissions are put back before the test is skipped.
    if (std::ifstream(file).is_open()) {
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
        GTEST_SKIP() << "this user reads files of mode 0200 (the program test covers it)";
    }
    auto store = SettingsStore::inFile(file, "Zelvo");
    store.WriteSetting("Shapes", "6");
    // The sync has to merge with what is in the file, and without reading it the write must fail
    // rather than replace Best5 and the old Shapes.
    EXPECT_FALSE(store.flush());
    // Read access has to return before the contents can be compared.
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    EXPECT_EQ(fileText(file), before);
}

TEST(SettingsStore, NoHomeFolderMeansNoFileAndWritesThatFail) {
    // Copied into strings because the pointers from getenv may not outlive the changes to the
    // environment below.
    const std::string home = std::getenv("HOME");
    const std::string config = std::getenv("XDG_CONFIG_HOME");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "relative", 1);
    // The password entry still names a home for real users; only a user without one has none.
    const bool noHome = platform::folders::userConfigHome().empty();
    // The constructor settles the path, so the store must be built while the variables are
    // changed. They are restored right after it, before any check, so that later tests find them
    // as they were.
    SettingsStore store("Vantreo Software", "Zelvo");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // A relative HOME must not lead to a relative path: the file is either absolute or, without
    // any home, empty.
    EXPECT_TRUE(store.file().is_absolute() || (noHome && store.file().empty())) << store.file();
    // The write happens only without a home; otherwise it would go to the settings file of the
    // user who runs the tests.
    if (noHome) {
        store.WriteSetting("Shapes", "6");
        // Without a file the values are held under lower-case names, so "shapes" finds what was
        // written as "Shapes".
        EXPECT_EQ(store.ReadSetting("shapes", "5"), "6");
        EXPECT_FALSE(store.flush());
    }
}

// Files written by Qt's own INI format (earlier versions of the game) read the same, and what
// the store writes reads the same through Qt's INI format.
const char* const CrossValues[] = {"-1",         "77618",    "Birds",       "with, comma",
                                   " spaced ",   "quote\"d", "back\\slash", "Vögel",
                                   "semi;colon", "@at",      "line\nbreak", ""};

TEST(SettingsStore, ReadsWhatQtsIniFormatWrote) {
    const auto file = configHome() / "by-qt.conf";
    {
        // The block ends the life of this object, which makes Qt write the file before the store
        // reads it.
        QSettings qt(QString::fromStdString(file.string()), QSettings::IniFormat);
        for (std::size_t i = 0; i < std::size(CrossValues); ++i) {
            // The part before the slash becomes the section, so these keys land in [Zelvo].
            qt.setValue("Zelvo/Key" + QString::number(i), QString::fromUtf8(CrossValues[i]));
        }
    }
    auto store = SettingsStore::inFile(file, "Zelvo");
    for (std::size_t i = 0; i < std::size(CrossValues); ++i) {
        // One of the values is empty, and the fallback "absent" tells an empty value from a lost
        // key.
        EXPECT_EQ(store.ReadSetting("Key" + std::to_string(i), "absent"), CrossValues[i]);
    }
}

TEST(SettingsStore, QtsIniFormatReadsWhatItWrote) {
    const auto file = configHome() / "for-qt.conf";
    {
        auto store = SettingsStore::inFile(file, "Zelvo");
        for (std::size_t i = 0; i < std::size(CrossValues); ++i) {
            store.WriteSetting("Key" + std::to_string(i), CrossValues[i]);
        }
        // Asserted, because the comparison below means nothing if the file was not written.
        ASSERT_TRUE(store.flush());
    }
    QSettings qt(QString::fromStdString(file.string()), QSettings::IniFormat);
    for (std::size_t i = 0; i < std::size(CrossValues); ++i) {
        // A comma written without quotes would reach Qt as a list of two texts, whose toString()
        // is empty, so "with, comma" checks the quoting.
        EXPECT_EQ(qt.value("Zelvo/Key" + QString::number(i), "absent").toString().toStdString(),
                  CrossValues[i]);
    }
}

}  // namespace
