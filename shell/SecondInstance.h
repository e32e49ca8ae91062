// The start of every instance before its application: the lock, the command line, the hand-off.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "shell/InstanceHandOff.h"

namespace shell {

// What the start decided before any window exists.
struct InstanceStart {
    // Anything but Run: this instance ends now, having built no window, played no sound and
    // touched no setting.
    HandOffOutcome outcome = HandOffOutcome::Run;
    // For the first instance: the set the command line gave, which it shows; "" for none.
    QString setName;

    bool ended() const { return outcome != HandOffOutcome::Run; }
};

// Shows the one message that says why a set file was not taken.
using RefusalReport = std::function<void(const QString& text)>;
RefusalReport refusalMessageBox();

// Stops serving, takes the instance lock, takes the command line's picture-set file into the
// program folder and, when another instance runs, hands the set's name over. A set file that was
// not taken is reported once and hands nothing over, so that a running game keeps its set. Needs
// no application object, unless `report` shows a window.
InstanceStart startInstance(InstanceHandOff& handOff, const std::vector<std::string>& arguments,
                            const RefusalReport& report = refusalMessageBox());

}  // namespace shell
