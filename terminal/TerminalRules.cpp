// The terminal's rules page: the rules of play, the special tiles and the keys.
#include "terminal/TerminalRules.h"

#include "game/Identity.h"
#include "game/RulesText.h"

namespace terminal {

std::string terminalRulesText(std::string_view wildSymbol, std::string_view bombSymbol) {
    std::string rules = game::rulesText(game::AppTitle);
    // The last paragraph tells how to deal again in the window; the keys below say it here.
    if (const std::size_t last = rules.rfind("\r\r"); last != std::string::npos) {
        rules.erase(last);
    }
    rules += "\r\rThe wild tile (";
    rules += wildSymbol;
    rules += "): ";
    rules += game::WildRule;
    rules += "\r\rThe bomb (";
    rules += bombSymbol;
    rules += "): ";
    rules += game::BombRule;
    rules +=
        "\r\rKeys: the arrow keys move the pointer, and the group under it is highlighted; b "
        "takes the pointer off the board. Space or Enter removes the group. u undoes the last "
        "move and U redoes it. h shows the group the solver rates best (a game with a hint shown "
        "is a "
        "practice game); d plays a demo game with the hint until any key. n deals a new game; 3 to "
        "9 and 0 (ten) choose the number of "
        "shapes and deal again. r shows these rules, : takes one command (such as undo, redo or "
        "state), q quits.";
    return rules;
}

}  // namespace terminal
