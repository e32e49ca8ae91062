// The system's font configuration: its files and the caches of the fonts they name.
#pragma once

namespace platform::fonts {

// Reads the font configuration of the process once, as the toolkit's first text would. Safe on
// any thread: a start reads it beside other work, and the toolkit finds it read (or, should it
// come first, reads it itself and this call finds it so). False where the configuration cannot
// be read, which the toolkit then meets and handles on its own.
bool loadFontConfiguration();

}  // namespace platform::fonts
