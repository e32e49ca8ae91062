// The one message of the hand-off between instances, and the check of the set name it carries.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::handoff {

// A message is the four bytes "ZVHO", the command's length as four bytes, most significant
// first, and then the command's bytes. Nothing may follow: a message with more bytes than its
// length says, or fewer, carries no command.
inline constexpr std::string_view MessageMagic = "ZVHO";
inline constexpr std::size_t MessageHeaderBytes = 8;
// Far more than any set name needs; a longer message is dropped unread.
inline constexpr std::size_t MaxCommandBytes = 1024;
inline constexpr std::size_t MaxMessageBytes = MessageHeaderBytes + MaxCommandBytes;

// The running game's answer to a message whose command it takes; nothing else ever comes back.
inline constexpr std::string_view HandOffAnswer = "ZVOK";

// The longest set name whose file name, with ".zvs", still fits the 255 bytes of a file name.
inline constexpr std::size_t MaxSetNameBytes = 251;

enum class MessageState {
    Incomplete,  // a true beginning of a message: more bytes may complete it
    Complete,    // exactly one whole message
    Invalid,     // no beginning of any message: wrong magic, too long, or bytes after the end
};

// The message carrying `command`; an empty text when the command is longer than MaxCommandBytes.
std::string encodeHandOff(std::string_view command);

// What the bytes received so far amount to.
MessageState messageState(std::string_view bytes);

// The command of exactly one whole message, nothing for anything else.
std::optional<std::string> decodeHandOff(std::string_view bytes);

// True when the text can be taken as a set name: "" (the default pictures) or valid UTF-8 of at
// most MaxSetNameBytes bytes without control characters and without a folder separator, the
// same names that the picture windows load. Such a name never leads out of the program folder.
bool isAcceptableSetName(std::string_view name);

}  // namespace platform::handoff
