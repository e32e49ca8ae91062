// Prepares a Qt Test program's process: its temporary home, program folder and offscreen screen.
#include "testing/QtTestProcess.h"

#include <QByteArray>
#include <QtGlobal>
#include <filesystem>
#include <fstream>

#include "platform/folders/Folders.h"
#include "testing/TestDevices.h"

namespace testing_support {

namespace {

// Readies the process environment through m_home, a program folder and a generated screen
// description, all of which must be in place before Qt starts. Qt picks its platform while the
// application object is constructed, so a QtTestProcess has to come first.
constexpr const char* TestScreen = R"({"screens": [{"name": "test", "x": 0, "y": 0,
  "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}
)";

}  // namespace

QtTestProcess::QtTestProcess() {
    const std::filesystem::path program = m_home.root() / "program";
    std::filesystem::create_directories(program);
    platform::folders::setProgramFolder(program);
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        const std::filesystem::path screen = m_home.root() / "offscreen-1920x1080.json";
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // its path is published.
        std::ofstream(screen) << TestScreen;
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" + QByteArray::fromStdString(screen.string()));
    }
    // A platform set above is no longer empty and is kept.
    chooseTestDevices();
}

}  // namespace testing_support
