// Writing, removing and reading the per-user registration of in-process servers.
#include "platform/component/Registration.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "platform/registry/KeyHandle.h"
#include "platform/registry/Registry.h"

namespace platform::component {

namespace {

// Stores a server's registration as string values below the current user's classes key and reads
// it back for lookups. registerServer builds the key paths from a ServerDescription and
// unregisterServer builds them again to delete them, so a key added to the first must be covered
// by the second. A lookup takes two steps: classIdFromProgId turns a ProgID into a class, and
// serverLibrary turns the class into a path.
const std::string Classes = "Software\\Classes\\";
constexpr std::uint32_t ValueBufferSize = 4096;

bool setString(const std::string& path, std::string_view name, const std::string& text) {
    const platform::registry::KeyHandle key =
        platform::registry::KeyHandle::create(platform::registry::CurrentUser, path);
    if (!key.isOpen()) {
        return false;
    }
    // The size counts the terminating zero: a class identifier of 38 characters is stored as 39
    // bytes. getString takes the zero off again.
    return platform::registry::setValue(
               key.get(), name, platform::registry::TypeString, text.c_str(),
               static_cast<std::uint32_t>(text.size() + 1)) == platform::registry::Success;
}

// For a key whose presence alone carries the meaning, such as the Control key of a class.
bool createKey(const std::string& path) {
    return platform::registry::KeyHandle::create(platform::registry::CurrentUser, path).isOpen();
}

std::optional<std::string> getString(const std::string& path, std::string_view name) {
    const platform::registry::KeyHandle key =
        platform::registry::KeyHandle::open(platform::registry::CurrentUser, path);
    if (!key.isOpen()) {
        return std::nullopt;
    }
    std::array<char, ValueBufferSize> buffer{};
    // Goes in as the capacity of the buffer and comes back as the number of bytes read.
    std::uint32_t size = ValueBufferSize;
    std::uint32_t type = 0;
    if (platform::registry::queryValue(key.get(), name, &type, buffer.data(), &size) !=
            platform::registry::Success ||
        type != platform::registry::TypeString) {
        return std::nullopt;
    }
    std::string text(buffer.data(), size);
    // Text stored with or without a terminating zero reads the same. A zero left on the end would
    // become part of the identifier or path.
    while (!text.empty() && text.back() == 0) {
        text.pop_back();
    }
    return text;
}

std::string classKey(const Guid& classId) { return Classes + "CLSID\\" + toString(classId); }

void deleteTree(const std::string& path) {
    platform::registry::deleteTree(platform::registry::CurrentUser, path);
}

}  // namespace

// The name is appended to a key path as it stands, so a backslash would lead to a key further
// down.
bool isValidProgId(std::string_view progId) {
    return !progId.empty() && progId.size() <= 39 && progId.find('\\') == std::string_view::npos &&
           progId.find('\0') == std::string_view::npos;
}

HResult registerServer(const ServerDescription& server) {
    if (!isValidProgId(server.progId) || !server.library.is_absolute()) {
        return SelfReg_E_Class;
    }
    const std::string clsid = toString(server.classId);
    const std::string libid = toString(server.typeLibrary);
    const std::string library = server.library.string();
    const std::string cls = classKey(server.classId);
    const std::string typelib = Classes + "TypeLib\\" + libid + "\\" + server.typeLibraryVersion;
    // The locale's key is its number in hexadecimal: 409 for 1033.
    char localeKey[16];
    std::snprintf(localeKey, sizeof localeKey, "%x", server.typeLibraryLocale);

    // The chain stops at the first entry that fails and leaves the earlier ones in place.
    // unregisterServer can clear such a partial registration, since it does not mind missing
    // entries.
    bool written =
        setString(Classes + server.progId, "", server.className) &&
        setString(Classes + server.progId + "\\CLSID", "", clsid) &&
        setString(cls, "", server.className) && setString(cls + "\\InprocServer32", "", library) &&
        setString(cls + "\\InprocServer32", "ThreadingModel", "Apartment") &&
        setString(cls + "\\ProgID", "", server.progId) && setString(cls + "\\TypeLib", "", libid) &&
        setString(cls + "\\Version", "", server.typeLibraryVersion) &&
        (!server.isControl || createKey(cls + "\\Control")) &&
        setString(typelib, "", server.typeLibraryHelp) &&
        setString(typelib + "\\" + localeKey + "\\linux64", "", library) &&
        setString(typelib + "\\FLAGS", "", "0") &&
        setString(typelib + "\\HELPDIR", "", server.library.parent_path().string());
    for (const InterfaceDescription& interface : server.interfaces) {
        const std::string key = Classes + "Interface\\" + toString(interface.iid);
        // Once an entry has failed, the remaining rounds write nothing, because written is tested
        // first.
        written = written && setString(key, "", interface.name) &&
                  setString(key + "\\TypeLib", "", libid) &&
                  setString(key + "\\TypeLib", "Version", server.typeLibraryVersion);
    }
    return written ? S_Ok : SelfReg_E_Class;
}

HResult unregisterServer(const ServerDescription& server) {
    // Without this check an empty ProgID would make the path that of the classes key itself, and
    // the whole tree would be deleted.
    if (isValidProgId(server.progId)) {
        deleteTree(Classes + server.progId);
    }
    deleteTree(classKey(server.classId));
    const std::string typelib = Classes + "TypeLib\\" + toString(server.typeLibrary);
    deleteTree(typelib + "\\" + server.typeLibraryVersion);
    // The type library's own key goes once no other version is registered under it.
    platform::registry::deleteKey(platform::registry::CurrentUser, typelib);
    for (const InterfaceDescription& interface : server.interfaces) {
        deleteTree(Classes + "Interface\\" + toString(interface.iid));
    }
    // The results of the deletions are not looked at, so this is the answer in every case.
    return S_Ok;
}

std::optional<Guid> classIdFromProgId(std::string_view progId) {
    if (!isValidProgId(progId)) {
        return std::nullopt;
    }
    const auto text = getString(Classes + std::string(progId) + "\\CLSID", "");
    // A missing entry and text that is no identifier look alike to the caller: both give nullopt.
    return text ? parseGuid(*text) : std::nullopt;
}

std::optional<std::filesystem::path> serverLibrary(const Guid& classId) {
    const auto text = getString(classKey(classId) + "\\InprocServer32", "");
    // An empty entry counts as no registration. Whether the path is absolute is left for the
    // callers to check.
    if (!text || text->empty()) {
        return std::nullopt;
    }
    return std::filesystem::path(*text);
}

}  // namespace platform::component
