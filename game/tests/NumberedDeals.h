// Numbered deals as every front end must give them: known boards, and the same moves on them.
#pragma once

#include <array>
#include <string>

#include "game/Game.h"
#include "game/ScoreTable.h"

namespace game::testing {

// Deal 1,234,567 at each level, then the first-group moves below: the codes of the board column
// by column ('.' empty, '1'-'9' and '0' shapes, 'W' wild, 'B' bomb) and the score. These boards
// are what a stored replay is played on, so the deal's random source must never change them.
struct NumberedDealCase {
    int level;
    const char* dealt;
    const char* afterMoves;
    int score;
};
inline constexpr int KnownDeal = 1234567;
inline constexpr int KnownDealMoves = 8;

std::array<NumberedDealCase, 8> knownDeals();

// The codes of a game's board as in `NumberedDealCase`.
std::string boardCodes(const Game& game);

// The lowest tile, column by column, with a neighbour of its own shape below or to its right:
// hovering it marks a group. -1 when there is none.
int firstGroupTile(const Game& game);

// A whole game of a numbered deal played largest group first, as the score-table entry it makes
// (dated `when`): what a replay of a stored game is checked against.
ScoreEntry largestGroupGame(int level, int number, const std::string& when);

}  // namespace game::testing
