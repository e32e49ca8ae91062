// Small starting positions of the window tests, each made for one short game.
#pragma once

#include "game/Game.h"

namespace shell_test {

// Column 0 holds shape 1 over shape 1 at its bottom, column 1 a single shape 2: one move of
// two tiles, then column 1 closes up into column 0 and no pair is left.
inline game::StartPosition twoTileGame() {
    game::StartPosition position;
    position.level = 3;
    position.codes[game::cellIndex(0, 10)] = 1;
    position.codes[game::cellIndex(0, 9)] = 1;
    position.codes[game::cellIndex(1, 10)] = 2;
    return position;
}

// The two-tile game at level 5 with the bomb in column 2: a click on the bomb runs a blast with
// its pauses.
inline game::StartPosition bombGame() {
    game::StartPosition position = twoTileGame();
    position.level = 5;
    position.codes[game::cellIndex(2, 10)] = game::Bomb;
    return position;
}

// Three pairs (1s, 2s, 3s) at level 3 and a bomb in column 3: whichever shape the blast clears,
// two pairs are left and the game goes on.
inline game::StartPosition threePairsAndABomb() {
    game::StartPosition position;
    position.level = 3;
    for (int column = 0; column < 3; ++column) {
        position.codes[game::cellIndex(column, 10)] = column + 1;
        position.codes[game::cellIndex(column, 9)] = column + 1;
    }
    position.codes[game::cellIndex(3, 10)] = game::Bomb;
    return position;
}

// Hearts in column 0: four at the bottom, then a star; a wild at the bottom of column 1 and two
// circles beside it. The hearts with the wild make 16 points, then the circles end the game.
inline game::StartPosition fourHeartsAndAWild() {
    constexpr int Star = 5;
    constexpr int Heart = 6;
    constexpr int Circle = 1;
    game::StartPosition position;
    position.level = 3;
    for (int row = 7; row < game::Rows; ++row) position.codes[game::cellIndex(0, row)] = Heart;
    position.codes[game::cellIndex(0, 6)] = Star;
    position.codes[game::cellIndex(1, 10)] = game::Wild;
    position.codes[game::cellIndex(2, 10)] = Circle;
    position.codes[game::cellIndex(3, 10)] = Circle;
    return position;
}

}  // namespace shell_test
