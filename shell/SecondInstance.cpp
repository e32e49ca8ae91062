// Handing the command line's set to a running instance before any window is built.
#include "shell/SecondInstance.h"

#include <QMessageBox>

#include "game/Identity.h"
#include "platform/folders/Folders.h"
#include "shell/CommandLine.h"

namespace shell {

// Only builds the callable: no window opens until startInstance calls it with a refusal text.
RefusalReport refusalMessageBox() {
    return [](const QString& text) {
        // The text arrives const and replace() edits in place, so the line breaks are changed in a
        // copy.
        QString shown = text;
        QMessageBox::warning(
            nullptr,
            QString::fromUtf8(game::AppTitle.data(), static_cast<qsizetype>(game::AppTitle.size())),
            shown.replace(QLatin1Char('\r'), QLatin1Char('\n')));
    };
}

InstanceStart startInstance(InstanceHandOff& handOff, const std::vector<std::string>& arguments,
                            const RefusalReport& report) {
    handOff.stopServing();
    handOff.takeInstanceLock();
    const CommandLineSet given =
        pictureSetFromCommandLine(arguments, platform::folders::programFolder());
    if (!given.refusal.isEmpty()) {
        if (report) {
            report(given.refusal);
        }
        // The set's name is dropped on both paths: with another instance running this one ends,
        // otherwise the game starts with no set from the command line.
        return {handOff.anotherInstanceRuns() ? HandOffOutcome::KeptByOther : HandOffOutcome::Run,
                QString()};
    }
    const HandOffOutcome outcome = handOff.handToRunningInstance(given.name.toStdString());
    // The name is returned only for Run, when this instance must show the set itself.
    return {outcome, outcome == HandOffOutcome::Run ? given.name : QString()};
}

}  // namespace shell
