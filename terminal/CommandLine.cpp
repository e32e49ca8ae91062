// Reads the options of zelvo-text; anything it does not know is an error, never a guess.
#include "terminal/CommandLine.h"

#include <charconv>

#include "game/Board.h"
#include "game/DealNumbers.h"

namespace terminal {

// Walks the arguments once from left to right, filling an Options or returning at the first one it
// cannot accept. The two flags stand alone; each other known option consumes the argument after
// it, even one that begins with dashes. Numbers must use up their whole text, and file names must
// not be empty but are not opened here. An option given twice keeps its last value. The clash
// between --deal and --board is checked after the loop, so their order does not matter.
std::variant<Options, CommandLineError> parseCommandLine(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--help" || option == "-h") {
            options.help = true;
            continue;
        }
        if (option == "--version") {
            options.version = true;
            continue;
        }
        const bool takesValue = option == "--seed" || option == "--deal" || option == "--level" ||
                                option == "--board" || option == "--settings" ||
                                option == "--script";
        if (!takesValue) return CommandLineError{"unknown option '" + option + "'"};
        if (i + 1 >= args.size()) return CommandLineError{option + " needs a value"};
        const std::string& value = args[++i];
        if (option == "--seed") {
            std::uint64_t seed = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), seed);
            // from_chars stops at the first character that does not fit, so "12x" gives 12 with
            // the end short of the text; the second test turns that down. An empty value or one
            // too large for 64 bits sets the error.
            if (error != std::errc() || end != value.data() + value.size()) {
                return CommandLineError{"--seed wants a whole number, not '" + value + "'"};
            }
            options.seed = seed;
        } else if (option == "--deal") {
            int deal = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), deal);
            // Only the lower bound needs a test of its own: 2147483648 does not fit an int, so
            // from_chars already reports it.
            if (error != std::errc() || end != value.data() + value.size() ||
                deal < game::FirstDealNumber) {
                return CommandLineError{"--deal wants a number from 1 to 2147483647, not '" +
                                        value + "'"};
            }
            options.deal = deal;
        } else if (option == "--level") {
            int level = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), level);
            if (error != std::errc() || end != value.data() + value.size() ||
                level < game::MinLevel || level > game::MaxLevel) {
                return CommandLineError{"--level wants a number from 3 to 10, not '" + value + "'"};
            }
            options.level = level;
        } else if (value.empty()) {
            return CommandLineError{option + " needs a file name"};
        } else if (option == "--board") {
            options.boardFile = value;
        } else if (option == "--settings") {
            options.settingsFile = value;
        } else {
            options.scriptFile = value;
        }
    }
    if (options.deal && options.boardFile) {
        return CommandLineError{"--deal and --board each give the first board: choose one"};
    }
    return options;
}

}  // namespace terminal
