// The rules window's text and its information page.
#include "game/RulesText.h"

namespace game {

std::string rulesText(std::string_view title) {
    const std::string breakLine = "\r\r";
    std::string text = "The game of ";
    text += title;
    text += breakLine + "The rules of the game are simple.";
    // breakLine has to come first in this sum: + works from left to right, and two bare literals
    // cannot be added to each other.
    text += breakLine + "Match two or more like objects to remove them from the screen. " +
            "The more objects you can remove in a single turn, the more points you get.";
    text += breakLine + "Your score doubles if you clear the entire screen.";
    // Only the first + adds strings here; the literals that follow one another are joined by the
    // compiler.
    text += breakLine +
            "When you remove objects, the objects from above fall down. If you clear an entire "
            "column, the objects to the right move to fill the empty column.";
    text += breakLine + "The game is over when there are no more object groups to be removed.";
    text += breakLine +
            "You can reset the game by clicking the RESET button or by changing the number of "
            "shapes to display.";
    return text;
}

std::string infoAddress(std::string_view base, std::string_view title) {
    std::string address(base);
    address += "/info.asp?sub=";
    // Only the space character is dropped, so "Two Words" ends the address as "sub=TwoWords";
    // scoreAddress keeps the gap as "+" instead.
    for (const char c : title) {
        if (c != ' ') address += c;
    }
    return address;
}

}  // namespace game
