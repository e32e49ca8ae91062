// Reaching the about library that lies beside the control's own library.
#include "soundcontrol/AboutBox.h"

#include <dlfcn.h>

#include <filesystem>

#include "soundcontrol/ChimeboxIds.h"

namespace chimebox {

namespace {

using ShowAboutFunction = int (*)(const char* libraryFolder);
using HostWindowCentreFunction = int (*)(int* x, int* y);

std::filesystem::path aboutLibrary(const std::string& libraryFolder) {
    return std::filesystem::path(libraryFolder) / std::string(AboutBoxLibrary);
}

// The entry point `name` of the about library; null when the library or the entry is missing.
void* entryPoint(const std::string& libraryFolder, const char* name) {
    if (libraryFolder.empty()) {
        return nullptr;
    }
    // Kept loaded: the toolkit does not survive being unloaded.
    void* handle =
        dlopen(aboutLibrary(libraryFolder).c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr) {
        return nullptr;
    }
    return dlsym(handle, name);
}

// A host whose application object cannot hold widgets: the box would abort it.
inline constexpr platform::component::HResult NoWidgetsApplicationNumber =
    platform::component::interfaceError(1001);

}  // namespace

Raised showAboutBox(const std::string& libraryFolder) {
    const auto show =
        reinterpret_cast<ShowAboutFunction>(entryPoint(libraryFolder, "chimeboxShowAbout"));
    if (show == nullptr) {
        return fileNotFound(aboutLibrary(libraryFolder).string());
    }
    if (show(libraryFolder.c_str()) != 0) {
        return ControlError{NoWidgetsApplicationNumber, "SoundControl",
                            "The about box needs a widgets application (QApplication) in its host"};
    }
    return std::nullopt;
}

std::optional<ScreenPoint> hostWindowCentre(const std::string& libraryFolder) {
    // A host without Qt's widgets has no window of theirs to find, and is spared their loading.
    void* widgets = dlopen("libQt6Widgets.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (widgets == nullptr) {
        return std::nullopt;
    }
    dlclose(widgets);
    const auto centre = reinterpret_cast<HostWindowCentreFunction>(
        entryPoint(libraryFolder, "chimeboxHostWindowCentre"));
    ScreenPoint point;
    if (centre == nullptr || centre(&point.x, &point.y) == 0) {
        return std::nullopt;
    }
    return point;
}

}  // namespace chimebox
