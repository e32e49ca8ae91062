// The board as an accessible table of 11 rows and 18 columns whose cells say what they show.
#pragma once

#include <QAccessible>

namespace shell {

class BoardWidget;

// The interface Qt's accessibility asks for when it meets the board.
QAccessibleInterface* newBoardAccessible(BoardWidget* board);

// The accessible cell of `tile`, made on first use and kept as long as the board's table.
QAccessibleInterface* boardCell(BoardWidget& board, int tile);

}  // namespace shell
