// The new instance's end of the hand-off: one message to the game that serves, then goodbye.
#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

namespace platform::handoff {

enum class SendResult {
    Delivered,  // a game of this user serves and the whole message went out
    NoServer,   // no socket file: no game serves
    Refused,    // a socket file that nobody serves: a game that ended without tidying up
    Failed,     // anything else (a peer of another user, a time-out, a write error)
};

// Connects to `socket` and sends `command` in one message, all within `budget`. Never removes
// the socket file: whether a refused one is stale is for the caller to decide.
SendResult sendHandOff(const std::filesystem::path& socket, std::string_view command,
                       std::chrono::milliseconds budget);

// Removes a socket file that refused a connection, when it is a socket of this user; true when
// it is gone. Only a caller that holds the instance lock may call it: then no game can be serving
// on it, and none can start to between the refusal and the removal.
bool removeStaleSocket(const std::filesystem::path& socket);

}  // namespace platform::handoff
