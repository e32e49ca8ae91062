// The members that open windows: the system's sound settings and the about box.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/folders/GameFiles.h"
#include "platform/process/ProcessStart.h"
#include "soundcontrol/AboutBox.h"
#include "soundcontrol/ChimeboxIds.h"
#include "soundcontrol/SoundControl.h"

namespace chimebox {

Raised SoundControl::ShowSoundControlPanel() {
    // Our sound settings program lies beside the library in a build folder, among the programs
    // of an installed prefix; it is started on its own and not waited for, centred on the
    // host's window when there is one. Only that absolute path is run, never a name looked up
    // on the search path.
    const std::filesystem::path program =
        platform::folders::libraryProgramFile(LibraryFolder(), SoundSettingsProgram);
    std::vector<std::string> arguments;
    if (const auto centre = hostWindowCentre(LibraryFolder())) {
        arguments = {"--centre", std::to_string(centre->x), std::to_string(centre->y)};
    }
    if (LibraryFolder().empty() || !platform::process::startDetached(program, arguments)) {
        return fileNotFound(program.string());
    }
    return std::nullopt;
}

Raised SoundControl::ShowAbout() { return showAboutBox(LibraryFolder()); }

}  // namespace chimebox
