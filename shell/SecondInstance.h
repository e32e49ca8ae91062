// The start of every instance before its window: stop answering, the command line, the hand-off.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace shell {

class InstanceHandOff;

// What the start decided before any window exists.
struct InstanceStart {
    // Another instance runs: it took the set (or keeps its own), and this one ends now, having
    // built no window, played no sound and touched no setting.
    bool ended = false;
    // For the first instance: the set the command line gave, which it shows; "" for none.
    QString setName;
};

// Shows the one message that says why a set file was not taken.
using RefusalReport = std::function<void(const QString& text)>;
RefusalReport refusalMessageBox();

// Stops answering hand-offs, takes the command line's picture-set file into the program folder
// and, when another instance runs, hands the set's name over. A set file that was not taken is
// reported once and hands nothing over, so that a running game keeps its set.
InstanceStart startInstance(InstanceHandOff& handOff, const std::vector<std::string>& arguments,
                            const RefusalReport& report = refusalMessageBox());

}  // namespace shell
