// The flights of an animated move: eased offsets that end in their cells.
#include "shell/TileFlights.h"

#include <algorithm>

namespace shell {

// Eases tiles from an offset back to zero over a set time. `launch` starts or restarts a flight,
// `advance` moves the offsets on, and a flight ends there at its full time or at once through
// `land` or `landAll`. Each of them changes `m_flights` and `m_tiles` together, as `flying` must
// be true for just the listed tiles, each listed once.
void TileFlights::launch(int tile, QPointF away, qint64 start, qint64 duration) {
    Flight& flight = m_flights[tile];
    if (away.isNull() || duration <= 0) {
        land(tile);
        return;
    }
    if (!flight.flying) m_tiles.push_back(tile);
    flight = {true, away, away, start, duration};
}

void TileFlights::land(int tile) {
    Flight& flight = m_flights[tile];
    if (!flight.flying) return;
    flight = {};
    m_tiles.erase(std::find(m_tiles.begin(), m_tiles.end(), tile));
}

void TileFlights::landAll() {
    for (int tile : m_tiles) m_flights[tile] = {};
    m_tiles.clear();
}

double TileFlights::eased(double fraction) {
    const double t = std::clamp(fraction, 0.0, 1.0);
    return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

void TileFlights::advance(qint64 now) {
    std::erase_if(m_tiles, [&](int tile) {
        Flight& flight = m_flights[tile];
        // Never a division by zero: `launch` lists no flight whose duration is zero or less.
        const double fraction = static_cast<double>(now - flight.start) / flight.duration;
        if (fraction >= 1) {
            flight = {};
            return true;
        }
        // At a quarter of the time `eased` gives 2 * 0.25 * 0.25 = 0.125, so a tile launched 4
        // cells away is drawn 3.5 cells away.
        flight.offset = flight.away * (1 - eased(fraction));
        return false;
    });
}

}  // namespace shell
