// Counters as the "#,##0" format shows them.
#pragma once

#include <string>
#include <string_view>

namespace game {

// A whole number with its thousands grouped by `separator`, at least one digit: 77618 -> 77,618.
std::string formatCount(long long value, std::string_view separator);

}  // namespace game
