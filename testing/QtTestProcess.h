// What every Qt Test program sets up before its application: a private home and a known screen.
#pragma once

#include "testing/TemporaryHome.h"

namespace testing_support {

// Gives the process a temporary home with a program folder inside it (so that no test writes
// beside the built programs), and, unless the caller names another platform or offscreen
// options of its own, the offscreen platform with one screen of a common desktop's size (1920 x
// 1080 at 96 dpi, wider than the board's ratio), so that window sizes do not depend on the machine
// that runs the tests; sound goes to the silent driver unless the caller names one (TestDevices.h).
class QtTestProcess {
public:
    QtTestProcess();

    const TemporaryHome& home() const { return m_home; }

private:
    TemporaryHome m_home;
};

}  // namespace testing_support
