// Handing the command line's set to a running instance before any window is built.
#include "shell/SecondInstance.h"

#include "platform/folders/Folders.h"
#include "shell/CommandLine.h"
#include "shell/InstanceHandOff.h"

namespace shell {

bool handedToRunningInstance(InstanceHandOff& handOff, const QStringList& arguments) {
    handOff.stopAnswering();
    const QString setName =
        pictureSetFromCommandLine(arguments, platform::folders::programFolder());
    return handOff.handToRunningInstance(setName.toStdString());
}

}  // namespace shell
