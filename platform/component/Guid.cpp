// The text form of identifiers: formatting and strict parsing.
#include "platform/component/Guid.h"

#include <cstdio>

namespace platform::component {

// Converts identifiers to their braced text and back; parsing collects the 32 digits into 16 bytes
// in reading order and then assembles the fields from them, so the result does not depend on the
// machine's byte order.
std::string toString(const Guid& guid) {
    // 38 characters and the terminating null.
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  guid.data1, guid.data2, guid.data3, guid.data4[0], guid.data4[1], guid.data4[2],
                  guid.data4[3], guid.data4[4], guid.data4[5], guid.data4[6], guid.data4[7]);
    return text;
}

std::optional<Guid> parseGuid(std::string_view text) {
    // Positions of the hexadecimal digits in "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
    if (text.size() != 38 || text.front() != '{' || text.back() != '}') {
        return std::nullopt;
    }
    std::array<std::uint8_t, 16> bytes{};
    std::size_t digit = 0;
    for (std::size_t at = 1; at < 37; ++at) {
        const char c = text[at];
        // The dashes' places in the text, braces counted; `digit` does not advance on them, so it
        // numbers hexadecimal digits only.
        if (at == 9 || at == 14 || at == 19 || at == 24) {
            if (c != '-') {
                return std::nullopt;
            }
            continue;
        }
        int value = 0;
        if (c >= '0' && c <= '9') {
            value = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            value = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            value = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        // Two digits share a byte, the high one first: '5' then '3' gives 5, then 5 * 16 + 3 =
        // 0x53.
        bytes[digit / 2] = static_cast<std::uint8_t>(bytes[digit / 2] * 16 + value);
        ++digit;
    }
    Guid guid;
    guid.data1 = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                 (std::uint32_t{bytes[2]} << 8) | bytes[3];
    // The earlier byte is the high one: text "109B" gives bytes 0x10 and 0x9B, and so 0x109B.
    guid.data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
    guid.data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
    for (int i = 0; i < 8; ++i) {
        guid.data4[static_cast<std::size_t>(i)] = bytes[static_cast<std::size_t>(8 + i)];
    }
    return guid;
}

}  // namespace platform::component
