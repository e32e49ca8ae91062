// Showing the about box from the library that lies beside the control's own library.
#include "soundcontrol/AboutBox.h"

#include <dlfcn.h>

#include <filesystem>

#include "soundcontrol/ChimeboxIds.h"

namespace chimebox {

namespace {

using ShowAboutFunction = int (*)(const char* libraryFolder);

ShowAboutFunction loadShowAbout(const std::string& libraryFolder) {
    if (libraryFolder.empty()) {
        return nullptr;
    }
    const std::filesystem::path library =
        std::filesystem::path(libraryFolder) / std::string(AboutBoxLibrary);
    // Kept loaded: the toolkit does not survive being unloaded.
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<ShowAboutFunction>(dlsym(handle, "chimeboxShowAbout"));
}

}  // namespace

bool showAboutBox(const std::string& libraryFolder) {
    if (const ShowAboutFunction show = loadShowAbout(libraryFolder)) {
        return show(libraryFolder.c_str()) == 0;
    }
    return true;
}

}  // namespace chimebox
