// The start of every instance before its application: the lock, the command line, the hand-off.
#pragma once

#include <QStringList>

#include "shell/InstanceHandOff.h"

namespace shell {

// Stops serving, takes the instance lock, takes the command line's picture-set file into the
// program folder and, when another instance runs, hands the set's name over. Anything but Run
// means that this instance ends now: it has then built no window, played no sound and touched no
// setting. Needs no application object.
HandOffOutcome handOverOrRun(InstanceHandOff& handOff, const QStringList& arguments);

}  // namespace shell
