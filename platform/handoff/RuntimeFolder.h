// The per-user folder that holds the hand-off socket and the instance lock.
#pragma once

#include <filesystem>
#include <optional>

namespace platform::handoff {

// $XDG_RUNTIME_DIR when it is an absolute path to a real folder of this user that no one else
// can reach; otherwise "zelvo-<uid>" in the user's cache folder ($XDG_CACHE_HOME, else ~/.cache),
// created with mode 0700, where no other user can make anything beforehand. A folder that is a
// link, belongs to someone else or is open to others is never used, nor one in a cache folder
// that others can write to: then there is none, and every start runs as the only game.
std::optional<std::filesystem::path> runtimeFolder();

// True when `folder` is a folder (not a link to one) owned by this user with no access for
// group or others.
bool isPrivateFolder(const std::filesystem::path& folder);

}  // namespace platform::handoff
