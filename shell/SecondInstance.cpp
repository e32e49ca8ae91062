// Handing the command line's set to a running instance before any window is built.
#include "shell/SecondInstance.h"

#include "platform/folders/Folders.h"
#include "shell/CommandLine.h"

namespace shell {

HandOffOutcome handOverOrRun(InstanceHandOff& handOff, const QStringList& arguments) {
    handOff.stopServing();
    handOff.takeInstanceLock();
    const QString setName =
        pictureSetFromCommandLine(arguments, platform::folders::programFolder());
    return handOff.handToRunningInstance(setName.toStdString());
}

}  // namespace shell
