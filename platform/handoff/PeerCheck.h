// Whether the process at the other end of a local socket belongs to this user.
#pragma once

namespace platform::handoff {

// True when the peer of the connected local socket `descriptor` runs as this user.
bool peerIsThisUser(long long descriptor);

}  // namespace platform::handoff
