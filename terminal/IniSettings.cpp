// Reading and rewriting one group of the shared INI settings file.
#include "terminal/IniSettings.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/folders/UserFolders.h"

namespace terminal {

namespace {

// Reads and rewrites an INI file as a list of lines, with no parsed copy kept between calls.
// Reading collects the keys of the one group this object serves and undoes their quoting. Writing
// changes or adds a single line, puts the whole list into a temporary file and renames that over
// the original. Both directions find groups and keys with the same small line helpers, so they
// agree on what counts as a match.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // A carriage return is dropped only at the end, which lets files with CRLF line ends match
    // like the others.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// A file that cannot be opened gives an empty list, so a first read finds no keys and a first
// write starts a new file.
std::vector<std::string> readLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

bool isGroupLine(std::string_view line) {
    line = trimmed(line);
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// Call it only on a line that isGroupLine accepted; otherwise the length below could wrap round.
// "[Game]" has 6 characters and gives the 4 in between.
std::string_view groupName(std::string_view line) {
    line = trimmed(line);
    return line.substr(1, line.size() - 2);
}

// An empty result means that the line sets nothing, as for blank lines and lines without an equals
// sign.
std::string_view lineKey(std::string_view line) {
    const auto equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view{} : trimmed(line.substr(0, equals));
}

}  // namespace

std::string quoteIniValue(std::string_view value) {
    // unquoteIniValue trims its input, so spaces at either end survive only inside quotes.
    bool needsQuotes = value.empty() ? false : (value.front() == ' ' || value.back() == ' ');
    for (const char c : value) {
        // The cast matters where char is signed: bytes of UTF-8 text would be negative there and
        // count as control characters.
        if (c == '"' || c == ',' || c == ';' || c == '=' || c == '\\' || c == '#' ||
            static_cast<unsigned char>(c) < 0x20) {
            needsQuotes = true;
        }
    }
    if (!needsQuotes) return std::string(value);
    std::string quoted = "\"";
    for (const char c : value) {
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                quoted += c;
        }
    }
    return quoted + "\"";
}

std::string unquoteIniValue(std::string_view text) {
    text = trimmed(text);
    std::string value;
    bool inQuotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == '\\' && i + 1 < text.size()) {
            // Skips the escaped character, so an escaped quote becomes part of the value and does
            // not act as a quote. Characters other than n, r and t stand for themselves.
            const char next = text[++i];
            value += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next;
        } else {
            value += c;
        }
    }
    return value;
}

IniSettings::IniSettings(std::filesystem::path file, std::string group)
    : m_file(std::move(file)), m_group(std::move(group)) {}

std::filesystem::path IniSettings::defaultFile() {
    const std::filesystem::path config = platform::folders::userConfigHome();
    return config / "Vantreo Software" / "Zelvo.conf";
}

std::map<std::string, std::string, std::less<>> IniSettings::readGroup() const {
    std::map<std::string, std::string, std::less<>> values;
    bool inGroup = false;
    for (const auto& line : readLines(m_file)) {
        if (isGroupLine(line)) {
            inGroup = groupName(line) == m_group;
            continue;
        }
        const auto key = lineKey(line);
        if (inGroup && !key.empty()) {
            // Cuts at the first equals sign, so the value may contain more of them. If a key is
            // repeated, the last one counts.
            values[std::string(key)] = unquoteIniValue(line.substr(line.find('=') + 1));
        }
    }
    return values;
}

std::string IniSettings::read(std::string_view key, std::string_view fallback) const {
    const auto values = readGroup();
    const auto found = values.find(key);
    // The fallback serves only a missing key; a key stored with an empty value returns the empty
    // text.
    return found == values.end() ? std::string(fallback) : found->second;
}

bool IniSettings::write(std::string_view key, std::string_view value) {
    std::vector<std::string> lines = readLines(m_file);
    const std::string entry = std::string(key) + "=" + quoteIniValue(value);

    // Replace the key inside its group, or add it at the group's end, or add the group.
    bool inGroup = false;
    // Stays at the end of the file when no other group follows ours.
    std::size_t groupEnd = lines.size();
    bool groupFound = false;
    bool replaced = false;
    for (std::size_t i = 0; i < lines.size() && !replaced; ++i) {
        if (isGroupLine(lines[i])) {
            // A new group line after ours ends the search, so a key of the same name in a later
            // group is not replaced.
            if (inGroup) {
                groupEnd = i;
                break;
            }
            inGroup = groupName(lines[i]) == m_group;
            groupFound = groupFound || inGroup;
            continue;
        }
        if (inGroup && lineKey(lines[i]) == key) {
            lines[i] = entry;
            replaced = true;
        }
    }
    if (!replaced && groupFound) {
        // Steps back over blank lines to keep the gap before the next group. With "[A]", "x=1", a
        // blank line and "[B]", the end is 3, it moves to 2, and the entry lands right after
        // "x=1".
        std::size_t at = groupEnd;
        while (at > 0 && trimmed(lines[at - 1]).empty()) --at;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), entry);
    } else if (!replaced) {
        if (!lines.empty() && !trimmed(lines.back()).empty()) lines.emplace_back();
        lines.push_back("[" + m_group + "]");
        lines.push_back(entry);
    }

    std::error_code error;
    // The error is not looked at here: without the folder, the temporary file cannot be opened and
    // the check on the stream below returns false.
    std::filesystem::create_directories(m_file.parent_path(), error);
    // Placed in the target's own folder so the rename stays on one file system; the process id
    // keeps two running programs from sharing a temporary file.
    const std::filesystem::path temporary =
        m_file.string() + ".tmp" + std::to_string(static_cast<long>(getpid()));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        for (const auto& line : lines) out << line << '\n';
        // Pushes buffered text out before the stream is tested, so a full disk is noticed while
        // the old file is still in place. The stream's block then closes it ahead of the rename.
        out.flush();
        if (!out) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, m_file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace terminal
