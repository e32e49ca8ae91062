// Filling a local socket address from a path.
#include "platform/handoff/SocketAddress.h"

#include <sys/socket.h>

#include <cstring>

namespace platform::handoff {

std::optional<sockaddr_un> socketAddress(const std::filesystem::path& socket) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socket.native().size() >= sizeof address.sun_path) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, socket.c_str(), socket.native().size());
    return address;
}

}  // namespace platform::handoff
