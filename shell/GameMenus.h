// The menu bar of the game window: every item, with its caption and initial state.
#pragma once

#include <QString>
#include <array>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace shell {

// The items by their object names. The window connects their handlers.
struct GameMenus {
    QMenu* Game = nullptr;
    // Not in the written menus: taking back moves, the score table, numbered deals, the hint and
    // the demo, and shortcuts
    // without an item of their own (a new deal as the Reset button, the rules as the Rules
    // button, Alt+G).
    QAction* Undo = nullptr;
    QAction* Redo = nullptr;
    QAction* BestScores = nullptr;
    QAction* SelectDeal = nullptr;
    QAction* Hint = nullptr;  // also the key H
    QAction* Demo = nullptr;
    QAction* NewDeal = nullptr;
    QAction* Rules = nullptr;
    QAction* OpenGameMenu = nullptr;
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

// The menu bar of `window`, whose shortcuts the window carries.
GameMenus buildGameMenus(QMenuBar* bar, QWidget* window);

}  // namespace shell
