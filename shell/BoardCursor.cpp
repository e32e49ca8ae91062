// The board's keyboard cursor: arrow keys move it and hover, Space and Enter click.
#include <QKeyEvent>
#include <QPainter>

#include "shell/BoardWidget.h"

namespace shell {

void BoardWidget::setCursorTile(int tile) {
    if (tile == m_cursor || tile < 0 || tile >= game::CellCount) {
        return;
    }
    const int old = m_cursor;
    m_cursor = tile;
    if (hasFocus()) {
        updateTile(old);
        updateTile(tile);
    }
    emit cursorMoved(tile);
}

// The cursor stops at the board's edges; every key press hovers as a mouse move there would.
void BoardWidget::moveCursor(int columns, int rows) {
    const int column = std::clamp(game::columnOf(m_cursor) + columns, 0, game::Columns - 1);
    const int row = std::clamp(game::rowOf(m_cursor) + rows, 0, game::Rows - 1);
    setCursorTile(game::cellIndex(column, row));
    if (tileExists(m_cursor)) {
        emit tileHovered(m_cursor);
    }
}

void BoardWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            moveCursor(-1, 0);
            break;
        case Qt::Key_Right:
            moveCursor(1, 0);
            break;
        case Qt::Key_Up:
            moveCursor(0, -1);
            break;
        case Qt::Key_Down:
            moveCursor(0, 1);
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (event->isAutoRepeat()) {
                break;  // a held key makes one move, as one mouse click does
            }
            if (tileExists(m_cursor)) {
                emit tileClicked(m_cursor);
            }
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void BoardWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    updateTile(m_cursor);
}

void BoardWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    updateTile(m_cursor);
}

// A dotted frame inside the tile, white over black so that it shows on any picture and never
// looks like the mark's border at the tile's edge.
void BoardWidget::drawCursor(QPainter& painter) const {
    if (!hasFocus() || !m_tiles[m_cursor].exists) {
        return;
    }
    const int width = std::max(1, m_tileSize.width() / 16);
    const QRect frame = tileRect(m_cursor).adjusted(width + 1, width + 1, -width - 2, -width - 2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::white, width, Qt::DotLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(frame);
}

}  // namespace shell
