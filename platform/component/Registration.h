// Per-user registration of an in-process server: ProgID, class, type library and interfaces.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component/Guid.h"
#include "platform/component/HResult.h"

namespace platform::component {

struct InterfaceDescription {
    Guid iid;
    std::string name;
};

struct ServerDescription {
    Guid classId;
    std::string className;
    std::string progId;
    bool isControl = false;
    std::filesystem::path library;  // absolute path of the shared library
    Guid typeLibrary;
    std::string typeLibraryName;
    std::string typeLibraryVersion;  // "major.minor"
    unsigned typeLibraryLocale = 0;
    std::string typeLibraryHelp;
    std::vector<InterfaceDescription> interfaces;
};

// Writes the entries below HKEY_CURRENT_USER\Software\Classes: the ProgID and its CLSID, the
// class with its library, ProgID, type library and version, the type library and the
// interfaces. SelfReg_E_Class when an entry cannot be written or the description is unusable.
HResult registerServer(const ServerDescription& server);
// Removes exactly those entries; entries that are already gone are no error.
HResult unregisterServer(const ServerDescription& server);

// A ProgID names one key: not empty, at most 39 characters, no backslash.
bool isValidProgId(std::string_view progId);

// Lookups of a registered class: nullopt when the entries are missing or unusable.
std::optional<Guid> classIdFromProgId(std::string_view progId);
std::optional<std::filesystem::path> serverLibrary(const Guid& classId);

}  // namespace platform::component
