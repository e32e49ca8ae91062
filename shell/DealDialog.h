// Asking the player for a deal number.
#pragma once

#include <optional>

class QWidget;

namespace shell {

// The number typed into "Select Deal...", offering `current` (0 for none). Nothing when the player
// cancels; a text that is no deal number is refused with a message box and gives nothing.
std::optional<int> askDealNumber(QWidget* owner, int current);

}  // namespace shell
