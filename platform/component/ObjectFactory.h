// Creating a registered object: ProgID to class, class to library, library to class factory.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/component/Guid.h"
#include "platform/component/HResult.h"

namespace platform::component {

// Loads the class's library (the absolute path its registration names), asks its
// DllGetClassObject for the class factory and creates one object with the interface iid.
// A library, once loaded, stays loaded until the process ends: sounds and windows that an
// object started may outlive the object.
HResult createInstance(const Guid& classId, const Guid& iid, void** object);
// The same by ProgID: Co_E_ClassString when the ProgID is not registered.
HResult createInstance(std::string_view progId, const Guid& iid, void** object);
// The same from the library at the absolute path, whatever the registry names: a host that
// ships its own copy of a library uses that one.
HResult createFromLibrary(const std::filesystem::path& library, const Guid& classId,
                          const Guid& iid, void** object);

// Loads the library at the absolute path as creating an object from it would, and nothing
// more: a host that will create an object from it can load it on another thread while it does
// other work, and the creation finds it loaded (or waits for the load in progress). A path that
// is not absolute, or a library that does not load, is left for the creation to report.
void preloadLibrary(const std::filesystem::path& library);

// Registers or unregisters an in-process server by calling the DllRegisterServer or
// DllUnregisterServer of the library at the absolute path (which stays loaded).
HResult registerLibrary(const std::filesystem::path& library);
HResult unregisterLibrary(const std::filesystem::path& library);

// Registers `library` for the ProgID unless the registration already names that same file (by
// whatever path). A registration of another library, of a damaged file or of one that is gone is
// replaced; the library it names is never loaded. ModuleNotFound when `library` itself does not
// exist.
HResult registerUnlessNamed(std::string_view progId, const std::filesystem::path& library);

}  // namespace platform::component
