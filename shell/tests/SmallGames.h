// Small starting positions of the window tests, each made for one short game.
#pragma once

#include "game/Game.h"

namespace shell_test {

// Column 0 holds shape 1 over shape 1 at its bottom, column 1 a single shape 2: one move of
// two tiles, then column 1 closes up into column 0 and no pair is left.
inline game::Position twoTileGame() {
    game::Position position;
    position.level = 3;
    position.codes[game::cellIndex(0, 10)] = 1;
    position.codes[game::cellIndex(0, 9)] = 1;
    position.codes[game::cellIndex(1, 10)] = 2;
    return position;
}

// The two-tile game at level 5 with the bomb in column 2: a click on the bomb runs a blast with
// its pauses.
inline game::Position bombGame() {
    game::Position position = twoTileGame();
    position.level = 5;
    position.codes[game::cellIndex(2, 10)] = game::Bomb;
    return position;
}

}  // namespace shell_test
