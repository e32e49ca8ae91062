// The keys of the game window and what each does, as the rules window lists them.
#pragma once

#include <QtGlobal>
#include <array>
#include <string_view>

namespace shell {

// The translation context of the texts below.
inline constexpr const char* WindowKeysContext = "WindowKeys";

struct WindowKey {
    std::string_view keys;  // in English as the toolkit writes key names, several joined by ", "
    std::string_view does;
};

// Each shortcut the window's actions carry appears here (the window tests check it), and so do
// the board's own keys.
inline constexpr std::array<WindowKey, 9> WindowKeys{{
    {QT_TRANSLATE_NOOP("WindowKeys", "Arrow keys"),
     QT_TRANSLATE_NOOP("WindowKeys", "move the cursor over the board")},
    {QT_TRANSLATE_NOOP("WindowKeys", "Space, Enter"),
     QT_TRANSLATE_NOOP("WindowKeys", "remove the group at the cursor")},
    {QT_TRANSLATE_NOOP("WindowKeys", "F2, Ctrl+N"), QT_TRANSLATE_NOOP("WindowKeys", "a new deal")},
    {QT_TRANSLATE_NOOP("WindowKeys", "F1"), QT_TRANSLATE_NOOP("WindowKeys", "show these rules")},
    {QT_TRANSLATE_NOOP("WindowKeys", "H"),
     QT_TRANSLATE_NOOP("WindowKeys", "a hint: the group the solver rates best")},
    {QT_TRANSLATE_NOOP("WindowKeys", "Ctrl+Z"),
     QT_TRANSLATE_NOOP("WindowKeys", "undo the last move")},
    {QT_TRANSLATE_NOOP("WindowKeys", "Ctrl+Y, Ctrl+Shift+Z"),
     QT_TRANSLATE_NOOP("WindowKeys", "redo the move taken back")},
    {QT_TRANSLATE_NOOP("WindowKeys", "Alt+G"),
     QT_TRANSLATE_NOOP("WindowKeys", "open the Game menu")},
    {QT_TRANSLATE_NOOP("WindowKeys", "Ctrl+Q"), QT_TRANSLATE_NOOP("WindowKeys", "exit")},
}};

}  // namespace shell
