// An open registry key that closes itself.
#include "platform/registry/KeyHandle.h"

#include <string>
#include <utility>
#include <vector>

namespace platform::registry {

// Read and write access, the mask that lookups ask for.
constexpr std::uint32_t LookupAccess = 0x000F0063;

KeyHandle::~KeyHandle() {
    if (m_open) {
        closeKey(m_key);
    }
}

// Clearing m_open in other leaves one owner, so the two destructors close the handle once between
// them.
KeyHandle::KeyHandle(KeyHandle&& other) noexcept
    : m_key(other.m_key), m_status(other.m_status), m_open(std::exchange(other.m_open, false)) {}

// Without the self check a self-move would close the key and still end with m_open true, since
// std::exchange hands back the old value.
KeyHandle& KeyHandle::operator=(KeyHandle&& other) noexcept {
    if (this != &other) {
        if (m_open) {
            closeKey(m_key);
        }
        m_key = other.m_key;
        m_status = other.m_status;
        m_open = std::exchange(other.m_open, false);
    }
    return *this;
}

KeyHandle KeyHandle::create(Key root, std::string_view path) {
    KeyHandle handle;
    handle.m_status = createKey(root, path, &handle.m_key);
    handle.m_open = handle.m_status == Success;
    return handle;
}

KeyHandle KeyHandle::open(Key root, std::string_view path) {
    KeyHandle handle;
    handle.m_status = openKey(root, path, 0, LookupAccess, &handle.m_key);
    handle.m_open = handle.m_status == Success;
    return handle;
}

// Names are gathered first, and the inner block closes the handle before the deletions start. For
// "a" with a child "b" the call recurses into "a\b", then deletes "a". A key that cannot be opened
// ends the call with nothing deleted.
void deleteTree(Key root, std::string_view path) {
    std::vector<std::string> children;
    {
        const KeyHandle key = KeyHandle::open(root, path);
        if (!key.isOpen()) {
            return;
        }
        enumerateSubkeys(key.get(), &children);
    }
    for (const std::string& child : children) {
        deleteTree(root, std::string(path) + "\\" + child);
    }
    deleteKey(root, path);
}

}  // namespace platform::registry
