// Finding and checking the per-user runtime folder.
#include "platform/handoff/RuntimeFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace platform::handoff {

namespace {

std::optional<std::filesystem::path> absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

// The user's cache folder: $XDG_CACHE_HOME, else ~/.cache.
std::optional<std::filesystem::path> cacheFolder() {
    if (auto cache = absoluteVariable("XDG_CACHE_HOME")) {
        return cache;
    }
    if (auto home = absoluteVariable("HOME")) {
        return *home / ".cache";
    }
    return std::nullopt;
}

// A folder (a link to one is fine: the user may keep the cache elsewhere) of this user in which
// no one else can create, rename or remove anything.
bool isOwnFolder(const std::filesystem::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        return false;
    }
    return S_ISDIR(status.st_mode) && status.st_uid == ::getuid() &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

bool isPrivateFolder(const std::filesystem::path& folder) {
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0) {
        return false;
    }
    return S_ISDIR(status.st_mode) && status.st_uid == ::getuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

std::optional<std::filesystem::path> runtimeFolder() {
    if (auto runtime = absoluteVariable("XDG_RUNTIME_DIR"); runtime && isPrivateFolder(*runtime)) {
        return runtime;
    }
    const auto cache = cacheFolder();
    if (!cache) {
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::create_directories(*cache, error);
    if (!isOwnFolder(*cache)) {
        return std::nullopt;
    }
    const std::filesystem::path own = *cache / ("zelvo-" + std::to_string(::getuid()));
    // An existing folder is checked, never changed: one that is open to others stays unused.
    ::mkdir(own.c_str(), S_IRWXU);
    if (isPrivateFolder(own)) {
        return own;
    }
    return std::nullopt;
}

}  // namespace platform::handoff
