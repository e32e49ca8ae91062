// What reaches the game window from outside: a set handed over by a second start, and the
// picture windows' link (the current set and its pictures, the picture dialog, the maker's pages).
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include "game/Game.h"
#include "game/Settings.h"
#include "picturesets/PicForm.h"
#include "platform/settings/SettingsStore.h"
#include "platform/shellopen/ShellOpen.h"
#include "shell/BoardWidget.h"
#include "shell/GameForm.h"
#include "shell/MovePlayer.h"

namespace shell {

namespace {

// How long the window system may take to hand the focus over before the window asks for
// attention instead.
constexpr int FocusAnswerMilliseconds = 300;

}  // namespace

// The pictures follow the position's codes, so a move still shown is shown to its end first.
void GameForm::SetPictures(const picturesets::PictureWindow* pictureForm) {
    m_player->finish();
    if (!m_loading) {
        m_store.WriteSetting(game::settings::PicFile.key, m_picFile.toStdString());
    }
    updatePicturesMenu();
    const picturesets::PictureWindow& pictures =
        pictureForm != nullptr ? *pictureForm
                               : static_cast<picturesets::PictureWindow&>(*m_picForm);
    for (int tile = 0; tile < game::CellCount; ++tile) {
        const int code = m_game->code(tile);
        if (m_board->tileExists(tile) && code > 0) {
            m_board->setPicture(tile, pictures.Pic(game::pictureOf(code)));
        }
    }
}

void GameForm::updatePicturesMenu() {
    const bool named = !m_picFile.isEmpty();
    m_menus.DefaultIcons->setChecked(!named);
    m_menus.PreviousIcons->setVisible(named);
    if (named) {
        m_menus.PreviousIcons->setChecked(true);
        // A set's name is shown as it is: "&" would otherwise mark a shortcut letter.
        QString caption = m_picFile;
        m_menus.PreviousIcons->setText(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
    }
}

// A set handed over by a second instance becomes the current set, as a choice in the chooser.
// Never in the middle of another hand-off (which runs events): then only the last name waits for
// its end.
void GameForm::handedOff(const QString& setName) {
    m_pendingHandOff = setName;
    applyPendingHandOff();
}

// An open chooser, editor or message box works with the current set and its name as they were
// when it opened, so a hand-off waits for it to close as well; and for the end of start-up,
// which stores no setting.
void GameForm::applyPendingHandOff() {
    if (!m_pendingHandOff || m_loading || m_applyingHandOff) {
        return;
    }
    if (QApplication::activeModalWidget() != nullptr) {
        m_handOffRetry.start();
        return;
    }
    applyHandedOffSets();
}

void GameForm::applyHandedOffSets() {
    m_applyingHandOff = true;
    while (m_pendingHandOff) {
        const QString setName = *m_pendingHandOff;
        m_pendingHandOff.reset();
        comeToTheFront();
        QCoreApplication::processEvents();
        if (m_pendingHandOff || m_shutDown) {
            continue;  // a newer name came meanwhile, or the game is ending
        }
        m_player->finish();
        m_picFile = setName;
        m_picForm->setPicFile(setName);
        m_picForm->LoadPictures();
        SetPictures(nullptr);
    }
    m_applyingHandOff = false;
}

// Raises and activates the window; a window system that refuses to hand the focus to a program
// the player is not using gets the request for attention that it allows instead.
void GameForm::comeToTheFront() {
    if (windowState() & Qt::WindowMinimized) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    if (!isVisible()) {
        return;
    }
    raise();
    activateWindow();
    QTimer::singleShot(FocusAnswerMilliseconds, this, [this] {
        if (!isActiveWindow()) {
            QApplication::alert(this);
        }
    });
}

QString GameForm::choosePictureFile(QWidget* owner) {
    const QString file =
        m_picDialog.chooseFile(owner, QCoreApplication::translate("GameForm", "Open"));
    // Only the first dialog of a run starts in the documents folder; later ones open in the
    // folder of the last choice.
    if (!file.isEmpty()) {
        m_picDialog.setInitialFolder(QFileInfo(file).absolutePath());
    }
    return file;
}

void GameForm::openSitePage(const QString& path) {
    platform::shellopen::openAddress((siteAddress() + path).toStdString());
}

QString GameForm::siteAddress() const {
    return QString::fromStdString(game::siteBase(m_store.ReadSetting(
        game::settings::SiteAddress.key, game::settings::SiteAddress.fallback)));
}

}  // namespace shell
