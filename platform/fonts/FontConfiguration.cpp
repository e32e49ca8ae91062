/*
 * Loads fontconfig's default configuration through FcInit, which does nothing once loaded.
 */
#include "platform/fonts/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

namespace platform::fonts {

bool loadFontConfiguration() { return FcInit() == FcTrue; }

}  // namespace platform::fonts
