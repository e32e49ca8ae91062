// Reading INI text line by line and writing values in the quoting QSettings reads.
#include "platform/settings/IniText.h"

#include <algorithm>
#include <cstdint>

namespace platform::settings {

namespace {

// Turns INI text into section, key and value entries, and entries back into text. Reading cuts the
// text at line ends before it looks at any quote, then passes what follows the first '=' through
// unescapedValue and resolvedMarkers. Writing groups the entries by section, leaves out names that
// would not read back, and lets iniValueText quote and escape the values. The two directions
// mirror each other, so a change to an escape, a marker or a name rule on one side needs its match
// on the other. Nothing is kept between calls.
constexpr std::string_view GeneralSection = "General";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Gives -1 for anything but a hex digit, so callers also use it as the test for one.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Escapes of QSettings name characters by their UTF-16 code; anything that is no character
// (a lone surrogate, beyond Unicode) becomes U+FFFD.
void appendCodePoint(std::string& out, std::uint32_t code) {
    if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = 0xFFFD;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // UTF-8 with the leading byte first: U+00E9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The escape after a backslash at text[at]; returns the position after it.
std::size_t readEscape(std::string_view text, std::size_t at, std::string& out) {
    // The caller must make sure that a character follows the backslash; nothing checks the
    // position here.
    const char c = text[at++];
    switch (c) {
        case 'a':
            out += '\a';
            return at;
        case 'b':
            out += '\b';
            return at;
        case 'f':
            out += '\f';
            return at;
        case 'n':
            out += '\n';
            return at;
        case 'r':
            out += '\r';
            return at;
        case 't':
            out += '\t';
            return at;
        case 'v':
            out += '\v';
            return at;
        case 'x': {
            std::uint32_t code = 0;
            const std::size_t digits = at;
            // Takes as many hex digits as follow, not just two. The limit is tested before each
            // step, so the code stays at or below 0x10FFFFFF and cannot overflow 32 bits; digits
            // after that point are read as plain text.
            while (at < text.size() && hexValue(text[at]) >= 0 && code <= 0x10FFFF) {
                code = code * 16 + static_cast<std::uint32_t>(hexValue(text[at++]));
            }
            // With no digit after the 'x' the escape adds nothing.
            if (at > digits) appendCodePoint(out, code);
            return at;
        }
        default:
            break;
    }
    if (c >= '0' && c <= '7') {
        // Octal, with the first digit already taken: \101 is 1 * 64 + 0 * 8 + 1 = 65, the letter
        // A. \0 comes through here too.
        std::uint32_t code = static_cast<std::uint32_t>(c - '0');
        while (at < text.size() && text[at] >= '0' && text[at] <= '7' && code <= 0x10FFFF) {
            code = code * 8 + static_cast<std::uint32_t>(text[at++] - '0');
        }
        appendCodePoint(out, code);
        return at;
    }
    out += c;  // \" \\ \' \? and any other character stand for themselves
    return at;
}

// The value after "=": quotes and escapes resolved, unquoted blanks at both ends dropped, an
// unquoted ';' ending it. A quote still open at the end of the line ends there.
std::string unescapedValue(std::string_view text) {
    std::string value;
    // For "1 ; why" the value grows to "1 " while this stays at 1, so the final resize gives "1".
    // Quoted and escaped characters move it forward even when they are blanks, which is how " pad
    // " in quotes keeps its ends.
    std::size_t kept = 0;  // the length up to the last character that is not a trailing blank
    bool inQuotes = false;
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at])) ++at;
    while (at < text.size()) {
        const char c = text[at++];
        if (c == '"') {
            inQuotes = !inQuotes;
            kept = value.size();
        } else if (c == '\\') {
            // A backslash that ends the line has nothing to escape and is dropped.
            if (at < text.size()) at = readEscape(text, at, value);
            kept = value.size();
        } else if (c == ';' && !inQuotes) {
            break;
        } else {
            value += c;
            if (inQuotes || !isBlank(c)) kept = value.size();
        }
    }
    value.resize(kept);
    return value;
}

// QSettings' own markers at the start of a value.
std::optional<std::string> resolvedMarkers(std::string value) {
    // One '@' goes and the rest returns at once, so "@@Invalid()" is the text "@Invalid()" and not
    // the marker for no value.
    if (value.starts_with("@@")) return value.substr(1);
    if (value == "@Invalid()") return std::nullopt;
    constexpr std::string_view ByteArray = "@ByteArray(";
    // The prefix ends in '(', so a value that also ends in ')' is at least one character longer
    // and the length below cannot wrap around. "@ByteArray(bytes)" leaves "bytes".
    if (value.starts_with(ByteArray) && value.ends_with(')')) {
        return value.substr(ByteArray.size(), value.size() - ByteArray.size() - 1);
    }
    return value;
}

// Names that a line of the file can hold and read back as the same name.
bool writableKey(std::string_view key) {
    if (key.empty() || key != trimmed(key)) return false;
    // At the start of a line these would make it a section header or a comment. An '=' anywhere in
    // the key would split the line too early: "a=b" with the value "c" would read back as "a" with
    // "b=c".
    if (key.front() == '[' || key.front() == ';' || key.front() == '#') return false;
    return key.find_first_of("=\n\r") == std::string_view::npos;
}

// An empty name passes, since "[]" reads back as one. A ']' would close the header early.
bool writableSection(std::string_view section) {
    return section == trimmed(section) && section.find_first_of("]\n\r") == std::string_view::npos;
}

}  // namespace

std::vector<IniEntry> readIniText(std::string_view text) {
    std::vector<IniEntry> entries;
    std::string section(GeneralSection);
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\n\r"), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        // The last line may have no line end, hence the limit. For "\r\n" the cut falls after
        // '\r', and the '\n' then makes an empty line that is skipped.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            // A header without ']' takes the rest of the line as its name, so "[Zelvo" opens
            // Zelvo. Text after the ']' is ignored.
            const std::size_t close = line.find(']');
            section =
                std::string(trimmed(line.substr(1, close == line.npos ? line.npos : close - 1)));
            continue;
        }
        // The first '=' splits the line; later ones belong to the value.
        const std::size_t equals = line.find('=');
        if (equals == line.npos) continue;
        const std::string_view key = trimmed(line.substr(0, equals));
        if (key.empty()) continue;
        if (auto value = resolvedMarkers(unescapedValue(line.substr(equals + 1)))) {
            entries.push_back({section, std::string(key), std::move(*value)});
        }
    }
    return entries;
}

std::string iniValueText(std::string_view value) {
    std::string text;
    // Doubles a leading '@', which resolvedMarkers undoes, so that plain text is not taken for a
    // marker.
    if (value.starts_with('@')) text += '@';
    bool needsQuotes = false;
    // Set after a numeric escape, because readEscape would take a following digit as part of the
    // number. The bytes 1B and 'a' are written as \x1b\x61; as \x1ba they would read back as
    // U+01BA.
    bool escapeNextIfHexDigit = false;
    for (const char c : value) {
        const auto code = static_cast<unsigned char>(c);
        // readIniText needs no quotes for a comma, but QSettings would split an unquoted one into
        // a list.
        if (c == ';' || c == ',' || c == '=') needsQuotes = true;
        if (escapeNextIfHexDigit && hexValue(c) >= 0) {
            text += "\\x";
            text += "0123456789abcdef"[code >> 4];
            text += "0123456789abcdef"[code & 0xF];
            // The flag stays set, as this escape is numeric too and the next character may again
            // be a hex digit.
            continue;
        }
        escapeNextIfHexDigit = false;
        switch (c) {
            case '\0':
                text += "\\0";
                escapeNextIfHexDigit = true;
                break;
            case '\a':
                text += "\\a";
                break;
            case '\b':
                text += "\\b";
                break;
            case '\f':
                text += "\\f";
                break;
            case '\n':
                text += "\\n";
                break;
            case '\r':
                text += "\\r";
                break;
            case '\t':
                text += "\\t";
                break;
            case '\v':
                text += "\\v";
                break;
            case '"':
            case '\\':
                text += '\\';
                text += c;
                break;
            default:
                // Bytes from 0x80 up must not be escaped one by one: a number stands for a
                // character code, so \xc3 would come back as the two bytes C3 83.
                if (code < 0x20 || code == 0x7F) {
                    text += "\\x";
                    text += "0123456789abcdef"[code >> 4];
                    text += "0123456789abcdef"[code & 0xF];
                    escapeNextIfHexDigit = true;
                } else {
                    text += c;  // UTF-8 as it stands
                }
        }
    }
    // Only spaces need this check at the ends, since tabs and the other blanks are escaped by now.
    if (needsQuotes || text.starts_with(' ') || text.ends_with(' ')) text = '"' + text + '"';
    return text;
}

std::string writeIniText(const std::vector<IniEntry>& entries) {
    std::vector<std::string_view> sections;
    for (const IniEntry& entry : entries) {
        if (std::find(sections.begin(), sections.end(), entry.section) == sections.end()) {
            sections.push_back(entry.section);
        }
    }
    // The stable form keeps the other sections in the order of their first entry.
    std::stable_partition(sections.begin(), sections.end(),
                          [](std::string_view section) { return section == GeneralSection; });
    std::string text;
    for (const std::string_view section : sections) {
        if (!writableSection(section)) continue;
        std::string lines;
        for (const IniEntry& entry : entries) {
            // Entries of one section are gathered here even when others stood between them;
            // repeated keys are all written, in their order.
            if (entry.section != section || !writableKey(entry.key)) continue;
            lines += entry.key + '=' + iniValueText(entry.value) + '\n';
        }
        // A section left without a writable key gets no header.
        if (lines.empty()) continue;
        if (!text.empty()) text += '\n';
        text += '[';
        text += section;
        text += "]\n" + lines;
    }
    return text;
}

}  // namespace platform::settings
