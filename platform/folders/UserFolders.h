// The user's own configuration and data folders by the XDG rules, without any toolkit.
#pragma once

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::folders {

// $HOME, or this user's entry in the password database when HOME is unset or not absolute.
// Never a folder that other users share: empty when neither is known.
inline std::filesystem::path userHome() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid());
        entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
        return entry->pw_dir;
    }
    return {};
}

// The XDG base folder named by `variable`, else `fallback` below the home folder; a relative
// value of the variable is ignored, as the XDG rules say.
inline std::filesystem::path xdgFolder(const char* variable, const char* fallback) {
    if (const char* folder = std::getenv(variable); folder != nullptr && folder[0] == '/') {
        return folder;
    }
    const std::filesystem::path home = userHome();
    return home.empty() ? std::filesystem::path() : home / fallback;
}

inline std::filesystem::path userConfigHome() { return xdgFolder("XDG_CONFIG_HOME", ".config"); }
inline std::filesystem::path userDataHome() { return xdgFolder("XDG_DATA_HOME", ".local/share"); }

// The settings file of an application, which every front end of it shares:
// <config home>/<company>/<application>.conf. Empty when no home folder is known.
inline std::filesystem::path settingsFile(std::string_view company, std::string_view application) {
    const std::filesystem::path config = userConfigHome();
    if (config.empty()) return {};
    return config / company / (std::string(application) + ".conf");
}

}  // namespace platform::folders
