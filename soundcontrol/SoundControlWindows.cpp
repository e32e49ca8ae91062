// The members that open windows: the system's sound settings and the about box.
#include <QProcess>
#include <QString>
#include <filesystem>

#include "soundcontrol/ChimeboxIds.h"
#include "soundcontrol/SoundControl.h"
#include "soundcontrol/Splash.h"

namespace chimebox {

// A program that cannot be started: "File not found" as the library's own run-time error.
inline constexpr component::HResult FileNotFoundNumber = component::hresult(0x800A0035);

Raised SoundControl::ShowSoundControlPanel() {
    // Our sound settings program lies beside the library; it is started on its own and not
    // waited for. Only that absolute path is run, never a name looked up on the search path.
    const std::filesystem::path program =
        std::filesystem::path(LibraryFolder()) / std::string(SoundSettingsProgram);
    if (LibraryFolder().empty() ||
        !QProcess::startDetached(QString::fromStdString(program.string()), {})) {
        return ControlError{FileNotFoundNumber, "Chimebox", "File not found"};
    }
    return std::nullopt;
}

void SoundControl::ShowAbout() { Splash::Display(); }

}  // namespace chimebox
