// One game of zelvo-text's rules over its text window, as the fuzzers of its inputs drive it.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>

#include "fuzz/ScratchFolder.h"
#include "game/Game.h"
#include "platform/settings/SettingsStore.h"
#include "terminal/Commands.h"
#include "terminal/TextWindow.h"

namespace fuzzing {

// A fresh settings file for every run, so that one input never depends on the one before.
inline std::filesystem::path freshSettingsFile() {
    const std::filesystem::path file = scratchFolder() / "Zelvo.conf";
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return file;
}

struct TextGame {
    platform::settings::SettingsStore settings{
        platform::settings::SettingsStore::inFile(freshSettingsFile(), "Zelvo")};
    std::ostringstream out;
    terminal::TextWindow window{settings, out, 1};
    game::Game game{window};
    terminal::CommandRunner commands{game, window, out};
};

}  // namespace fuzzing
