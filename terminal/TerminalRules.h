// The rules as the terminal shows them: the game's rules with this front end's keys.
#pragma once

#include <string>
#include <string_view>

namespace terminal {

// The game's rules without their last paragraph, which speaks of the window's RESET button,
// then the special tiles and the keys of the terminal. Paragraphs end with two carriage returns.
std::string terminalRulesText(std::string_view wildSymbol, std::string_view bombSymbol);

}  // namespace terminal
