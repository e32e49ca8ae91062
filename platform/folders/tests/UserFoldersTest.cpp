// The user's configuration and data folders: the XDG variables, HOME, then the password entry.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/folders/UserFolders.h"
#include "testing/ScopedVariable.h"

namespace {

namespace folders = platform::folders;

using testing_support::ScopedVariable;

TEST(UserFolders, FollowTheXdgRulesAndNeverASharedFolder) {
    // Read straight from the password database, so it holds whatever HOME says; rows without a
    // usable HOME expect it.
    const std::string ownHome = getpwuid(getuid())->pw_dir;
    // An empty optional leaves that variable unset for the row. Relative values count as unset:
    // "relative/config" with HOME "/h" expects "/h/.config", not a path joined from the two.
    const struct {
        std::optional<std::string> xdgConfig;
        std::optional<std::string> home;
        std::string config;
        std::string data;
    } cases[] = {
        {"/x/config", "/h", "/x/config", "/h/.local/share"},
        {"relative/config", "/h", "/h/.config", "/h/.local/share"},
        {std::nullopt, "/h", "/h/.config", "/h/.local/share"},
        {std::nullopt, std::nullopt, ownHome + "/.config", ownHome + "/.local/share"},
        {std::nullopt, "not/absolute", ownHome + "/.config", ownHome + "/.local/share"},
    };
    // Kept unset for every row, so the expected data folder depends on HOME alone and not on the
    // environment that runs the tests.
    ScopedVariable noData("XDG_DATA_HOME", std::nullopt);
    for (const auto& c : cases) {
        ScopedVariable config("XDG_CONFIG_HOME", c.xdgConfig);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(folders::userConfigHome(), c.config);
        EXPECT_EQ(folders::settingsFile("Vantreo Software", "Zelvo"),
                  c.config + "/Vantreo Software/Zelvo.conf");
        EXPECT_EQ(folders::userDataHome(), c.data);
    }
}

}  // namespace
