// Grouping of thousands for the counters.
#include "game/NumberFormat.h"

namespace game {

// Separators go in while the digits are copied left to right; the minus sign is added last.
std::string formatCount(long long value, std::string_view separator) {
    const bool negative = value < 0;
    // Negating the smallest long long would overflow; unsigned subtraction gives its magnitude.
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                            : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(magnitude);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 77618, i = 2 leaves three digits, so the separator precedes the 6.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
        grouped += digits[i];
    }
    return negative ? "-" + grouped : grouped;
}

}  // namespace game
