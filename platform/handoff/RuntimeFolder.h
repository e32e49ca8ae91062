// The per-user folder that holds the hand-off socket and the instance lock.
#pragma once

#include <filesystem>
#include <optional>

namespace platform::handoff {

// $XDG_RUNTIME_DIR when it is an absolute path to a real folder of this user that no one else
// can reach; otherwise "zelvo-<uid>" in the temporary folder ($TMPDIR, else /tmp), created with
// mode 0700. A folder that is a link, belongs to someone else or is open to others is never used:
// then there is none, and every start runs as the only game.
std::optional<std::filesystem::path> runtimeFolder();

// True when `folder` is a folder (not a link to one) owned by this user with no access for
// group or others.
bool isPrivateFolder(const std::filesystem::path& folder);

}  // namespace platform::handoff
