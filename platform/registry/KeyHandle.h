// An open registry key that closes itself.
#pragma once

#include <string_view>

#include "platform/registry/Registry.h"

namespace platform::registry {

class KeyHandle {
public:
    KeyHandle() = default;
    ~KeyHandle();
    KeyHandle(KeyHandle&& other) noexcept;
    KeyHandle& operator=(KeyHandle&& other) noexcept;
    KeyHandle(const KeyHandle&) = delete;
    KeyHandle& operator=(const KeyHandle&) = delete;

    // Creates (or opens) the key; status() tells how it went.
    static KeyHandle create(Key root, std::string_view path);
    static KeyHandle open(Key root, std::string_view path);

    bool isOpen() const { return m_open; }
    Status status() const { return m_status; }
    Key get() const { return m_key; }

private:
    Key m_key = 0;
    Status m_status = InvalidHandle;
    bool m_open = false;
};

// Deletes the key at path below root with everything beneath it, deepest keys first, as the
// key deletion itself refuses a key that still has subkeys. Statuses are not reported.
void deleteTree(Key root, std::string_view path);

}  // namespace platform::registry
