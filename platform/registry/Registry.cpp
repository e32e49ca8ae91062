// The registry operations over the process's one connection, with the table of open handles.
#include "platform/registry/Registry.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/folders/UserFolders.h"
#include "platform/registry/Database.h"

namespace platform::registry {

namespace {

// Everything the operations share, behind one lock: the connection (reopened when the file
// path changes or the last open failed) and the handles handed out.
struct State {
    std::mutex lock;
    std::filesystem::path overridePath;
    std::unique_ptr<Database> database;
    std::unordered_map<Key, Database::KeyId> handles;
    Key nextHandle = 0x100;
    // After a busy answer the store is taken as still locked for a while: the calls that follow
    // (a sound looks up several values) answer Busy at once instead of each waiting again.
    std::chrono::steady_clock::time_point busyUntil;
};

constexpr std::chrono::seconds BusyPause{2};

State& state() {
    static State shared;
    return shared;
}

std::filesystem::path defaultPath(const State& shared) {
    if (!shared.overridePath.empty()) {
        return shared.overridePath;
    }
    if (const char* file = std::getenv("ZELVO_REGISTRY_FILE"); file != nullptr && *file != 0) {
        return file;
    }
    // Without any home folder the database is unusable: lookups give "" and writes fail.
    const std::filesystem::path config = platform::folders::userConfigHome();
    if (config.empty()) {
        return {};
    }
    return config / "Vantreo Software" / "registry.sqlite";
}

Database& database(State& shared) {
    const std::filesystem::path wanted = defaultPath(shared);
    if (!shared.database || !shared.database->usable() || shared.database->file() != wanted) {
        shared.database = std::make_unique<Database>(wanted);
    }
    return *shared.database;
}

// The key id behind a handle, or nullopt for a handle that was never handed out or is closed.
std::optional<Database::KeyId> resolve(const State& shared, Key key) {
    if (key == CurrentUser) {
        return Database::RootId;
    }
    const auto found = shared.handles.find(key);
    if (found == shared.handles.end()) {
        return std::nullopt;
    }
    return found->second;
}

Key addHandle(State& shared, Database::KeyId id) {
    Key handle = shared.nextHandle++;
    if (shared.nextHandle >= 0x80000000u) {
        shared.nextHandle = 0x100;
    }
    while (shared.handles.contains(handle)) {
        handle = shared.nextHandle++;
    }
    shared.handles.emplace(handle, id);
    return handle;
}

// Runs `operation(shared, keyId)` under the lock for a handle that is open; InvalidHandle for one
// that was never handed out or is closed.
template <typename Operation>
Status withKey(Key key, Operation&& operation) {
    State& shared = state();
    std::lock_guard guard(shared.lock);
    const auto id = resolve(shared, key);
    if (!id) {
        return InvalidHandle;
    }
    if (std::chrono::steady_clock::now() < shared.busyUntil) {
        return Busy;
    }
    const Status status = operation(shared, *id);
    if (status == Busy) {
        shared.busyUntil = std::chrono::steady_clock::now() + BusyPause;
    }
    return status;
}

// Opens or creates the key at `path` below `root` and hands out a handle to it.
template <typename Lookup>
Status handOutKey(Key root, Key* result, Lookup&& lookup) {
    if (result == nullptr) {
        return InvalidParameter;
    }
    return withKey(root, [&](State& shared, Database::KeyId start) {
        Database::KeyId id = Database::RootId;
        const Status status = lookup(database(shared), start, &id);
        if (status == Success) {
            *result = addHandle(shared, id);
        }
        return status;
    });
}

}  // namespace

Status createKey(Key root, std::string_view path, Key* result) {
    return handOutKey(root, result, [&](Database& db, Database::KeyId start, Database::KeyId* id) {
        return db.createKey(start, path, id);
    });
}

Status openKey(Key root, std::string_view path, std::uint32_t, std::uint32_t, Key* result) {
    return handOutKey(root, result, [&](Database& db, Database::KeyId start, Database::KeyId* id) {
        return db.openKey(start, path, id);
    });
}

Status setValue(Key key, std::string_view name, std::uint32_t type, const void* data,
                std::uint32_t size) {
    if (data == nullptr && size != 0) {
        return InvalidParameter;
    }
    return withKey(key, [&](State& shared, Database::KeyId id) {
        return database(shared).setValue(id, name, type, static_cast<const std::uint8_t*>(data),
                                         size);
    });
}

Status queryValue(Key key, std::string_view name, std::uint32_t* type, void* data,
                  std::uint32_t* size) {
    if (data != nullptr && size == nullptr) {
        return InvalidParameter;
    }
    std::uint32_t storedType = TypeNone;
    std::vector<std::uint8_t> bytes;
    const Status status = withKey(key, [&](State& shared, Database::KeyId id) {
        return database(shared).queryValue(id, name, &storedType, &bytes);
    });
    if (status != Success) {
        return status;
    }
    if (type != nullptr) {
        *type = storedType;
    }
    const auto stored = static_cast<std::uint32_t>(bytes.size());
    if (size == nullptr) {
        return Success;
    }
    const std::uint32_t capacity = *size;
    *size = stored;
    if (data == nullptr) {
        return Success;
    }
    if (stored > capacity) {
        return MoreData;
    }
    if (stored != 0) {
        std::memcpy(data, bytes.data(), stored);
    }
    return Success;
}

Status closeKey(Key key) {
    if (key == CurrentUser) {
        return Success;
    }
    State& shared = state();
    std::lock_guard guard(shared.lock);
    return shared.handles.erase(key) == 1 ? Success : InvalidHandle;
}

Status deleteKey(Key root, std::string_view path) {
    return withKey(root, [&](State& shared, Database::KeyId start) {
        return database(shared).deleteKey(start, path);
    });
}

Status enumerateSubkeys(Key key, std::vector<std::string>* names) {
    if (names == nullptr) {
        return InvalidParameter;
    }
    return withKey(key, [&](State& shared, Database::KeyId id) {
        return database(shared).enumerateSubkeys(id, names);
    });
}

std::filesystem::path databasePath() {
    State& shared = state();
    std::lock_guard guard(shared.lock);
    return defaultPath(shared);
}

void setDatabasePath(const std::filesystem::path& path) {
    State& shared = state();
    std::lock_guard guard(shared.lock);
    shared.overridePath = path;
    shared.busyUntil = {};
}

}  // namespace platform::registry
