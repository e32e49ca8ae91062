// Picking a deal number at random.
#include "game/DealNumbers.h"

#include <cmath>

namespace game {

int dealNumberFrom(double uniform) {
    const double span = static_cast<double>(LastDealNumber - FirstDealNumber) + 1.0;
    const double offset = std::floor(uniform * span);
    if (!(offset >= 0)) return FirstDealNumber;  // also a NaN from a broken source
    if (offset >= span) return LastDealNumber;
    return FirstDealNumber + static_cast<int>(offset);
}

}  // namespace game
