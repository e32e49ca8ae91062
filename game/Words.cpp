// Words and whole numbers of a line of text.
#include "game/Words.h"

#include <charconv>

namespace game {

namespace {
// Walks a line once from left to right and cuts out words as views into the caller's text, which
// must outlive them.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
}  // namespace

std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && isBlank(line[at])) ++at;
        const std::size_t start = at;
        while (at < line.size() && !isBlank(line[at])) ++at;
        // Blanks at the end of a line leave start equal to at, so they add no empty word.
        if (at > start) words.push_back(line.substr(start, at - start));
    }
    return words;
}

bool parseWholeNumber(std::string_view word, int low, int high, int& value) {
    int parsed = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), parsed);
    // Without the check of the end, "12x" would pass as 12; on failure `value` keeps what it held.
    if (error != std::errc() || end != word.data() + word.size() || parsed < low || parsed > high) {
        return false;
    }
    value = parsed;
    return true;
}

}  // namespace game
