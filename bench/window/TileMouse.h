// A mouse event at the centre of one tile, sent straight to the board as a player's mouse gives
// it: a move with no button held, or a press or release of the left button.
#pragma once

#include <QApplication>
#include <QMouseEvent>

#include "shell/BoardWidget.h"

namespace bench_window {

inline void sendMouseToTile(shell::BoardWidget& board, QEvent::Type type, int tile) {
    const QPointF point = board.tileRect(tile).center();
    QMouseEvent event(type, point, board.mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&board, &event);
}

}  // namespace bench_window
