// The board: one widget that draws the 198 tiles over the cached background and hit-tests them.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QPainter;

#include "game/Board.h"
#include "shell/Gradient.h"
#include "shell/TileFlights.h"

namespace shell {

// Each tile (a `Slot`, 480 twips square) has a picture or the blank picture, a mark
// border and its place. A change repaints only the tiles it touches; a new layout repaints once.
class BoardWidget : public QWidget {
    Q_OBJECT

public:
    explicit BoardWidget(QWidget* parent = nullptr);

    void createTile(int tile);
    bool tileExists(int tile) const;
    void setPicture(int tile, const QPixmap& picture);
    void setBlank(int tile);
    void setMark(int tile, bool marked);
    // Tile `to` takes the picture of tile `from`, which shows the blank picture.
    void movePicture(int from, int to);

    QPixmap picture(int tile) const;  // null for the blank picture
    bool isBlank(int tile) const;
    bool isMarked(int tile) const;

    void setTileSize(QSize pixels);
    QSize tileSize() const { return m_tileSize; }
    // The corner the tiles' places count from: the widget's own corner unless the board is
    // centred in a larger area.
    void setBoardOrigin(QPoint origin);
    QPoint boardOrigin() const { return m_boardOrigin; }
    QRect tileRect(int tile) const;
    int tileAt(QPoint point) const;  // -1 when the point is on no tile

    // The background stays until it is drawn over or cleared. The same gradient may be handed
    // in again and again (a deal shows one of six colourings): only the board is repainted.
    void setBackground(std::shared_ptr<const Gradient> background);
    void clearBackground();
    bool hasBackground() const { return m_background != nullptr; }
    const Gradient* background() const { return m_background.get(); }
    // The width of a mark's border: one pixel at 32 x 32 tiles, growing with the tile.
    int markWidth() const;

    // The keyboard cursor: the pointed tile that the arrow keys move and Space or Enter clicks.
    // A mouse move over a tile puts it there; it is drawn while the board has the focus.
    int cursorTile() const { return m_cursor; }
    void setCursorTile(int tile);

    // While held, changes only collect the places to repaint; releasing repaints them at once.
    void holdRepaint(bool held);

    // Animated moves. The tile already shows its picture in its cell, but is drawn `away` cells
    // from there (x columns, y rows) and eases home at `cellsPerSecond`, drawn afresh at the
    // screen's refresh rate. Moving or blanking the tile lands it at once.
    void flyIn(int tile, QPointF away, double cellsPerSecond);
    void landFlights();  // every tile at its place at once
    bool flying() const { return !m_flights.empty(); }
    // Where the tile's picture is drawn now: its place, or on the way there.
    QRect drawnRect(int tile) const;
    // One frame: the flights move on to the clock's time.
    void advanceFlights();
    // The clock of the flights in milliseconds; a steady clock unless a test sets one.
    void setAnimationClock(std::function<qint64()> clock);

signals:
    void cursorMoved(int tile);
    void tileHovered(int tile);
    void backgroundHovered();
    void tileClicked(int tile);
    void flightsLanded();  // the last tile in flight has reached its place

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Tile {
        bool exists = false;
        bool marked = false;
        QPixmap picture;  // null: the blank picture
    };

    const QPixmap& scaled(const QPixmap& picture);
    void updateTile(int tile);
    void drawTile(QPainter& painter, const Tile& slot, const QRect& place, int mark);
    void drawFlights(QPainter& painter, const QRegion& region, int mark);
    QRect tilesArea() const;
    qint64 animationTime() const;
    void setUpFlights();
    void landTile(int tile);
    void updateFlights(const std::vector<QRect>& before);
    void moveCursor(int columns, int rows);
    void drawCursor(QPainter& painter) const;

    std::array<Tile, game::CellCount> m_tiles;
    QSize m_tileSize{32, 32};
    QPoint m_boardOrigin;
    std::shared_ptr<const Gradient> m_background;
    // Pictures at the tile size in device pixels, by source; made again for another scale.
    QHash<qint64, QPixmap> m_scaled;
    qreal m_scaledRatio = 1;

    int m_pressedTile = -1;
    int m_cursor = game::cellIndex(0, game::Rows - 1);
    bool m_held = false;
    QRegion m_heldRegion;

    TileFlights m_flights;
    QTimer m_frames;
    QElapsedTimer m_steadyClock;
    std::function<qint64()> m_clock;
};

}  // namespace shell
