// Word wrapping by characters, not bytes, so that UTF-8 text lines up with the board.
#include "terminal/TextLayout.h"

#include <algorithm>

namespace terminal {

namespace {

// Measures and breaks text in characters, counting the bytes that are not UTF-8 continuation bytes
// (10xxxxxx). wrapText splits at line breaks and passes each piece to wrapLine, which appends
// finished lines to the caller's vector. fitParts packs whole parts and leaves one that is too
// wide uncut on its own line.
bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The bytes of the first `columns` characters of the text.
std::size_t bytesOf(std::string_view text, int columns) {
    std::size_t at = 0;
    int seen = 0;
    while (at < text.size()) {
        // The count is tested where a character starts, so a cut never splits one: "é1" with
        // columns 1 stops at byte 2.
        if (startsCharacter(text[at]) && seen++ == columns) break;
        ++at;
    }
    return at;
}

void wrapLine(std::string_view line, int width, std::vector<std::string>& lines) {
    std::string current;
    int currentWidth = 0;
    while (!line.empty()) {
        const std::size_t space = std::min(line.find(' '), line.size());
        std::string_view word = line.substr(0, space);
        line.remove_prefix(std::min(space + 1, line.size()));
        // Leading, trailing and doubled spaces give empty words, so runs of spaces collapse.
        if (word.empty()) continue;
        // The rest of a cut word can share its line: "abcdefg hi" at width 5 gives "abcde" and "fg
        // hi".
        while (displayWidth(word) > width) {  // a word wider than the line: cut it
            if (currentWidth > 0) lines.push_back(std::move(current));
            const std::size_t cut = bytesOf(word, width);
            lines.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
            current.clear();
            currentWidth = 0;
        }
        if (word.empty()) continue;
        const int wordWidth = displayWidth(word);
        if (currentWidth > 0 && currentWidth + 1 + wordWidth > width) {
            lines.push_back(std::move(current));
            current.clear();
            currentWidth = 0;
        }
        if (currentWidth > 0) {
            current += ' ';
            ++currentWidth;
        }
        current += word;
        currentWidth += wordWidth;
    }
    // Pushed even when empty, which keeps blank lines.
    lines.push_back(std::move(current));
}

}  // namespace

int displayWidth(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), startsCharacter));
}

std::vector<std::string> wrapText(std::string_view text, int width) {
    // At width 0 wrapLine would cut zero bytes for ever.
    width = std::max(width, 1);
    std::vector<std::string> lines;
    for (;;) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        wrapLine(text.substr(0, end), width, lines);
        if (end == text.size()) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<std::string> fitParts(const std::vector<std::string>& parts, int width, int gap) {
    std::vector<std::string> lines;
    std::string current;
    for (const std::string& part : parts) {
        // With width 10 and gap 2, two parts of 4 fit exactly (4 + 2 + 4); a third starts a new
        // line.
        if (!current.empty() && displayWidth(current) + gap + displayWidth(part) > width) {
            lines.push_back(std::move(current));
            current.clear();
        }
        if (!current.empty()) current += std::string(static_cast<std::size_t>(gap), ' ');
        current += part;
    }
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

}  // namespace terminal
