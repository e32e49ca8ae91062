// The hand-off between instances: a second start passes its picture set to the running game.
#pragma once

#include <functional>
#include <string>

namespace shell {

// Start-up stops answering before it reads the command line and answers again once the settings
// are restored; a second instance hands its set name over and ends. NoHandOff is the stand-in
// while the program has no channel: every start is the first instance.
class InstanceHandOff {
public:
    using Receiver = std::function<void(const std::string& setName)>;
    virtual ~InstanceHandOff() = default;

    virtual void stopAnswering() = 0;
    // True when another instance runs: it took `setName`, or it is still loading and takes
    // nothing. This instance then ends at once.
    virtual bool handToRunningInstance(const std::string& setName) = 0;
    // True when another instance runs or loads, without handing anything over.
    virtual bool anotherInstanceRuns() = 0;
    // From now on every set name that another instance hands over goes to `receiver`; only
    // texts that can be set names get there.
    virtual void answer(Receiver receiver) = 0;
};

class NoHandOff final : public InstanceHandOff {
public:
    void stopAnswering() override {}
    bool handToRunningInstance(const std::string&) override { return false; }
    bool anotherInstanceRuns() override { return false; }
    void answer(Receiver) override {}
};

}  // namespace shell
