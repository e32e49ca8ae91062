// Fuzzes zelvo-text's board files: parsed, and when accepted, loaded and played a few moves.
#include <cstdint>
#include <sstream>
#include <string_view>
#include <variant>

#include "fuzz/FuzzInput.h"
#include "fuzz/TextGame.h"
#include "game/PositionText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const int level = 3 + static_cast<int>(input.choice(8));
    const std::string text = input.rest();
    const auto parsed = game::parsePosition(text, level);
    if (const auto* position = std::get_if<game::StartPosition>(&parsed)) {
        fuzzing::TextGame play;
        play.game.setLoading(true);
        play.game.setLevel(level);
        play.game.loadPosition(*position);
        play.game.setLoading(false);
        // Every cell pointed at and clicked once: whatever the board holds, every move keeps the
        // rules' state consistent enough to go on.
        for (int row = 0; row < 11; ++row) {
            for (int column = 0; column < 18; ++column) {
                const std::string place = std::to_string(column) + " " + std::to_string(row);
                play.commands.run("hover " + place);
                play.commands.run("click " + place);
            }
        }
        play.commands.run("state");
    }
    return 0;
}
