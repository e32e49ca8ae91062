// The start of every instance before its window: stop answering, the command line, the hand-off.
#pragma once

#include <QStringList>

namespace shell {

class InstanceHandOff;

// Stops answering hand-offs, takes the command line's picture-set file into the program folder
// and, when another instance runs, hands the set's name over. True when this instance is the
// second one and ends now: it has then built no window, played no sound and touched no setting.
bool handedToRunningInstance(InstanceHandOff& handOff, const QStringList& arguments);

}  // namespace shell
