// Tests of the hand-off message's framing and of the set-name check, on bytes alone.
#include <gtest/gtest.h>

#include <string>

#include "platform/handoff/HandOffMessage.h"

namespace {

using platform::handoff::MessageState;

// Builds message bytes and set names by hand and checks the verdict on each, with no socket or
// event loop involved. The helper writes the magic and then the length as four bytes, highest
// first, without checking it against the limit, so a case can announce a command that is absent,
// cut short or too long. One table of such bytes holds messageState and decodeHandOff to the same
// verdict, while a separate loop checks that decoding undoes encoding. A second table does the
// like for isAcceptableSetName, which judges a name apart from any framing.
std::string header(std::size_t length) {
    std::string bytes(platform::handoff::MessageMagic);
    // The mask keeps one byte per round: a length of 258 becomes 00 00 01 02.
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<char>((length >> shift) & 0xFF));
    }
    return bytes;
}

TEST(HandOffMessage, EncodedCommandsDecodeToThemselves) {
    // The explicit length 3 keeps the NUL inside the last command; without it the string would end
    // after "a", and nothing would show that a NUL does not end a command.
    for (const std::string& command :
         {std::string(), std::string("Birds"), std::string("Big Cats"), std::string("Vögel"),
          std::string(platform::handoff::MaxCommandBytes, 'x'), std::string("a\0b", 3)}) {
        const std::string message = platform::handoff::encodeHandOff(command);
        EXPECT_EQ(message.size(), platform::handoff::MessageHeaderBytes + command.size());
        EXPECT_EQ(platform::handoff::messageState(message), MessageState::Complete);
        EXPECT_EQ(platform::handoff::decodeHandOff(message), command);
    }
}

// An empty result can only mean refusal, since even an empty command encodes to a whole header.
TEST(HandOffMessage, ACommandAboveTheLimitIsNotEncoded) {
    EXPECT_EQ(
        platform::handoff::encodeHandOff(std::string(platform::handoff::MaxCommandBytes + 1, 'x')),
        "");
}

struct MessageCase {
    const char* what;
    std::string bytes;
    MessageState state;
};

class MessageStates : public testing::TestWithParam<MessageCase> {};

TEST_P(MessageStates, OnlyOneWholeMessageCarriesACommand) {
    const MessageCase& sample = GetParam();
    EXPECT_EQ(platform::handoff::messageState(sample.bytes), sample.state) << sample.what;
    EXPECT_EQ(platform::handoff::decodeHandOff(sample.bytes).has_value(),
              sample.state == MessageState::Complete)
        << sample.what;
}

// Incomplete means more bytes could still make a message: "ZV" may grow into the magic, but
// "Birds" differs at its first byte. A length above the limit is Invalid from the header alone,
// before a command byte arrives.
INSTANTIATE_TEST_SUITE_P(
    HandOffMessage, MessageStates,
    testing::Values(
        MessageCase{"nothing yet", "", MessageState::Incomplete},
        MessageCase{"part of the magic", "ZV", MessageState::Incomplete},
        MessageCase{"the header without its command", header(5), MessageState::Incomplete},
        MessageCase{"half the command", header(5) + "Bir", MessageState::Incomplete},
        MessageCase{"the whole command", header(5) + "Birds", MessageState::Complete},
        MessageCase{"bytes after the end", header(5) + "Birds!", MessageState::Invalid},
        MessageCase{"two messages", header(1) + "A" + header(1) + "B", MessageState::Invalid},
        MessageCase{"wrong magic", "ZVHX" + header(0).substr(4), MessageState::Invalid},
        MessageCase{"plain text", "Birds", MessageState::Invalid},
        MessageCase{"an HTTP request", "GET / HTTP/1.0\r\n\r\n", MessageState::Invalid},
        MessageCase{"one byte above the limit", header(platform::handoff::MaxCommandBytes + 1),
                    MessageState::Invalid},
        MessageCase{"a length of four gigabytes", "ZVHO\xff\xff\xff\xff", MessageState::Invalid}),
    [](const testing::TestParamInfo<MessageCase>& info) {
        // GoogleTest needs names that are unique and free of blanks, so two descriptions differing
        // only in punctuation would clash.
        std::string name;
        for (const char* c = info.param.what; *c != 0; ++c) {
            // The cast matters because isalnum is undefined for a negative char.
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

struct NameCase {
    const char* what;
    std::string name;
    bool accepted;
};

class SetNames : public testing::TestWithParam<NameCase> {};

TEST_P(SetNames, OnlyASetNameIsAccepted) {
    EXPECT_EQ(platform::handoff::isAcceptableSetName(GetParam().name), GetParam().accepted)
        << GetParam().what;
}

// A lenient decoder would read C0 AF as 2F, a slash, so the overlong form must fail too. The
// length 6 keeps the NUL in its name.
INSTANTIATE_TEST_SUITE_P(
    HandOff, SetNames,
    testing::Values(
        NameCase{"the default pictures", "", true}, NameCase{"a plain name", "Birds", true},
        NameCase{"blanks and dots", "Big Cats v2.1", true},
        NameCase{"letters beyond ASCII", "V\xc3\xb6gel \xe6\x97\xa5", true},
        NameCase{"dots only", "..", true},
        NameCase{"the longest name", std::string(platform::handoff::MaxSetNameBytes, 'n'), true},
        NameCase{"one byte too long", std::string(platform::handoff::MaxSetNameBytes + 1, 'n'),
                 false},
        NameCase{"a slash", "../Birds", false}, NameCase{"a backslash", "..\\Birds", true},
        NameCase{"an absolute path", "/etc/passwd", false}, NameCase{"a colon", "C:Birds", true},
        NameCase{"an asterisk", "*", true}, NameCase{"a question mark", "Bird?", true},
        NameCase{"angle brackets", "<Birds>", true}, NameCase{"a vertical bar", "Zelvo|Host", true},
        NameCase{"a line break", "Birds\nFish", false},
        NameCase{"a NUL", std::string("Birds\0", 6), false}, NameCase{"DEL", "Birds\x7f", false},
        NameCase{"a C1 control", "Birds\xc2\x85", false},
        NameCase{"a cut-off sequence", "Birds\xc3", false},
        NameCase{"an overlong slash", "\xc0\xaf", false},
        NameCase{"a surrogate", "\xed\xa0\x80", false},
        NameCase{"a stray continuation byte", "\x80", false}));

}  // namespace
