// Fuzzes zelvo-text's command scripts: every line of the input run as one command.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/TextGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::TextGame play;
    // "hint" and "demo" search with one short playout a move on one thread: the input's handling
    // is what is fuzzed, and a whole demo game at the game's own strength outlasts a unit's time.
    play.commands.setHintSearch(
        {.playoutsPerMove = 1, .seconds = 0.01, .threads = 1, .playoutMoves = 1});
    play.game.setLoading(true);
    play.game.setLevel(5);
    play.game.deal();
    play.game.setLoading(false);
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= script.size()) {
        const std::size_t end = std::min(script.find('\n', start), script.size());
        if (play.commands.run(script.substr(start, end - start)).quit) {
            break;
        }
        start = end + 1;
    }
    return 0;
}
