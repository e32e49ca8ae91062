// A front end that shows the board and answers the game's services at once.
#pragma once

#include "game/BoardView.h"
#include "game/GameServices.h"

namespace game {

// The game window, the terminal and the recording view of the tests are each both; the core
// reaches the two halves through their own interfaces.
class WindowOperations : public BoardView, public GameServices {};

}  // namespace game
