// The position of a game as one value: everything a move changes and taking back restores.
#pragma once

#include <array>
#include <cstddef>

#include "game/Board.h"

namespace game {

// A copy of this value is a complete position: undo keeps copies and restores by assignment,
// and the move function takes one and gives back the next.
struct Position {
    Codes codes{};
    std::array<bool, CellCount> marks{};
    Reserves reserves{};
    int shapesRemaining = 0;
    int totalScore = 0;
    int playPoints = 0;
    int highScore = 0;
    int groupShape = 0;  // the shape of the highlighted group, 0 for none
    int markCount = 0;   // the tiles the last search marked
    int bombSlot = -1;
    int bombShape = 0;  // the shape the bomb clears, 0 until drawn
    int moves = 0;      // moves of this game that removed a tile
    bool gameOver = false;
    std::size_t drawsTaken = 0;  // random draws of this game used up to here

    bool operator==(const Position&) const = default;
};

}  // namespace game
