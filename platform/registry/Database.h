// One SQLite connection to the registry file, with its schema and cached statements.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/Registry.h"

namespace platform::registry {

// Keys form a tree of rows (the root is id 0 and has no row); values belong to a key. Names are
// stored as written and, folded to lower case, as the lookup column. Every operation that
// changes something runs inside one immediate transaction, so several processes can write the
// same file; a locked file is waited for up to the busy timeout.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // False when the file could not be opened or is not a registry database; every call then
    // answers why: CannotOpen, Busy or BadDatabase.
    bool usable() const { return m_connection != nullptr; }
    // True when the file is only read (a read-only file or folder): every write fails.
    bool readOnly() const { return m_readOnly; }
    const std::filesystem::path& file() const { return m_file; }

    using KeyId = std::int64_t;
    static constexpr KeyId RootId = 0;

    Status createKey(KeyId start, std::string_view path, KeyId* result);
    Status openKey(KeyId start, std::string_view path, KeyId* result);
    Status setValue(KeyId key, std::string_view name, std::uint32_t type, const std::uint8_t* data,
                    std::uint32_t size);
    Status queryValue(KeyId key, std::string_view name, std::uint32_t* type,
                      std::vector<std::uint8_t>* data);
    Status deleteKey(KeyId start, std::string_view path);
    Status enumerateSubkeys(KeyId key, std::vector<std::string>* names);

private:
    class Transaction;
    class Statement;

    bool connect(const std::string& name, int flags);
    Status checkIntegrity();
    void close();
    sqlite3_stmt* statement(const char* sql);
    bool execute(const char* sql);
    Status checkKey(KeyId key);
    Status findChild(KeyId parent, const std::string& folded, std::optional<KeyId>* child);
    Status beginFailure() const;
    Status walk(KeyId start, std::string_view path, bool create, KeyId* result);

    std::filesystem::path m_file;
    sqlite3* m_connection = nullptr;
    Status m_openStatus = CannotOpen;
    bool m_readOnly = false;
    std::map<const char*, sqlite3_stmt*> m_statements;
};

// Splits a backslash-separated path into its names; nullopt when a name is empty or longer
// than 255 bytes, or when the path is more than 512 keys deep.
std::optional<std::vector<std::string_view>> splitPath(std::string_view path);
// ASCII lower case: the form in which names are compared.
std::string foldName(std::string_view name);

}  // namespace platform::registry
