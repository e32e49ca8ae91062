// Framing and decoding the hand-off message, and the set-name check; no sockets here.
#include "platform/handoff/HandOffMessage.h"

#include <cstdint>

namespace platform::handoff {

namespace {

std::size_t commandLength(std::string_view header) {
    std::size_t length = 0;
    for (std::size_t i = MessageMagic.size(); i < MessageHeaderBytes; ++i) {
        length = (length << 8) | static_cast<unsigned char>(header[i]);
    }
    return length;
}

// The code point starting at `bytes[at]`, and how many bytes it takes; nothing for a byte
// sequence that is no valid UTF-8 (overlong forms and surrogates included).
std::optional<std::pair<char32_t, std::size_t>> codePointAt(std::string_view bytes,
                                                            std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) {
        return std::pair<char32_t, std::size_t>{lead, 1};
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (at + length > bytes.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        value = (value << 6) | (next & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return std::nullopt;
    }
    return std::pair<char32_t, std::size_t>{value, length};
}

bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F) || character == 0x2028 ||
           character == 0x2029;
}

// A set is any plain file name of this system (the picture windows load "St*r.zvs" too), so the
// only character a handed-over name may not hold is the folder separator.
bool isForbidden(char32_t character) { return character == U'/'; }

}  // namespace

std::string encodeHandOff(std::string_view command) {
    if (command.size() > MaxCommandBytes) {
        return {};
    }
    std::string message(MessageMagic);
    const auto length = static_cast<std::uint32_t>(command.size());
    for (int shift = 24; shift >= 0; shift -= 8) {
        message.push_back(static_cast<char>((length >> shift) & 0xFF));
    }
    message.append(command);
    return message;
}

MessageState messageState(std::string_view bytes) {
    const std::size_t magicSeen = std::min(bytes.size(), MessageMagic.size());
    if (bytes.substr(0, magicSeen) != MessageMagic.substr(0, magicSeen)) {
        return MessageState::Invalid;
    }
    if (bytes.size() < MessageHeaderBytes) {
        return MessageState::Incomplete;
    }
    const std::size_t length = commandLength(bytes);
    if (length > MaxCommandBytes) {
        return MessageState::Invalid;
    }
    const std::size_t whole = MessageHeaderBytes + length;
    if (bytes.size() < whole) {
        return MessageState::Incomplete;
    }
    return bytes.size() == whole ? MessageState::Complete : MessageState::Invalid;
}

std::optional<std::string> decodeHandOff(std::string_view bytes) {
    if (messageState(bytes) != MessageState::Complete) {
        return std::nullopt;
    }
    return std::string(bytes.substr(MessageHeaderBytes));
}

bool isAcceptableSetName(std::string_view name) {
    if (name.size() > MaxSetNameBytes) {
        return false;
    }
    for (std::size_t at = 0; at < name.size();) {
        const auto codePoint = codePointAt(name, at);
        if (!codePoint || isControl(codePoint->first) || isForbidden(codePoint->first)) {
            return false;
        }
        at += codePoint->second;
    }
    return true;
}

}  // namespace platform::handoff
