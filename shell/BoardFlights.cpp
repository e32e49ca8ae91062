// The board's animated moves: tiles drawn on their way into their cells, frame by frame.
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <utility>

#include "shell/BoardWidget.h"

namespace shell {

namespace {

// A frame repaints one strip per column that has tiles in flight: strips side by side clip
// cheaply, and at 2x a strip is a fraction of the whole board's cost. Slides that cross columns
// can break the strips into more rectangles; then their bounds are painted.
constexpr int MostRectanglesPerRepaint = game::Columns;

}  // namespace

void BoardWidget::setUpFlights() {
    m_steadyClock.start();
    m_frames.setTimerType(Qt::PreciseTimer);
    connect(&m_frames, &QTimer::timeout, this, &BoardWidget::advanceFlights);
}

void BoardWidget::setAnimationClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

qint64 BoardWidget::animationTime() const { return m_clock ? m_clock() : m_steadyClock.elapsed(); }

// The cells of the board, where flights are drawn: refills come in over the board's top edge.
QRect BoardWidget::tilesArea() const {
    return tileRect(game::cellIndex(0, 0))
        .united(tileRect(game::cellIndex(game::Columns - 1, game::Rows - 1)));
}

QRect BoardWidget::drawnRect(int tile) const {
    const QRect place = tileRect(tile);
    if (!m_flights.flying(tile)) {
        return place;
    }
    const QPointF offset = m_flights.offset(tile);
    return place.translated(qRound(offset.x() * m_tileSize.width()),
                            qRound(offset.y() * m_tileSize.height()));
}

void BoardWidget::flyIn(int tile, QPointF away, double cellsPerSecond) {
    if (!m_tiles[tile].exists || cellsPerSecond <= 0) {
        return;
    }
    const double cells = std::abs(away.x()) + std::abs(away.y());
    const auto duration = static_cast<qint64>(std::lround(cells / cellsPerSecond * 1000));
    const std::vector<QRect> before{tileRect(tile)};
    m_flights.launch(tile, away, animationTime(), duration);
    updateFlights(before);
    if (!m_flights.empty() && !m_frames.isActive()) {
        const QScreen* shown = screen();
        const double rate =
            shown != nullptr && shown->refreshRate() > 1 ? shown->refreshRate() : 60;
        m_frames.start(std::max(1, static_cast<int>(1000 / rate)));
    }
}

void BoardWidget::landTile(int tile) {
    if (!m_flights.flying(tile)) {
        return;
    }
    const std::vector<QRect> before{drawnRect(tile)};
    m_flights.land(tile);
    updateFlights(before);
    if (m_flights.empty()) {
        m_frames.stop();
        emit flightsLanded();
    }
}

void BoardWidget::landFlights() {
    if (m_flights.empty()) {
        return;
    }
    std::vector<QRect> before;
    for (int tile : m_flights.tiles()) {
        before.push_back(drawnRect(tile));
        before.push_back(tileRect(tile));
    }
    m_flights.landAll();
    m_frames.stop();
    updateFlights(before);
    emit flightsLanded();
}

void BoardWidget::advanceFlights() {
    if (m_flights.empty()) {
        m_frames.stop();
        return;
    }
    // Every tile in flight is repainted where it was and where it is now; a tile that lands is
    // drawn in its cell.
    std::vector<QRect> before;
    for (int tile : m_flights.tiles()) {
        before.push_back(drawnRect(tile));
        before.push_back(tileRect(tile));
    }
    m_flights.advance(animationTime());
    updateFlights(before);
    if (m_flights.empty()) {
        m_frames.stop();
        emit flightsLanded();
    }
}

// Repaints the places in `before` and where the tiles in flight are drawn now, one rectangle per
// column of the board.
void BoardWidget::updateFlights(const std::vector<QRect>& before) {
    std::array<QRect, game::Columns> columns{};
    const QRect area = tilesArea();
    const auto add = [&](const QRect& place) {
        const QRect shown = place.intersected(area);
        if (shown.isEmpty()) return;
        const int column =
            std::clamp((shown.center().x() - area.left()) / std::max(1, m_tileSize.width()), 0,
                       game::Columns - 1);
        columns[static_cast<std::size_t>(column)] |= shown;
    };
    for (const QRect& place : before) add(place);
    for (int tile : m_flights.tiles()) add(drawnRect(tile));
    QRegion region;
    for (const QRect& column : columns) {
        if (!column.isEmpty()) region += column;
    }
    if (region.isEmpty()) {
        return;
    }
    if (m_held) {
        m_heldRegion += region;
    } else if (region.rectCount() > MostRectanglesPerRepaint) {
        update(region.boundingRect());
    } else {
        update(region);
    }
}

// Tiles in flight are drawn over the settled ones, inside the cells of the board.
void BoardWidget::drawFlights(QPainter& painter, const QRegion& region, int mark) {
    if (m_flights.empty()) {
        return;
    }
    painter.save();
    painter.setClipRect(tilesArea(), Qt::IntersectClip);
    for (int tile : m_flights.tiles()) {
        const QRect place = drawnRect(tile);
        if (region.intersects(place)) {
            drawTile(painter, m_tiles[tile], place, mark);
        }
    }
    painter.restore();
}

}  // namespace shell
