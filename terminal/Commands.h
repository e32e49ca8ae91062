// The command language of zelvo-text: one command a line, as a script or the player types it.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "game/Game.h"
#include "game/Solver.h"
#include "terminal/TextWindow.h"

namespace terminal {

struct CommandOutcome {
    bool quit = false;
    std::string error;  // empty when the command ran
};

// The demo's next move, the group the hint rates best; nothing at the game's end.
std::optional<int> demoMove(const game::Game& game, const game::HintOptions& search = {});
// Marks and removes that group, its steps shown without the end's message: a watched game
// stores nothing and tells nothing.
void playDemoMove(game::Game& game, TextWindow& window, int tile);

// deal [N] | level N | hover C R | background | click C R | tick | answer yes|no | undo | redo |
// hint | demo | replay R | state | quit.
// "hint" prints the group the solver rates best as "hint: C R" (or "hint: none") and marks it;
// "demo" plays the game to its end with the hint, printing each "hint: C R", and stores nothing;
// "replay R" plays entry R of the level's score table again on its numbered deal, storing
// nothing, or refuses an entry its moves do not give.
// Blank lines and lines starting with '#' are skipped.
class CommandRunner {
public:
    CommandRunner(game::Game& game, TextWindow& window, std::ostream& out);

    CommandOutcome run(std::string_view line);

    // How hard "hint" and "demo" search; the default is the game's own hint.
    void setHintSearch(const game::HintOptions& search) { m_hintSearch = search; }

private:
    CommandOutcome replay(int rank);

    game::Game& m_game;
    TextWindow& m_window;
    std::ostream& m_out;
    game::HintOptions m_hintSearch;
};

}  // namespace terminal
