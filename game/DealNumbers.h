// Numbered deals: the random source a deal's number stands for, the same in every front end.
#pragma once

#include <cstdint>
#include <random>

namespace game {

inline constexpr int FirstDealNumber = 1;
inline constexpr int LastDealNumber = 2'147'483'647;

// Every draw of a numbered game, the deal and then the refills and the bomb's shape, comes from
// this source in order, so that a number at a level always gives the same board and the same
// refills for the same moves. The engine and the conversion are fixed by the C++ standard and
// by this file, never by a library's distribution, so that every build agrees.
class DealRandom {
public:
    explicit DealRandom(int number = FirstDealNumber) { reset(number); }

    void reset(int number) { m_engine.seed(static_cast<std::uint64_t>(number)); }
    double next() { return static_cast<double>(m_engine() >> 11) * 0x1.0p-53; }  // in [0, 1)

private:
    std::mt19937_64 m_engine;
};

// The deal number a uniform draw in [0, 1) picks, for a deal taken at random.
int dealNumberFrom(double uniform);

}  // namespace game
