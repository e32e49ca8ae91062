// The library's entry points: registration, the class factory and the unload check.
#include <dlfcn.h>

#include <filesystem>

#include "platform/component/Registration.h"
#include "platform/component/ServerSupport.h"
#include "soundcontrol/ChimeboxIds.h"
#include "soundcontrol/SoundControlObject.h"

namespace {

using namespace platform::component;

// The absolute path of this library file, as the registration records it.
std::filesystem::path libraryPath() {
    Dl_info info{};
    // The address of a function in this library makes dladdr name the file it was loaded from, not
    // the host's program. A failed lookup gives an empty path.
    if (dladdr(reinterpret_cast<const void*>(&libraryPath), &info) == 0 ||
        info.dli_fname == nullptr) {
        return {};
    }
    std::error_code ignored;
    // With an error code passed in, canonical answers an empty path instead of throwing, and
    // DllRegisterServer takes that as a failure.
    return std::filesystem::canonical(info.dli_fname, ignored);
}

// Registering and unregistering both start from this one description, so that the ids and names to
// remove are the ones that were recorded.
ServerDescription description() {
    ServerDescription server;
    server.classId = chimebox::SoundControlClassId;
    server.className = "SoundControl";
    server.progId = std::string(chimebox::ProgId);
    server.isControl = true;
    server.library = libraryPath();
    server.typeLibrary = chimebox::TypeLibraryId;
    server.typeLibraryName = std::string(chimebox::TypeLibraryName);
    server.typeLibraryVersion = std::string(chimebox::TypeLibraryVersion);
    server.typeLibraryLocale = chimebox::TypeLibraryLocale;
    server.typeLibraryHelp = std::string(chimebox::TypeLibraryHelp);
    server.interfaces = {{chimebox::SoundControlInterfaceId, "_SoundControl"},
                         {chimebox::SoundControlEventsId, "__SoundControl"}};
    return server;
}

// Built at the first request and shared by all later ones.
ClassFactory<chimebox::SoundControlObject>& factory() {
    static ClassFactory<chimebox::SoundControlObject> soundControlFactory;
    return soundControlFactory;
}

}  // namespace

#define CHIMEBOX_EXPORT extern "C" __attribute__((visibility("default")))

CHIMEBOX_EXPORT HResult DllRegisterServer() {
    const ServerDescription server = description();
    // Without a path there is no file to record for the class, so nothing is registered.
    if (server.library.empty()) {
        return SelfReg_E_Class;
    }
    return registerServer(server);
}

CHIMEBOX_EXPORT HResult DllUnregisterServer() { return unregisterServer(description()); }

CHIMEBOX_EXPORT HResult DllGetClassObject(const Guid* classId, const Guid* iid, void** object) {
    if (classId == nullptr || iid == nullptr || object == nullptr) {
        return E_Pointer;
    }
    *object = nullptr;
    // The caller's pointer is already null here, so a refused class id leaves no stale pointer
    // behind.
    if (*classId != chimebox::SoundControlClassId) {
        return Class_E_ClassNotAvailable;
    }
    return factory().queryInterface(*iid, object);
}

// Each SoundControlObject reports its construction and destruction to ServerLock; S_False asks the
// host to keep the library loaded.
CHIMEBOX_EXPORT HResult DllCanUnloadNow() { return ServerLock::canUnload() ? S_Ok : S_False; }
