// The command line of zelvo-text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace terminal {

// Carries the parsed command line, where an empty optional means that the option was not given, so
// the caller can tell that from any value.
struct Options {
    std::optional<std::uint64_t> seed;
    std::optional<int> deal;
    std::optional<int> level;
    std::optional<std::string> boardFile;
    std::optional<std::string> settingsFile;
    std::optional<std::string> scriptFile;  // "-" is standard input
    bool help = false;
    bool version = false;
};

// The message names the offending option or value and ends without a line break.
struct CommandLineError {
    std::string message;
};

// Expects the arguments without the program's name, since the first element is already read as an
// option.
std::variant<Options, CommandLineError> parseCommandLine(const std::vector<std::string>& args);

inline constexpr const char* Usage =
    "usage: zelvo-text [--seed N] [--deal N] [--level N] [--board FILE] [--settings FILE]\n"
    "                  [--script FILE|-]\n"
    "       zelvo-text --help | --version\n";

}  // namespace terminal
