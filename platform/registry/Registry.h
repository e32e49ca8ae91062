// The per-user registry: the six key and value operations, their status codes and value types.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform::registry {

// A key handle as the callers see it: a root key constant or a handle returned by createKey or
// openKey. Only the current user's tree exists here.
using Key = std::uint32_t;
inline constexpr Key CurrentUser = 0x80000001u;  // HKEY_CURRENT_USER

// Status codes (0 = success), numbered as the callers of these operations expect them.
using Status = std::int32_t;
inline constexpr Status Success = 0;
inline constexpr Status FileNotFound = 2;
inline constexpr Status AccessDenied = 5;
inline constexpr Status InvalidHandle = 6;
inline constexpr Status InvalidParameter = 87;
inline constexpr Status Busy = 170;  // another process holds the store locked
inline constexpr Status MoreData = 234;
inline constexpr Status NoMoreItems = 259;
inline constexpr Status BadDatabase = 1009;  // the store is damaged: never written, left as it is
inline constexpr Status CannotOpen = 1011;   // the store's file or folder cannot be opened
inline constexpr Status CannotWrite = 1013;
inline constexpr Status KeyDeleted = 1018;

// Value types; the bytes of a value are kept exactly as written, whatever its type.
inline constexpr std::uint32_t TypeNone = 0;
inline constexpr std::uint32_t TypeString = 1;        // REG_SZ
inline constexpr std::uint32_t TypeExpandString = 2;  // REG_EXPAND_SZ
inline constexpr std::uint32_t TypeBinary = 3;        // REG_BINARY
inline constexpr std::uint32_t TypeDword = 4;         // REG_DWORD

// A store that another process holds locked answers Busy after a short wait; for two seconds
// after that every call answers Busy at once, so that a caller making many calls (the game at
// start-up, a sound looking up its file) is never held up for long.

// Key paths are names separated by backslashes below the root; names compare without regard to
// ASCII case and are kept as first written. An empty name inside a path, a name longer than
// 255 bytes and a path more than 512 keys deep are refused.

// Creates the key (and every missing key on its path) or opens it when it exists.
Status createKey(Key root, std::string_view path, Key* result);
// Opens an existing key; options and access are accepted for the callers' sake and not checked.
Status openKey(Key root, std::string_view path, std::uint32_t options, std::uint32_t access,
               Key* result);
// Sets a named value ("" = the key's unnamed value) to size bytes of data with the given type.
Status setValue(Key key, std::string_view name, std::uint32_t type, const void* data,
                std::uint32_t size);
// Reads a value. type, data and size may each be null. On entry *size is the capacity of data;
// on return it is the stored size. A value larger than the capacity gives MoreData.
Status queryValue(Key key, std::string_view name, std::uint32_t* type, void* data,
                  std::uint32_t* size);
Status closeKey(Key key);
// Deletes a key that has no subkeys, with its values; a key with subkeys is refused.
Status deleteKey(Key root, std::string_view path);

// Names of the direct subkeys of an open key, sorted without regard to case (the sound settings
// program lists the scheme with it).
Status enumerateSubkeys(Key key, std::vector<std::string>* names);

// The database file: $ZELVO_REGISTRY_FILE when set, else the XDG config folder (or ~/.config)
// + "/Vantreo Software/registry.sqlite". setDatabasePath overrides both for this process;
// an empty path returns to the default.
std::filesystem::path databasePath();
void setDatabasePath(const std::filesystem::path& path);

}  // namespace platform::registry
