// A game freshly dealt at one level over a recording window, its deal following a seed.
#pragma once

#include "RecordingWindow.h"
#include "game/Game.h"

namespace game::testing {

// The same level and seed always give the same board, so a failure can be replayed from the
// seed the test prints.
struct DealtGame {
    DealtGame(int level, unsigned seed) : window(seed), game(window) {
        game.setLevel(level);
        game.deal();
    }

    RecordingWindow window;
    Game game;
};

}  // namespace game::testing
