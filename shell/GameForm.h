// The game window: the board, the status strip and the menus around the rules of play.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>

#include "picturesets/GameWindowLink.h"
#include "shell/BoardGeometry.h"
#include "shell/GameMenus.h"
#include "shell/Gradient.h"
#include "shell/PicDialog.h"

namespace game {
class Game;
struct ScoreEntry;
}  // namespace game
namespace picturesets {
class PicForm;
class PictureWindow;
}  // namespace picturesets
namespace platform::settings {
class SettingsStore;
}

namespace shell {

class BestScoresForm;
class BoardSpeech;
class BoardWidget;
class GameSound;
class GameWindowOperations;
class InstanceHandOff;
class AutoPlay;
class HintSearch;
class MovePlayer;
class RulesForm;
class StatusStrip;

// `GameForm` owns the game, the board, the blink timer, the chooser `PicForm` and the rules
// window. The settings store, the sound control and the hand-off channel are the program's and
// outlive the window. Its code is split by job: GameForm.cpp the start-up, the shut-down, the game
// events and the menu handlers; GameFormLayout.cpp the size and layout; GameFormEntries.cpp what
// comes from outside (the hand-off, the picture windows' link). GameMenus builds the menus.
class GameForm : public QMainWindow, public picturesets::GameWindowLink {
    Q_OBJECT

public:
    GameForm(platform::settings::SettingsStore& store, GameSound& sound, InstanceHandOff& handOff);
    ~GameForm() override;

    // The start-up sequence up to the first deal, from the restored sound switch on: the hand-off
    // to a running instance (startInstance) has come before the window was built. A set that the
    // command line gave (`commandLineSet`, "" for none) is shown and stored as the current set.
    void load(const QString& commandLineSet = QString());
    // Shows the window centred on the screen (maximised when so restored).
    void showCentred();

    // What the picture windows and the rules of play use.
    QString PicFile() const override { return m_picFile; }
    void setPicFile(const QString& name) override { m_picFile = name; }
    // Repaints every occupied tile from `pictureForm`'s pictures; nullptr means PicForm.
    void SetPictures(const picturesets::PictureWindow* pictureForm) override;
    // The picture dialog and the maker's pages, for the chooser and the editor.
    QString choosePictureFile(QWidget* owner) override;
    void openSitePage(const QString& path) override;
    void ArrangeSlots();
    void PaintBackground();
    bool Loading() const { return m_loading; }
    // From the close on: the game's boxes are no longer shown, its question is answered No.
    bool shuttingDown() const { return m_shutDown; }
    picturesets::PicForm& picForm() { return *m_picForm; }
    const Twips& twips() const { return m_twips; }

    // The resize handling: keeps the proportions, lays out the board and stores the size.
    void resizeHandling();

    // What the tests and the benchmark look at.
    game::Game& game() { return *m_game; }
    GameWindowOperations& operations() { return *m_operations; }
    MovePlayer& movePlayer() { return *m_player; }
    HintSearch& hintSearch() { return *m_hints; }
    AutoPlay& autoPlay() { return *m_autoPlay; }
    BoardWidget& board() { return *m_board; }
    StatusStrip& statusStrip() { return *m_strip; }
    const GameMenus& menus() const { return m_menus; }
    QSize basePixels() const;
    RulesForm* rulesForm() const;
    BestScoresForm* bestScoresForm() const;

signals:
    // The shut-down sequence has run; the program ends.
    void shutDown();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void connectControls();
    void connectMenus();
    template <typename Event>
    void gameEvent(Event&& event);
    template <typename Change>
    void newPosition(Change&& change);
    void click(int tile);
    void askHint();
    void replay(int level, const game::ScoreEntry& entry);

    void restoreWindowSize();
    QSize availableOuterPixels() const;
    void layOutClient(QSize outer);
    bool isNormalState() const;
    void updateSizeMenu(const TileSize& size);
    void updatePicturesMenu();
    void handedOff(const QString& setName);
    void applyPendingHandOff();
    void applyHandedOffSets();
    void comeToTheFront();
    QString siteAddress() const;

    void showRules();
    void showBestScores();
    void updateUndoMenu();
    void setSize(double factor);
    void customSize();
    void playSoundsClicked(bool checked);
    void animationClicked(int speed);
    void colorBackClicked(bool checked);
    void defaultIconsClicked();
    void selectIconsClicked();
    void webLinkClicked();

    platform::settings::SettingsStore& m_store;
    GameSound& m_sound;
    InstanceHandOff& m_handOff;
    Twips m_twips;

    QWidget* m_client;
    BoardWidget* m_board;
    StatusStrip* m_strip;
    GameMenus m_menus;
    picturesets::PicForm* m_picForm;
    PicDialog m_picDialog;
    std::unique_ptr<GameWindowOperations> m_operations;
    std::unique_ptr<game::Game> m_game;
    MovePlayer* m_player = nullptr;
    HintSearch* m_hints = nullptr;
    AutoPlay* m_autoPlay = nullptr;
    std::optional<int> m_replayLevelBefore;  // the player's level while a replay is shown
    BoardSpeech* m_speech = nullptr;         // a child of the board
    QPointer<RulesForm> m_rules;
    QPointer<BestScoresForm> m_bestScores;

    bool m_loading = false;
    QString m_picFile;
    int m_menuBarHeight = 0;
    QSizeF m_base;            // MinWidth x MinHeight
    double m_lastWidth = 0;   // LastWidth
    bool m_inResize = false;  // InResize
    QSize m_layoutOuter;      // the outer size, in pixels, that the client is laid out for
    Qt::WindowStates m_layoutState;
    bool m_laidOut = false;
    TileSize m_tileSize;
    // The six colourings of the background for the board area they were built for.
    std::array<std::shared_ptr<const Gradient>, 6> m_gradients;
    QSize m_gradientArea;

    // The last set handed over while a modal box was open or another hand-off was applied; it is
    // applied when that ends.
    std::optional<QString> m_pendingHandOff;
    bool m_applyingHandOff = false;
    QTimer m_handOffRetry;
    bool m_shutDown = false;
};

}  // namespace shell
