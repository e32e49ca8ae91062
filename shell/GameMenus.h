// The menu bar of the game window: every item, with its caption and initial state.
#pragma once

#include <QString>
#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace shell {

// The items by their names in the window's design. The window connects their handlers.
struct GameMenus {
    QMenu* Game = nullptr;
    QMenu* Sounds = nullptr;
    QAction* PlaySounds = nullptr;
    QAction* ChangeSounds = nullptr;
    QAction* AboutSound = nullptr;
    QMenu* IconMenu = nullptr;
    QAction* DefaultIcons = nullptr;
    QAction* PreviousIcons = nullptr;
    QAction* SelectIcons = nullptr;
    QAction* PicSize = nullptr;
    QMenu* SelectSizeMenu = nullptr;
    QAction* SetSize32 = nullptr;
    QAction* SetSize40 = nullptr;
    QAction* SetSize48 = nullptr;
    QAction* SetSizeCustom = nullptr;
    QMenu* AnimMenu = nullptr;
    std::array<QAction*, 4> Anim{};
    QAction* ColorBack = nullptr;
    QAction* ExitButton = nullptr;
    QAction* filler = nullptr;
    QAction* WebLink = nullptr;
};

// The blank spacer between the two items of the bar: 39 spaces.
inline const QString FillerCaption = QString(39, QLatin1Char(' '));

GameMenus buildGameMenus(QMenuBar* bar);

}  // namespace shell
