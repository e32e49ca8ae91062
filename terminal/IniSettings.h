// The settings store of the terminal front end: the game window's INI file, read and written
// in the same plain format, so that both front ends share options and best scores.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace terminal {

// One group of an INI file. Every read sees the file as it is now and every write replaces one
// key and rewrites the file through a temporary file and a rename, keeping the other groups and
// keys as they were; a failed write leaves the old file whole and is reported by its result.
class IniSettings {
public:
    IniSettings(std::filesystem::path file, std::string group);

    // $XDG_CONFIG_HOME (or ~/.config) + "/Vantreo Software/Zelvo.conf".
    static std::filesystem::path defaultFile();

    std::string read(std::string_view key, std::string_view fallback) const;
    bool write(std::string_view key, std::string_view value);

    const std::filesystem::path& file() const { return m_file; }

private:
    std::map<std::string, std::string, std::less<>> readGroup() const;

    std::filesystem::path m_file;
    std::string m_group;
};

// Value quoting as the INI format of the game window expects it.
std::string quoteIniValue(std::string_view value);
std::string unquoteIniValue(std::string_view text);

}  // namespace terminal
