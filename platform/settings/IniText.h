// The text of the settings file: INI lines read one at a time, and values written back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::settings {

// One "key=value" line of a section, as the file spells it.
struct IniEntry {
    std::string section;
    std::string key;
    std::string value;
};

// Every entry of an INI text, in file order. Each line (ended by a line feed or a carriage
// return) stands on its own: a quote left open
// ends with its line, so that a hand edit of one line never swallows the lines after it. Lines
// starting with ';' or '#' are comments, as is the rest of a line after an unquoted ';'. Values
// follow the escapes and quotes that QSettings writes ("\n", "\"", a leading "@@" for "@");
// "@Invalid()" stands for no value and gives no entry. Lines outside any section belong to the
// section "General". No text makes this fail: a line it cannot use is skipped.
std::vector<IniEntry> readIniText(std::string_view text);

// The value as it is written after "key=": quoted and escaped where a plain text would read
// back differently, in the form QSettings' own INI format reads.
std::string iniValueText(std::string_view value);

// A whole file of the entries: sections in the order of their first entry, "General" first.
std::string writeIniText(const std::vector<IniEntry>& entries);

}  // namespace platform::settings
