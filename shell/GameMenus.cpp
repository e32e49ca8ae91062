// Building the game window's menu tree.
#include "shell/GameMenus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace shell {

namespace {

// Fills the game window's menu bar item by item and returns pointers to the items in one
// GameMenus. That struct owns nothing: the bar, its menus and the window are the Qt parents that
// keep the items alive. Small helpers give an item its caption, object name and check mark, and
// items stand in the order they are added. Shortcuts are set last, because most of them go on
// items that must exist by then. The one handler connected here opens the Game menu from the
// keyboard; captions and marks that depend on the current game are updated later by GameForm.
QAction* checkable(QMenu* menu, const QString& caption, const char* name) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    return action;
}

QAction* plain(QMenu* menu, const QString& caption, const char* name) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

// A shortcut of the window with no menu item: the written menus' captions stay as they are.
QAction* windowShortcut(QWidget* window, const char* name, const QList<QKeySequence>& keys) {
    auto* action = new QAction(QLatin1String(name), window);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    // The keys respond once the action has been added to a widget; being a child of the window is
    // not enough, it just settles who deletes the action.
    window->addAction(action);
    return action;
}

// Needs Undo, Redo, ExitButton, Hint and Game to be set already, since it writes through them;
// NewDeal, Rules and OpenGameMenu are created here.
void addShortcuts(GameMenus& menus, QWidget* window) {
    menus.Undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Qt shows the first key of the list beside the caption, so the second one works without being
    // displayed.
    menus.Redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    menus.ExitButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    menus.Hint->setShortcut(QKeySequence(Qt::Key_H));
    menus.NewDeal = windowShortcut(window, "NewDeal",
                                   {QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)});
    menus.Rules = windowShortcut(window, "Rules", {QKeySequence(Qt::Key_F1)});
    // Alt+G opens "Game" as a mnemonic would, while its caption keeps no "&".
    menus.OpenGameMenu =
        windowShortcut(window, "OpenGameMenu", {QKeySequence(Qt::ALT | Qt::Key_G)});
    // A menu made by the bar's addMenu has the bar as its parent, so the cast finds it; with
    // another kind of parent it gives null, which the handler checks for.
    QMenuBar* bar = qobject_cast<QMenuBar*>(menus.Game->parentWidget());
    QMenu* game = menus.Game;
    // Captures the two pointers by value, because the GameMenus passed in is a local of
    // buildGameMenus. With the menu as context object, the connection ends when the menu is
    // destroyed.
    QObject::connect(menus.OpenGameMenu, &QAction::triggered, game, [bar, game] {
        if (bar != nullptr) {
            bar->setActiveAction(game->menuAction());
        }
    });
}

}  // namespace

GameMenus buildGameMenus(QMenuBar* bar, QWidget* window) {
    GameMenus menus;
    menus.Game = bar->addMenu(QCoreApplication::translate("GameMenus", "Game"));
    menus.Game->setObjectName(QCoreApplication::translate("GameMenus", "Game"));
    menus.Undo = plain(menus.Game, QCoreApplication::translate("GameMenus", "Undo"), "Undo");
    menus.Redo = plain(menus.Game, QCoreApplication::translate("GameMenus", "Redo"), "Redo");
    menus.BestScores =
        plain(menus.Game, QCoreApplication::translate("GameMenus", "Best Scores"), "BestScores");
    menus.SelectDeal =
        plain(menus.Game, QCoreApplication::translate("GameMenus", "Select Deal..."), "SelectDeal");
    menus.Hint = plain(menus.Game, QCoreApplication::translate("GameMenus", "Hint"), "Hint");
    menus.Demo = plain(menus.Game, QCoreApplication::translate("GameMenus", "Demo"), "Demo");
    menus.Game->addSeparator()->setObjectName(QStringLiteral("UndoLine"));

    menus.Sounds = menus.Game->addMenu(QCoreApplication::translate("GameMenus", "Sounds"));
    menus.Sounds->setObjectName(QCoreApplication::translate("GameMenus", "Sounds"));
    menus.PlaySounds = checkable(
        menus.Sounds, QCoreApplication::translate("GameMenus", "Play Sounds"), "PlaySounds");
    menus.ChangeSounds = plain(
        menus.Sounds, QCoreApplication::translate("GameMenus", "Change Sounds"), "ChangeSounds");
    menus.AboutSound =
        plain(menus.Sounds, QCoreApplication::translate("GameMenus", "About The Sound Control"),
              "AboutSound");

    menus.IconMenu = menus.Game->addMenu(QCoreApplication::translate("GameMenus", "Pictures"));
    menus.IconMenu->setObjectName(QStringLiteral("IconMenu"));
    menus.DefaultIcons = checkable(
        menus.IconMenu, QCoreApplication::translate("GameMenus", "Default"), "DefaultIcons");
    menus.DefaultIcons->setChecked(true);
    // The caption is a placeholder that stays hidden until a set is named:
    // GameForm::updatePicturesMenu then shows the item with the set's name and unchecks Default.
    menus.PreviousIcons = checkable(menus.IconMenu, QStringLiteral("PreviousSet"), "PreviousIcons");
    menus.PreviousIcons->setChecked(true);
    menus.PreviousIcons->setVisible(false);
    menus.SelectIcons = plain(
        menus.IconMenu, QCoreApplication::translate("GameMenus", "Select Pictures"), "SelectIcons");
    menus.IconMenu->addSeparator()->setObjectName(QStringLiteral("Junk1"));
    // Starting caption; GameForm::ArrangeSlots replaces it with the real tile size at each layout
    // once tile 1 exists.
    menus.PicSize = plain(menus.IconMenu,
                          QCoreApplication::translate("GameMenus", "Size = 32 x 32"), "PicSize");
    menus.SelectSizeMenu =
        menus.IconMenu->addMenu(QCoreApplication::translate("GameMenus", "Select Size"));
    menus.SelectSizeMenu->setObjectName(QStringLiteral("SelectSizeMenu"));
    // No action group ties the four size items together, and a click toggles the clicked one by
    // itself. GameForm::updateSizeMenu therefore sets all four marks again from the tile width.
    menus.SetSize32 =
        checkable(menus.SelectSizeMenu,
                  QCoreApplication::translate("GameMenus", "32 x 32 (default)"), "SetSize32");
    menus.SetSize40 = checkable(menus.SelectSizeMenu, QStringLiteral("40 x 40"), "SetSize40");
    menus.SetSize48 = checkable(menus.SelectSizeMenu, QStringLiteral("48 x 48"), "SetSize48");
    menus.SetSizeCustom = checkable(
        menus.SelectSizeMenu, QCoreApplication::translate("GameMenus", "Custom"), "SetSizeCustom");

    menus.AnimMenu = menus.Game->addMenu(QCoreApplication::translate("GameMenus", "Animation"));
    menus.AnimMenu->setObjectName(QStringLiteral("AnimMenu"));
    const char* speeds[] = {"Blink", "Fast", "Medium", "Slow"};
    for (int i = 0; i < 4; ++i) {
        // The four items share one object name, so the index tells them apart: Anim[0] is Blink,
        // Anim[2] is Medium.
        menus.Anim[i] = checkable(menus.AnimMenu, QLatin1String(speeds[i]), "Anim");
    }

    menus.ColorBack = checkable(
        menus.Game, QCoreApplication::translate("GameMenus", "Color Background"), "ColorBack");
    menus.Game->addSeparator()->setObjectName(QStringLiteral("Junk"));
    menus.ExitButton =
        plain(menus.Game, QCoreApplication::translate("GameMenus", "Exit"), "ExitButton");

    menus.filler = bar->addAction(FillerCaption);
    menus.filler->setObjectName(QStringLiteral("filler"));
    menus.WebLink =
        bar->addAction(QCoreApplication::translate("GameMenus", "Written By Lars Vantreo"));
    menus.WebLink->setObjectName(QStringLiteral("WebLink"));
    addShortcuts(menus, window);
    return menus;
}

}  // namespace shell
