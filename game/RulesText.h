// The texts of the rules window and the address of its "More" page.
#pragma once

#include <string>
#include <string_view>

namespace game {

// The rules, in paragraphs separated by two carriage returns.
std::string rulesText(std::string_view title);

inline constexpr std::string_view WildRule =
    "This WILD shape can match any other shape it is touching.";
inline constexpr std::string_view BombRule =
    "This BOMB will clear all of a randomly selected shape from the screen. No points are earned.";

// base + "/info.asp?sub=" + the title with every space removed.
std::string infoAddress(std::string_view base, std::string_view title);

}  // namespace game
