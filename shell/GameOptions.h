// The options of zelvo, answered before the toolkit or a display is needed.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/programoptions/ProgramOptions.h"

namespace shell {

inline constexpr platform::programoptions::Program ZelvoProgram{
    "zelvo",
    "usage: zelvo [--] [SET-FILE.zvs]\n"
    "Starts the game window. A picture-set file is moved into the game's folder of sets; when\n"
    "the game is already running it shows that set.\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"};

// The program's arguments for the game (argv[0] first, "--" dropped), or the exit code when it
// must end at once: help or version printed on standard output, an unknown option refused on
// standard error.
std::variant<std::vector<std::string>, int> gameArgumentsOrExit(int argc, char** argv);

}  // namespace shell
