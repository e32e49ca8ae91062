// Splitting a line of text into words and reading whole numbers, for board files and commands.
#pragma once

#include <string_view>
#include <vector>

namespace game {

// The words of a line, separated by blanks, tabs or carriage returns.
std::vector<std::string_view> splitWords(std::string_view line);

// True when `word` is exactly a whole number from `low` to `high`; the number goes to `value`.
bool parseWholeNumber(std::string_view word, int low, int high, int& value);

}  // namespace game
