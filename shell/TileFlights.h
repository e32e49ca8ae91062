// Tiles of an animated move on their way into their cells: where each is drawn at a moment.
#pragma once

#include <QPointF>
#include <QtGlobal>
#include <array>
#include <vector>

#include "game/Board.h"

namespace shell {

// A flight belongs to the cell the tile lands in: the board already holds the tile there and only
// draws it away from its place, by an offset in cells that eases to nothing. Cells, not pixels,
// so that a resize in the middle of a move changes nothing of it.
class TileFlights {
public:
    // The tile of `tile` starts `away` cells from its place (x columns to the right, y rows down)
    // at `start` and reaches its place `duration` milliseconds later.
    void launch(int tile, QPointF away, qint64 start, qint64 duration);
    // The tile lands at once.
    void land(int tile);
    void landAll();

    // Moves every flight on to `now` and drops the ones that have landed.
    void advance(qint64 now);

    bool flying(int tile) const { return m_flights[tile].flying; }
    bool empty() const { return m_tiles.empty(); }
    const std::vector<int>& tiles() const { return m_tiles; }  // the tiles in flight
    // Where the tile is drawn now, in cells from its place; (0, 0) when it is at home.
    QPointF offset(int tile) const { return m_flights[tile].offset; }

    // How far along a flight is drawn after `fraction` of its time: slow off, slow in.
    static double eased(double fraction);

private:
    struct Flight {
        bool flying = false;
        QPointF away;
        QPointF offset;
        qint64 start = 0;
        qint64 duration = 0;
    };

    std::array<Flight, game::CellCount> m_flights{};
    std::vector<int> m_tiles;
};

}  // namespace shell
