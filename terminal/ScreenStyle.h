// What the player's terminal can show: colours, text attributes, or plain characters only.
#pragma once

namespace terminal {

struct ScreenStyle {
    bool colour = false;      // the shapes' background colours
    bool attributes = false;  // bold, dim and reverse video
};

// Colour only on a terminal whose TERM is known and not "dumb", and never when NO_COLOR is set
// to any text (no-color.org); attributes wherever TERM is known and not "dumb".
ScreenStyle screenStyle(const char* noColor, const char* term, bool outputIsTerminal);

// The style for standard output in this process's environment.
ScreenStyle screenStyleOfThisTerminal();

}  // namespace terminal
