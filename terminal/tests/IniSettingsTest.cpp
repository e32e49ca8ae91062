// The shared INI settings file: values survive a round trip and other content is kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "terminal/IniSettings.h"
#include "testing/FileText.h"

namespace terminal {
namespace {

// Runs IniSettings against real files to check group lookup, file creation, quoting and failed
// writes. The helper creates the "ini" folder under HOME, which must be set, but not the file it
// names. Each test uses its own name there, so the tests do not see each other's content.
std::filesystem::path scratchFile(const std::string& name) {
    const auto folder = std::filesystem::path(std::getenv("HOME")) / "ini";
    std::filesystem::create_directories(folder);
    return folder / name;
}

using testing_support::fileText;

TEST(IniSettings, WritesIntoItsGroupAndKeepsEverythingElse) {
    const auto file = scratchFile("keep.conf");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // settings read it.
    std::ofstream(file) << "[General]\nPicFile=Other\n\n[Zelvo]\nBest5=10\nColorBack=0\n\n"
                           "[Extra]\nKey=Value\n";
    IniSettings settings(file, "Zelvo");
    EXPECT_EQ(settings.read("Best5", "0"), "10");
    EXPECT_EQ(settings.read("PicFile", ""), "");  // another group's key
    ASSERT_TRUE(settings.write("Best5", "77618"));
    ASSERT_TRUE(settings.write("Shapes", "8"));
    // Best5 changes in place, and the new Shapes goes after its group's last key, before the blank
    // line.
    EXPECT_EQ(fileText(file),
              "[General]\nPicFile=Other\n\n[Zelvo]\nBest5=77618\nColorBack=0\nShapes=8\n\n"
              "[Extra]\nKey=Value\n");
}

TEST(IniSettings, CreatesTheFileAndItsFolder) {
    const auto file = scratchFile("new") / "Vantreo Software" / "Zelvo.conf";
    IniSettings settings(file, "Zelvo");
    // Expects the fallback, so no file from an earlier run may remain: it would give 3.
    EXPECT_EQ(settings.read("Shapes", "5"), "5");
    ASSERT_TRUE(settings.write("Shapes", "3"));
    EXPECT_EQ(fileText(file), "[Zelvo]\nShapes=3\n");
}

TEST(IniSettings, QuotedValuesRoundTrip) {
    const auto file = scratchFile("quoted.conf");
    IniSettings settings(file, "Zelvo");
    for (const std::string value : {"plain", "with, comma", " spaced ", "quote\"d", "back\\slash",
                                    "https://www.example.com", ""}) {
        ASSERT_TRUE(settings.write("Value", value));
        // The fallback differs from every value, so a lost key cannot pass for the empty string.
        EXPECT_EQ(settings.read("Value", "absent"), value);
    }
    EXPECT_EQ(unquoteIniValue("\"a,b\""), "a,b");
}

TEST(IniSettings, AnUnwritableFileFailsAndKeepsTheOld) {
    const auto folder = scratchFile("locked");
    std::filesystem::create_directories(folder);
    const auto file = folder / "Zelvo.conf";
    std::ofstream(file) << "[Zelvo]\nBest3=5\n";
    // Only the folder loses write permission; the file's own mode is unchanged.
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    IniSettings settings(file, "Zelvo");
    const bool written = settings.write("Best3", "6");
    // Restored before the skip and the checks, so the folder is writable again on either path.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    EXPECT_FALSE(written);
    // Read through the same object, so the refused 6 must not linger in memory either.
    EXPECT_EQ(settings.read("Best3", "0"), "5");
}

}  // namespace
}  // namespace terminal
