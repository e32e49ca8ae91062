// Creating registered objects from their libraries.
#include "platform/component/ObjectFactory.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

#include "platform/component/ComPtr.h"
#include "platform/component/Interfaces.h"
#include "platform/component/Registration.h"

namespace platform::component {

namespace {

// The libraries loaded so far, by path; never unloaded (see the header).
void* loadLibrary(const std::filesystem::path& library) {
    // The lock is held across dlopen, so a caller asking for a library that another thread is
    // loading waits and then finds the handle in the map. Loads of different libraries also run
    // one after another. The mutex is not recursive: code that dlopen runs while loading must not
    // come back here on the same thread.
    static std::mutex lock;
    static std::map<std::filesystem::path, void*> loaded;
    std::lock_guard guard(lock);
    if (const auto found = loaded.find(library); found != loaded.end()) {
        return found->second;
    }
    // RTLD_NOW resolves the library's functions here, so an unresolved symbol fails the load and
    // not a later call. RTLD_LOCAL keeps its symbols out of the lookup for libraries loaded later,
    // which matters because component libraries export the same entry point names.
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    // A failed load is not remembered, so the next call for the path tries again.
    if (handle != nullptr) {
        loaded.emplace(library, handle);
    }
    return handle;
}

HResult callEntryPoint(const std::filesystem::path& library, const char* name) {
    if (!library.is_absolute()) {
        return ModuleNotFound;
    }
    void* handle = loadLibrary(library);
    if (handle == nullptr) {
        return ModuleNotFound;
    }
    // Both entry points this is used for take no arguments and return an HResult, so one function
    // type serves for either name.
    const auto entry = reinterpret_cast<DllRegisterServerFunction>(dlsym(handle, name));
    if (entry == nullptr) {
        return ProcedureNotFound;
    }
    return entry();
}

}  // namespace

void preloadLibrary(const std::filesystem::path& library) {
    if (library.is_absolute()) {
        loadLibrary(library);
    }
}

HResult registerLibrary(const std::filesystem::path& library) {
    return callEntryPoint(library, "DllRegisterServer");
}

HResult unregisterLibrary(const std::filesystem::path& library) {
    return callEntryPoint(library, "DllUnregisterServer");
}

HResult registerUnlessNamed(std::string_view progId, const std::filesystem::path& library) {
    std::error_code error;
    // Checked before the registration is read, so a missing file gives ModuleNotFound even when
    // the ProgID is registered.
    if (!library.is_absolute() || !std::filesystem::is_regular_file(library, error)) {
        return ModuleNotFound;
    }
    if (const auto classId = classIdFromProgId(progId)) {
        const auto registered = serverLibrary(*classId);
        // This compares the files themselves, so a symbolic link to the library counts as the same
        // one. With an error argument a vanished file gives false and no exception, and the code
        // goes on to register.
        if (registered && registered->is_absolute() &&
            std::filesystem::equivalent(*registered, library, error)) {
            return S_Ok;
        }
    }
    return registerLibrary(library);
}

HResult createFromLibrary(const std::filesystem::path& library, const Guid& classId,
                          const Guid& iid, void** object) {
    if (object == nullptr) {
        return E_Pointer;
    }
    *object = nullptr;
    // Only an absolute path: a bare name would make the loader search for some other library.
    if (!library.is_absolute()) {
        return ModuleNotFound;
    }
    void* handle = loadLibrary(library);
    if (handle == nullptr) {
        return ModuleNotFound;
    }
    const auto getClassObject =
        reinterpret_cast<DllGetClassObjectFunction>(dlsym(handle, "DllGetClassObject"));
    if (getClassObject == nullptr) {
        return ProcedureNotFound;
    }
    ComPtr<IClassFactory> factory;
    const HResult got = getClassObject(&classId, &IID_IClassFactory, factory.receive());
    if (failed(got)) {
        return got;
    }
    // A library may report success and still leave the pointer null; the call below needs a
    // factory.
    if (!factory) {
        return E_Unexpected;
    }
    return factory->createInstance(nullptr, iid, object);
}

HResult createInstance(const Guid& classId, const Guid& iid, void** object) {
    if (object == nullptr) {
        return E_Pointer;
    }
    *object = nullptr;
    const auto library = serverLibrary(classId);
    if (!library) {
        return RegDb_E_ClassNotRegistered;
    }
    // A registered path that is not absolute is refused in there, as ModuleNotFound.
    return createFromLibrary(*library, classId, iid, object);
}

HResult createInstance(std::string_view progId, const Guid& iid, void** object) {
    if (object == nullptr) {
        return E_Pointer;
    }
    *object = nullptr;
    const auto classId = classIdFromProgId(progId);
    if (!classId) {
        return Co_E_ClassString;
    }
    // A ProgID whose class has no library entry therefore ends in RegDb_E_ClassNotRegistered, not
    // Co_E_ClassString.
    return createInstance(*classId, iid, object);
}

}  // namespace platform::component
