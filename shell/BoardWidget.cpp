// Drawing the board and turning pointer events into tile events.
#include "shell/BoardWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "picturesets/ShownPicture.h"
#include "shell/BoardGeometry.h"
#include "shell/ShellAccessibility.h"

namespace shell {

// Keeps a picture, a mark and an existence flag for each cell and paints them over an optional
// gradient. A change to a tile goes through updateTile, which asks Qt for a repaint or, while
// repaints are held, adds the tile's place to a region that holdRepaint(false) releases. Painting
// draws resting tiles first, then those in flight, then the cursor. Mouse positions pass through
// tileAt and leave as hover and click signals. Tile 0 exists from the start; another tile must go
// through createTile before it is drawn or hit.
BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    installShellAccessibility();
    m_tiles[0].exists = true;
    setUpFlights();
}

void BoardWidget::createTile(int tile) {
    m_tiles[tile].exists = true;
    updateTile(tile);
}

bool BoardWidget::tileExists(int tile) const { return m_tiles[tile].exists; }

void BoardWidget::setPicture(int tile, const QPixmap& picture) {
    m_tiles[tile].picture = picture;
    updateTile(tile);
}

// paintEvent leaves flying tiles to drawFlights, so the flight is ended before the picture goes.
// The mark stays as it was.
void BoardWidget::setBlank(int tile) {
    landTile(tile);
    m_tiles[tile].picture = QPixmap();
    updateTile(tile);
}

void BoardWidget::setMark(int tile, bool marked) {
    if (m_tiles[tile].marked != marked) {
        m_tiles[tile].marked = marked;
        updateTile(tile);
    }
}

// Either tile may still be drawn away from its cell, so both are landed first. The exchange leaves
// a null pixmap, the blank picture, in `from`; if both numbers are the same, the tile keeps its
// picture. Marks stay with their cells.
void BoardWidget::movePicture(int from, int to) {
    landTile(from);
    landTile(to);
    m_tiles[to].picture = std::exchange(m_tiles[from].picture, QPixmap());
    updateTile(from);
    updateTile(to);
}

QPixmap BoardWidget::picture(int tile) const { return m_tiles[tile].picture; }
bool BoardWidget::isBlank(int tile) const { return m_tiles[tile].picture.isNull(); }
bool BoardWidget::isMarked(int tile) const { return m_tiles[tile].marked; }

void BoardWidget::setTileSize(QSize pixels) {
    if (pixels != m_tileSize) {
        m_tileSize = pixels;
        // The cache is keyed by source picture alone, not by size, so entries made for the old
        // tile size would otherwise be drawn at the new one.
        m_scaled.clear();
        update();
    }
}

void BoardWidget::setBoardOrigin(QPoint origin) {
    if (origin != m_boardOrigin) {
        m_boardOrigin = origin;
        update();
    }
}

QRect BoardWidget::tileRect(int tile) const {
    TileSize size;
    size.widthPixels = m_tileSize.width();
    size.heightPixels = m_tileSize.height();
    return shell::tileRect(tile, size).translated(m_boardOrigin);
}

int BoardWidget::tileAt(QPoint point) const {
    const QRect first = tileRect(0);
    // Integer division rounds towards zero: a point 5 pixels left of the first tile would give -5
    // / 32 = 0 and count as column 0. Such points are turned away before the division.
    if (point.x() < first.left() || point.y() < first.top()) {
        return -1;
    }
    // With 32 x 32 tiles and the first tile at (0, 0), the point (70, 40) gives column 2 and row
    // 1.
    const int column = (point.x() - first.left()) / m_tileSize.width();
    const int row = (point.y() - first.top()) / m_tileSize.height();
    if (column >= game::Columns || row >= game::Rows) {
        return -1;
    }
    // Rounded places can leave a tile one pixel off the plain division: check its neighbours.
    for (int c = std::max(0, column - 1); c <= std::min(game::Columns - 1, column + 1); ++c) {
        for (int r = std::max(0, row - 1); r <= std::min(game::Rows - 1, row + 1); ++r) {
            const int tile = game::cellIndex(c, r);
            if (m_tiles[tile].exists && tileRect(tile).contains(point)) {
                return tile;
            }
        }
    }
    return -1;
}

void BoardWidget::setBackground(std::shared_ptr<const Gradient> background) {
    m_background = std::move(background);
    update();
}

void BoardWidget::clearBackground() {
    m_background.reset();
    update();
}

// Rounds to whole pixels but never below one: a 10 pixel tile gives 1, 32 gives 1, 48 gives 2 and
// 80 gives 3.
int BoardWidget::markWidth() const { return std::max(1, qRound(m_tileSize.width() / 32.0)); }

// The returned reference points into m_scaled, and a later call may clear or grow the hash, so use
// it before asking for another picture.
const QPixmap& BoardWidget::scaled(const QPixmap& picture) {
    const qreal ratio = devicePixelRatioF();
    if (ratio != m_scaledRatio) {
        m_scaled.clear();
        m_scaledRatio = ratio;
    }
    const qint64 key = picture.cacheKey();
    auto found = m_scaled.find(key);
    if (found == m_scaled.end()) {
        // Checked only on a miss: the cache can reach 65 entries, and the next new picture then
        // empties it before going in.
        if (m_scaled.size() > 64) {  // pictures of sets no longer shown
            m_scaled.clear();
        }
        found = m_scaled.insert(key, picturesets::shownPicture(picture, m_tileSize, ratio));
    }
    return found.value();
}

// The place is worked out at the time of the change. A tile that does not exist is not drawn, so
// it needs no repaint.
void BoardWidget::updateTile(int tile) {
    if (!m_tiles[tile].exists) {
        return;
    }
    if (m_held) {
        m_heldRegion += tileRect(tile);
    } else {
        update(tileRect(tile));
    }
}

// The hold is a flag, not a count: the first release ends it, however often it was set.
// Whole-widget updates, such as a new tile size or background, do not wait for the release.
void BoardWidget::holdRepaint(bool held) {
    m_held = held;
    if (!held && !m_heldRegion.isEmpty()) {
        // Painting through a clip of many rectangles is far slower than painting their bounds.
        if (m_heldRegion.rectCount() > 8) {
            update(m_heldRegion.boundingRect());
        } else {
            update(m_heldRegion);
        }
        m_heldRegion = QRegion();
    }
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    const QRegion& region = event->region();
    // The widget is marked as painting itself opaquely, so Qt does not erase beneath it. Where the
    // gradient is absent or does not cover the whole area, the window colour must go down first or
    // old pixels would remain.
    if (!m_background || !QRect(QPoint(0, 0), m_background->size()).contains(area)) {
        painter.fillRect(area, palette().window());
    }
    if (m_background) {
        m_background->paint(painter, area);
    }
    const int mark = markWidth();
    // The line along the top edge of the client area, under the menu bar.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width(), 0);
    for (int tile = 0; tile < game::CellCount; ++tile) {
        const Tile& slot = m_tiles[tile];
        if (!slot.exists || m_flights.flying(tile)) {
            continue;
        }
        const QRect place = tileRect(tile);
        // The event's region can be much smaller than its bounding rectangle, so tiles that lie
        // between the changed places are skipped.
        if (region.intersects(place)) {
            drawTile(painter, slot, place, mark);
        }
    }
    drawFlights(painter, region, mark);
    drawCursor(painter);
}

void BoardWidget::drawTile(QPainter& painter, const Tile& slot, const QRect& place, int mark) {
    if (!slot.picture.isNull()) {
        painter.drawPixmap(place.topLeft(), scaled(slot.picture));
    }
    if (slot.marked) {
        // Four bars inside the tile's edge; one pixel wide they are the plain outline.
        painter.fillRect(QRect(place.left(), place.top(), place.width(), mark), Qt::black);
        // QRect::bottom() is the last row inside the rectangle, hence the + 1: a tile with top 0,
        // height 64 and mark 2 has bottom 63, and the bar fills rows 62 and 63. The right bar
        // works the same way.
        painter.fillRect(QRect(place.left(), place.bottom() - mark + 1, place.width(), mark),
                         Qt::black);
        painter.fillRect(QRect(place.left(), place.top(), mark, place.height()), Qt::black);
        painter.fillRect(QRect(place.right() - mark + 1, place.top(), mark, place.height()),
                         Qt::black);
    }
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
    const int tile = tileAt(event->position().toPoint());
    if (tile >= 0) {
        setCursorTile(tile);
        emit tileHovered(tile);
    } else {
        emit backgroundHovered();
    }
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    // A press of another button stores -1, which also cancels a left click still in progress.
    m_pressedTile = event->button() == Qt::LeftButton ? tileAt(event->position().toPoint()) : -1;
}

// A quick second click is a click of its own: each click on a group is a move.
void BoardWidget::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

// A click needs press and release on the same tile; leaving it and coming back in between still
// counts. The pressed tile is forgotten before the signal goes out, so a slot never runs with a
// stale press. Blank tiles that exist are reported too.
void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    const int pressed = std::exchange(m_pressedTile, -1);
    if (event->button() == Qt::LeftButton && pressed >= 0 &&
        tileAt(event->position().toPoint()) == pressed) {
        emit tileClicked(pressed);
    }
}

}  // namespace shell
