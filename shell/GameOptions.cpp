// zelvo's options: every argument that looks like an option must be one it knows.
#include "shell/GameOptions.h"

#include <iostream>

namespace shell {

std::variant<std::vector<std::string>, int> gameArgumentsOrExit(int argc, char** argv) {
    auto parsed = platform::programoptions::operandsOrExit(
        ZelvoProgram, std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    if (auto* operands = std::get_if<std::vector<std::string>>(&parsed)) {
        operands->insert(operands->begin(), argc > 0 ? argv[0] : "zelvo");
    }
    return parsed;
}

}  // namespace shell
