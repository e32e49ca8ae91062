// Choosing the terminal's style from NO_COLOR, TERM and whether the output is a terminal.
#include "terminal/ScreenStyle.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace terminal {

ScreenStyle screenStyle(const char* noColor, const char* term, bool outputIsTerminal) {
    const bool knownTerminal =
        outputIsTerminal && term != nullptr && term[0] != '\0' && std::string_view(term) != "dumb";
    const bool colourRefused = noColor != nullptr && noColor[0] != '\0';
    return {knownTerminal && !colourRefused, knownTerminal};
}

ScreenStyle screenStyleOfThisTerminal() {
    return screenStyle(std::getenv("NO_COLOR"), std::getenv("TERM"), isatty(STDOUT_FILENO) == 1);
}

}  // namespace terminal
