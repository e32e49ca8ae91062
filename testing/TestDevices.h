// The devices a test program uses unless its caller names others: offscreen windows, silent sound.
#pragma once

namespace testing_support {

// Chooses Qt's offscreen platform and SDL's dummy audio driver where the environment names no
// platform or driver, so that a test program run on its own (or by plain ctest) needs no display
// and plays nothing aloud, as under scripts/with-test-home. Child processes inherit the choice.
void chooseTestDevices();

}  // namespace testing_support
