// The peer's user from SO_PEERCRED.
#include "platform/handoff/PeerCheck.h"

#include <sys/socket.h>
#include <unistd.h>

namespace platform::handoff {

// The kernel itself recorded the peer's user id when the connection was made, so nothing the peer
// sends can change it; a failed query counts as another user.
bool peerIsThisUser(long long descriptor) {
    if (descriptor < 0) {
        return false;
    }
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) !=
        0) {
        return false;
    }
    return credentials.uid == ::getuid();
}

}  // namespace platform::handoff
