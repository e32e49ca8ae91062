// Finding and checking the per-user runtime folder.
#include "platform/handoff/RuntimeFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace platform::handoff {

bool isPrivateFolder(const std::filesystem::path& folder) {
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0) {
        return false;
    }
    return S_ISDIR(status.st_mode) && status.st_uid == ::getuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

std::optional<std::filesystem::path> runtimeFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime != nullptr && runtime[0] == '/' && isPrivateFolder(runtime)) {
        return std::filesystem::path(runtime);
    }
    const char* temporary = std::getenv("TMPDIR");
    const std::filesystem::path base =
        temporary != nullptr && temporary[0] == '/' ? temporary : "/tmp";
    const std::filesystem::path own = base / ("zelvo-" + std::to_string(::getuid()));
    // An existing folder is checked, never changed: one someone else made stays unused.
    ::mkdir(own.c_str(), S_IRWXU);
    if (isPrivateFolder(own)) {
        return own;
    }
    return std::nullopt;
}

}  // namespace platform::handoff
