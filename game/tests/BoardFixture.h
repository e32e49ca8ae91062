// Small boards for the tests: rows given from the bottom up, padded with empty cells.
#pragma once

#include <initializer_list>
#include <string>

namespace game::testing {

// `rowsFromBottom` are the lowest rows, bottom row first; each is padded to 18 columns with '.'.
inline std::string bottomRows(std::initializer_list<std::string> rowsFromBottom,
                              const std::string& header = "") {
    std::string rows[11];
    int row = 10;
    for (const auto& given : rowsFromBottom) {
        rows[row--] = given + std::string(18 - given.size(), '.');
    }
    std::string text = header;
    for (int r = 0; r < 11; ++r) {
        text += (rows[r].empty() ? std::string(18, '.') : rows[r]) + "\n";
    }
    return text;
}

}  // namespace game::testing
