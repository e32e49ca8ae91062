// Fitting text to a terminal's width: word wrapping and the width of UTF-8 text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace terminal {

// Columns the text takes: one per character (the board's symbols are all one column wide).
int displayWidth(std::string_view text);

// The text in lines of at most `width` columns, broken at spaces; a carriage return or a line
// feed starts a new line, and a word longer than the width is cut into pieces that fit.
std::vector<std::string> wrapText(std::string_view text, int width);

// Parts that must not be split ("Score 1,234") on as few lines as fit, `gap` spaces apart.
std::vector<std::string> fitParts(const std::vector<std::string>& parts, int width, int gap);

}  // namespace terminal
