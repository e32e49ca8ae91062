// The user's configuration and data folders: the XDG variables, HOME, then the password entry.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/folders/UserFolders.h"

namespace {

namespace folders = platform::folders;

// Sets or unsets one environment variable for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedVariable() {
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(UserFolders, FollowTheXdgRulesAndNeverASharedFolder) {
    const std::string ownHome = getpwuid(getuid())->pw_dir;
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
