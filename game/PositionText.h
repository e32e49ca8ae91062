// Boards as text: reading a starting position and writing the state of a game.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "game/Game.h"

namespace game {

// A parse failure, naming the 1-based line it was found on.
struct PositionError {
    int line = 0;
    std::string message;
};

// Optional header lines "level N", "order A0 ... A9" and "reserves R0 ... R17", then 11 rows of
// 18 characters, top row first: '.' empty, '1'-'9' shapes 1 to 9, '0' shape 10, 'W' wild,
// 'B' bomb. Lines starting with '#' are comments. `level` is used when the text names none.
std::variant<StartPosition, PositionError> parsePosition(std::string_view text, int level);

char codeCharacter(int code);

// "board", 11 rows, "marks", 11 rows, "reserves ...", "counters ...", "flags ...", "end".
std::string formatState(const Game& game);

}  // namespace game
