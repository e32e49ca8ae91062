// The hand-off between instances: a second start passes its picture set to the running game.
#pragma once

#include <functional>
#include <string>

namespace shell {

// What becomes of a start once it has tried to hand its set over.
enum class HandOffOutcome {
    Run,           // no other game runs: this one holds the instance lock and plays
    HandedOver,    // the running game took the set name: this instance ends now
    KeptByOther,   // another game runs and keeps its set (this start's set file was refused)
    NotAnswered,   // another game holds the lock but took nothing (it is loading or ending)
    LockUnusable,  // the instance lock cannot be taken: whether another game runs is unknown
};

// Start-up stops serving and takes the instance lock before it reads the command line, and
// serves again once the settings are restored; a second instance hands its set name over and
// ends. Shut-down leaves before its last sound, so that a start meanwhile becomes the running
// game. NoHandOff is the stand-in where there is no channel: every start is the first instance.
class InstanceHandOff {
public:
    using Receiver = std::function<void(const std::string& setName)>;
    virtual ~InstanceHandOff() = default;

    virtual void stopServing() = 0;
    virtual void takeInstanceLock() = 0;
    virtual HandOffOutcome handToRunningInstance(const std::string& setName) = 0;
    // True when another instance runs or loads, without handing anything over.
    virtual bool anotherInstanceRuns() = 0;
    // From now on every set name that another instance hands over goes to `receiver`, from the
    // event loop; only texts that can be set names get there, and each is answered as taken.
    virtual void answer(Receiver receiver) = 0;
    // Stops serving and gives the instance lock up: the game is ending.
    virtual void leave() = 0;
};

class NoHandOff final : public InstanceHandOff {
public:
    void stopServing() override {}
    void takeInstanceLock() override {}
    HandOffOutcome handToRunningInstance(const std::string&) override {
        return HandOffOutcome::Run;
    }
    bool anotherInstanceRuns() override { return false; }
    void answer(Receiver) override {}
    void leave() override {}
};

}  // namespace shell
