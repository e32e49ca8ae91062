// The members that open windows: the system's sound settings and the about box.
#include <filesystem>

#include "platform/folders/GameFiles.h"
#include "platform/process/ProcessStart.h"
#include "soundcontrol/AboutBox.h"
#include "soundcontrol/ChimeboxIds.h"
#include "soundcontrol/SoundControl.h"

namespace chimebox {

// A program that cannot be started: "File not found" as the library's own run-time error.
inline constexpr platform::component::HResult FileNotFoundNumber =
    platform::component::hresult(0x800A0035);

Raised SoundControl::ShowSoundControlPanel() {
    // Our sound settings program lies beside the library in a build folder, among the programs
    // of an installed prefix; it is started on its own and not waited for. Only that absolute
    // path is run, never a name looked up on the search path.
    const std::filesystem::path program =
        platform::folders::libraryProgramFile(LibraryFolder(), SoundSettingsProgram);
    if (LibraryFolder().empty() || !platform::process::startDetached(program)) {
        return ControlError{FileNotFoundNumber, "Chimebox", "File not found"};
    }
    return std::nullopt;
}

// A host whose application object cannot hold widgets: the box would abort it.
inline constexpr platform::component::HResult NoWidgetsApplicationNumber =
    platform::component::interfaceError(1001);

Raised SoundControl::ShowAbout() {
    if (!showAboutBox(LibraryFolder())) {
        return ControlError{NoWidgetsApplicationNumber, "SoundControl",
                            "The about box needs a widgets application (QApplication) in its host"};
    }
    return std::nullopt;
}

}  // namespace chimebox
