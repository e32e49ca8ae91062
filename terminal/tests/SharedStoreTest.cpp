// Both front ends share one settings file: what one writes, the other reads back unchanged.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/settings/SettingsStore.h"
#include "terminal/IniSettings.h"

namespace terminal {
namespace {

// Writes a list of awkward values with one settings class and reads them back with the other, once
// in each direction. Commas, outer spaces, quotes, backslashes, semicolons and letters outside
// ASCII are where two readers of such a file can easily disagree. Keys come from the position in
// the list, so both loops must run in the same order: Key2 is "Birds" on either side.
const char* const Values[] = {"-1",          "77618",    "Birds",
                              "with, comma", " spaced ", "quote\"d",
                              "back\\slash", "Vögel",    "https://www.example.com/x?a=b",
                              "semi;colon",  ""};

TEST(SharedStore, TheWindowsStoreReadsWhatTheTerminalWrote) {
    const auto file = std::filesystem::path(std::getenv("HOME")) / "shared-a" / "Zelvo.conf";
    IniSettings terminalStore(file, "Zelvo");
    int index = 0;
    for (const char* value : Values) {
        ASSERT_TRUE(terminalStore.write("Key" + std::to_string(index++), value));
    }
    auto windowStore = platform::settings::SettingsStore::inFile(file, "Zelvo");
    index = 0;
    for (const char* value : Values) {
        // "absent" is not in the list, so a key that was not found cannot pass as a match.
        EXPECT_EQ(windowStore.ReadSetting("Key" + std::to_string(index++), "absent"), value);
    }
}

TEST(SharedStore, TheTerminalReadsWhatTheWindowsStoreWrote) {
    const auto file = std::filesystem::path(std::getenv("HOME")) / "shared-b" / "Zelvo.conf";
    {
        auto windowStore = platform::settings::SettingsStore::inFile(file, "Zelvo");
        int index = 0;
        for (const char* value : Values) {
            windowStore.WriteSetting("Key" + std::to_string(index++), value);
        }
        // The values must be in the file before the other store opens it; a failed flush stops the
        // test here instead of showing up as eleven wrong values.
        ASSERT_TRUE(windowStore.flush());
    }
    IniSettings terminalStore(file, "Zelvo");
    int index = 0;
    for (const char* value : Values) {
        EXPECT_EQ(terminalStore.read("Key" + std::to_string(index++), "absent"), value);
    }
}

}  // namespace
}  // namespace terminal
