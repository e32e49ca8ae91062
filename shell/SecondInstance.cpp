// Handing the command line's set to a running instance before any window is built.
#include "shell/SecondInstance.h"

#include <QMessageBox>

#include "game/Identity.h"
#include "platform/folders/Folders.h"
#include "shell/CommandLine.h"
#include "shell/InstanceHandOff.h"

namespace shell {

RefusalReport refusalMessageBox() {
    return [](const QString& text) {
        QString shown = text;
        QMessageBox::warning(
            nullptr,
            QString::fromUtf8(game::AppTitle.data(), static_cast<qsizetype>(game::AppTitle.size())),
            shown.replace(QLatin1Char('\r'), QLatin1Char('\n')));
    };
}

InstanceStart startInstance(InstanceHandOff& handOff, const std::vector<std::string>& arguments,
                            const RefusalReport& report) {
    handOff.stopAnswering();
    const CommandLineSet given =
        pictureSetFromCommandLine(arguments, platform::folders::programFolder());
    if (!given.refusal.isEmpty()) {
        if (report) {
            report(given.refusal);
        }
        return {handOff.anotherInstanceRuns(), QString()};
    }
    if (handOff.handToRunningInstance(given.name.toStdString())) {
        return {true, QString()};
    }
    return {false, given.name};
}

}  // namespace shell
