// The address of the hand-off's socket file, as both of its ends bind or connect to it.
#pragma once

#include <sys/un.h>

#include <filesystem>
#include <optional>

namespace platform::handoff {

// The local socket address of the file at `socket`; nothing when the path, with the zero that
// ends it, does not fit the address.
std::optional<sockaddr_un> socketAddress(const std::filesystem::path& socket);

}  // namespace platform::handoff
