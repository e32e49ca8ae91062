// Fuzzes the hand-off message as the running game reads it: any bytes another process may send.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/handoff/HandOffMessage.h"

namespace handoff = platform::handoff;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The server judges what has arrived after every read: a prefix of a whole message is never
    // Invalid, and nothing after an Invalid prefix can make it whole again.
    const handoff::MessageState whole = handoff::messageState(bytes);
    for (std::size_t length = 0; length < bytes.size() && length <= handoff::MaxMessageBytes;
         ++length) {
        const handoff::MessageState part = handoff::messageState(bytes.substr(0, length));
        if (whole == handoff::MessageState::Complete && part != handoff::MessageState::Incomplete) {
            std::abort();
        }
    }
    const std::optional<std::string> command = handoff::decodeHandOff(bytes);
    if (command.has_value() != (whole == handoff::MessageState::Complete)) {
        std::abort();
    }
    if (command) {
        // A command is exactly what its message carries, and the set-name check takes any text.
        if (handoff::encodeHandOff(*command) != bytes) {
            std::abort();
        }
        handoff::isAcceptableSetName(*command);
    }
    // Any text that fits travels whole.
    if (bytes.size() <= handoff::MaxCommandBytes) {
        const std::optional<std::string> back =
            handoff::decodeHandOff(handoff::encodeHandOff(bytes));
        if (!back || *back != bytes) {
            std::abort();
        }
    }
    return 0;
}
