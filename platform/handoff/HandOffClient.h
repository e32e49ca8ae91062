// The new instance's end of the hand-off: one message to the game that serves, and its answer.
#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

namespace platform::handoff {

enum class SendResult {
    Delivered,   // a game of this user took the message and answered that it did
    NoServer,    // nothing at the socket's path: no game serves
    Refused,     // a socket that nobody serves: a game that ended without tidying up
    NotASocket,  // something else stands at the socket's path: a file, a folder or a link
    Unanswered,  // connected, but no answer came within the budget (a game that is ending, or
                 // one that has more connections open than it takes)
    Failed,      // anything else (a peer of another user, a path too long, a write error)
};

// Connects to `socket` and sends `command` in one message, then waits for the answer, all
// within `budget`. Needs no toolkit and no event loop, so a second instance can call it before
// its application exists. A link at `socket` is never followed, and nothing there is removed:
// whether what stands there is stale is for the caller to decide.
SendResult sendHandOff(const std::filesystem::path& socket, std::string_view command,
                       std::chrono::milliseconds budget);

// Removes whatever stands at `socket`: a stale socket, a file, a folder with what it holds, or a
// link (never what it points to); true when nothing is left there. Only a caller that holds the
// instance lock may call it: then no game can be serving there, and none can start to.
bool clearSocketPath(const std::filesystem::path& socket);

}  // namespace platform::handoff
