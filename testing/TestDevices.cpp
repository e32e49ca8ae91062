// Chooses the offscreen platform and the silent audio driver of a test program.
#include "testing/TestDevices.h"

#include <cstdlib>

namespace testing_support {

namespace {

void setUnlessNamed(const char* variable, const char* value) {
    const char* named = std::getenv(variable);
    if (named == nullptr || *named == '\0') {
        setenv(variable, value, 1);
    }
}

}  // namespace

void chooseTestDevices() {
    setUnlessNamed("QT_QPA_PLATFORM", "offscreen");
    setUnlessNamed("SDL_AUDIODRIVER", "dummy");
}

}  // namespace testing_support
