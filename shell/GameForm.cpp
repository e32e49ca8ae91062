// The game window: its start-up and shut-down, the game events and the menu handlers.
#include "shell/GameForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "game/Game.h"
#include "game/Identity.h"
#include "game/Replay.h"
#include "game/RulesText.h"
#include "game/ScoreTable.h"
#include "game/Settings.h"
#include "game/SoundEvents.h"
#include "picturesets/PicForm.h"
#include "picturesets/SetNames.h"
#include "platform/folders/Folders.h"
#include "platform/folders/GameFiles.h"
#include "platform/qttext/QtText.h"
#include "platform/settings/SettingsStore.h"
#include "platform/shellopen/ShellOpen.h"
#include "shell/AutoPlay.h"
#include "shell/BestScoresForm.h"
#include "shell/BoardSpeech.h"
#include "shell/BoardWidget.h"
#include "shell/DealDialog.h"
#include "shell/GameSound.h"
#include "shell/GameWindowOperations.h"
#include "shell/HintSearch.h"
#include "shell/InstanceHandOff.h"
#include "shell/MovePlayer.h"
#include "shell/RulesForm.h"
#include "shell/StatusStrip.h"

namespace shell {

namespace {

// How often a hand-off that waits for a modal window looks whether it has closed.
constexpr int ModalRetryMilliseconds = 100;

std::string checkText(bool checked) {
    return std::string(checked ? game::settings::CheckedOn : game::settings::CheckedOff);
}

}  // namespace

GameForm::GameForm(platform::settings::SettingsStore& store, GameSound& sound,
                   InstanceHandOff& handOff)
    : m_store(store),
      m_sound(sound),
      m_handOff(handOff),
      m_twips(Twips::ofScreen()),
      m_client(new QWidget(this)),
      m_board(new BoardWidget(m_client)),
      m_strip(new StatusStrip(m_twips, m_client)),
      m_menus(buildGameMenus(menuBar(), this)),
      m_picForm(new picturesets::PicForm(this)) {
    setObjectName(QStringLiteral("GameForm"));
    m_handOffRetry.setSingleShot(true);
    m_handOffRetry.setInterval(ModalRetryMilliseconds);
    connect(&m_handOffRetry, &QTimer::timeout, this, &GameForm::applyPendingHandOff);
    setCentralWidget(m_client);
    m_picForm->setLink(this);
    m_operations =
        std::make_unique<GameWindowOperations>(*this, *m_board, *m_strip, m_sound, m_store);
    m_game = std::make_unique<game::Game>(*m_operations);
    m_game->setNumberedDeals(true);
    m_player = new MovePlayer(*m_game, *m_board, this);
    connect(m_player, &MovePlayer::finished, this, &GameForm::updateUndoMenu);
    m_hints = new HintSearch(this);
    m_autoPlay = new AutoPlay(*m_game, *m_player, *m_hints, this);
    // After a replay the player's own level comes back for the fresh deal.
    connect(m_autoPlay, &AutoPlay::stopping, this, [this] {
        if (m_replayLevelBefore) {
            m_game->setLevel(*m_replayLevelBefore);
            m_strip->level()->setCurrentIndex(m_game->level() - game::MinLevel);
            m_replayLevelBefore.reset();
        }
    });
    connect(m_autoPlay, &AutoPlay::ended, this, &GameForm::updateUndoMenu);
    // The answer marks its group only on the board it was asked for, and never in a game the
    // window plays by itself.
    connect(m_hints, &HintSearch::found, this,
            [this](std::optional<int> tile, const game::Position& askedFor) {
                if (!tile || m_autoPlay->running() || !(askedFor == m_game->position())) return;
                gameEvent([&] { m_game->showHint(*tile); });
                // The cursor goes to the hinted group: Space plays it, a screen reader hears it.
                m_board->setCursorTile(*tile);
            });
    connectControls();
    m_speech = new BoardSpeech(*m_board, *m_game);
    connectMenus();
    // The board first, then the strip's controls from left to right.
    QWidget::setTabOrder(m_board, m_strip->resetButton());
    QWidget::setTabOrder(m_strip->resetButton(), m_strip->level());
    QWidget::setTabOrder(m_strip->level(), m_strip->helpButton());
    m_board->setFocus();
    updateUndoMenu();
}

GameForm::~GameForm() {
    // The game's window operations reach the widgets: stop everything before they go.
    m_operations->stopBlinkTimer();
    delete m_autoPlay;
    delete m_hints;
    delete m_player;
}

// An event that changes the position sees the board as the position is: a move still shown is
// shown to its end first.
template <typename Event>
void GameForm::gameEvent(Event&& event) {
    m_player->finish();
    event();
    updateUndoMenu();
}

// A deal, or a move taken back or made again: the board shows another position without a move,
// and a screen reader hears the cursor's cell anew.
template <typename Change>
void GameForm::newPosition(Change&& change) {
    gameEvent([&] {
        change();
        m_speech->positionChanged();
    });
}

// A click during a move's showing finishes it and is a move on the board the player now sees.
void GameForm::click(int tile) {
    gameEvent([&] {
        const int movesBefore = m_game->moves();
        game::MoveSteps steps = m_game->clickTile(tile);
        // Heard before the move is shown: its showing may end in a message box.
        if (m_game->moves() != movesBefore) m_speech->moveMade();
        m_player->play(std::move(steps));
    });
}

// The search runs off this thread; its answer comes back through HintSearch::found.
void GameForm::askHint() {
    m_player->finish();
    if (m_game->gameOver() || m_autoPlay->running()) return;
    m_hints->request(m_game->position(), m_game->rules());
}

void GameForm::connectControls() {
    // The hover and the blink work on the position as it will be shown: they let a move go on.
    connect(m_board, &BoardWidget::tileHovered, this,
            [this](int tile) { m_game->hoverTile(tile); });
    connect(m_board, &BoardWidget::backgroundHovered, this, [this] { m_game->hoverBackground(); });
    connect(m_board, &BoardWidget::tileClicked, this, &GameForm::click);
    connect(&m_operations->blinkTimer(), &QTimer::timeout, this, [this] { m_game->blinkTick(); });
    connect(m_strip->resetButton(), &QPushButton::clicked, this,
            [this] { newPosition([&] { m_game->resetClicked(); }); });
    connect(m_strip->level(), &QComboBox::activated, this, [this](int index) {
        newPosition([&] { m_game->levelClicked(index + game::MinLevel); });
    });
    connect(m_strip->helpButton(), &QPushButton::clicked, this, &GameForm::showRules);
}

void GameForm::connectMenus() {
    connect(m_menus.PlaySounds, &QAction::triggered, this, &GameForm::playSoundsClicked);
    connect(m_menus.ChangeSounds, &QAction::triggered, this, [this] {
        const std::string missing = m_sound.showSoundControlPanel();
        if (!missing.empty()) {
            m_operations->message(missing);
        }
    });
    connect(m_menus.AboutSound, &QAction::triggered, this, [this] { m_sound.showAbout(); });
    connect(m_menus.DefaultIcons, &QAction::triggered, this, &GameForm::defaultIconsClicked);
    // The current set's item only shows the set: choosing it leaves it checked.
    connect(m_menus.PreviousIcons, &QAction::triggered, this,
            [this] { m_menus.PreviousIcons->setChecked(true); });
    connect(m_menus.SelectIcons, &QAction::triggered, this, &GameForm::selectIconsClicked);
    connect(m_menus.SetSize32, &QAction::triggered, this, [this] { setSize(SizeFactors[0]); });
    connect(m_menus.SetSize40, &QAction::triggered, this, [this] { setSize(SizeFactors[1]); });
    connect(m_menus.SetSize48, &QAction::triggered, this, [this] { setSize(SizeFactors[2]); });
    connect(m_menus.SetSizeCustom, &QAction::triggered, this, &GameForm::customSize);
    for (int speed = 0; speed < static_cast<int>(m_menus.Anim.size()); ++speed) {
        connect(m_menus.Anim[speed], &QAction::triggered, this,
                [this, speed] { animationClicked(speed); });
    }
    connect(m_menus.ColorBack, &QAction::triggered, this, &GameForm::colorBackClicked);
    connect(m_menus.ExitButton, &QAction::triggered, this, [this] {
        hide();
        close();
    });
    connect(m_menus.WebLink, &QAction::triggered, this, &GameForm::webLinkClicked);
    connect(m_menus.Undo, &QAction::triggered, this,
            [this] { newPosition([&] { m_game->undo(); }); });
    connect(m_menus.Redo, &QAction::triggered, this,
            [this] { newPosition([&] { m_game->redo(); }); });
    connect(m_menus.BestScores, &QAction::triggered, this, &GameForm::showBestScores);
    connect(m_menus.SelectDeal, &QAction::triggered, this, [this] {
        if (const auto number = askDealNumber(this, m_game->dealNumber())) {
            newPosition([&] { m_game->dealNumbered(*number); });
        }
    });
    connect(m_menus.Hint, &QAction::triggered, this, &GameForm::askHint);
    connect(m_menus.Demo, &QAction::triggered, this, [this] {
        m_player->finish();
        m_autoPlay->startDemo();
    });
    connect(m_menus.NewDeal, &QAction::triggered, this,
            [this] { newPosition([&] { m_game->resetClicked(); }); });
    connect(m_menus.Rules, &QAction::triggered, this, &GameForm::showRules);
}

// The menu follows the position after every game event.
void GameForm::updateUndoMenu() {
    m_menus.Undo->setEnabled(m_game->canUndo());
    m_menus.Redo->setEnabled(m_game->canRedo());
}

void GameForm::load(const QString& commandLineSet) {
    m_loading = true;

    // The base size: the board of 18.44 x 11.4 tiles of 480 twips, the status strip of 435 twips
    // and what the window adds around its client area (the menu bar).
    m_menuBarHeight = menuBar()->sizeHint().height();
    m_base = baseWindowSize(0, m_menuBarHeight * m_twips.perPixelY);
    m_lastWidth = m_base.width();
    setMinimumSize(basePixels());
    if (const QScreen* screen = this->screen()) {
        const QSize pixels = screen->geometry().size();
        m_menus.SetSize48->setEnabled(
            SizeFactors[2] * m_base.width() <= pixels.width() * m_twips.perPixelX &&
            SizeFactors[2] * m_base.height() <= pixels.height() * m_twips.perPixelY);
    }

    platform::folders::createTempFolder();
    m_picDialog.setInitialFolder(QString::fromStdString(platform::folders::PersonalPath()));

    const bool playSounds = m_game->beginStartUp();
    m_menus.PlaySounds->setChecked(playSounds);
    m_sound.setEnabled(playSounds);
    m_sound.setAppTitle(std::string(game::AppTitle));
    for (const game::SoundEvent& event : game::SoundEvents) {
        // The wave files lie beside the program in a build folder and in the data folder of an
        // installed prefix, never in the user's program folder.
        const std::string file =
            event.defaultFile.empty()
                ? std::string()
                : platform::folders::gameDataFile(platform::folders::programFileFolder(),
                                                  event.defaultFile)
                      .string();
        m_sound.registerDefaultSound(event.name, file);
    }
    m_game->playStartUpSound();

    QString caption = QStringLiteral("%1 - v%2.%3")
                          .arg(platform::qttext::toQString(game::AppTitle))
                          .arg(game::VersionMajor)
                          .arg(game::VersionMinor);
    if (game::VersionRevision > 0) {
        caption += QStringLiteral(" r%1").arg(game::VersionRevision);
    }
    setWindowTitle(caption);

    restoreWindowSize();
    resizeHandling();
    m_operations->seedFromClock();

    m_menus.ColorBack->setChecked(game::readFlag(*m_operations, game::settings::ColorBack));
    PaintBackground();
    animationClicked(game::storedAnimationSpeed(
        m_store.ReadSetting(game::settings::AnimSpeed.key, game::settings::AnimSpeed.fallback)));

    m_picFile = QString::fromStdString(
        m_store.ReadSetting(game::settings::PicFile.key, game::settings::PicFile.fallback));
    // A stored name that could not be a set name (a folder part, say) means the default pictures.
    if (!picturesets::canNameASet(m_picFile)) {
        m_picFile.clear();
    }
    // The player who opens a set file expects to see it; it stays the current set afterwards.
    if (picturesets::canNameASet(commandLineSet)) {
        m_picFile = commandLineSet;
        m_store.WriteSetting(game::settings::PicFile.key, m_picFile.toStdString());
    }
    m_picForm->setPicFile(m_picFile);
    updatePicturesMenu();
    m_handOff.answer(
        [this](const std::string& setName) { handedOff(QString::fromStdString(setName)); });
    m_picForm->LoadPictures();

    m_game->finishStartUp();
    m_strip->level()->setCurrentIndex(m_game->level() - game::MinLevel);

    m_loading = false;
    // A set handed over while the rest of start-up ran events is shown and stored now.
    applyPendingHandOff();
}

RulesForm* GameForm::rulesForm() const { return m_rules.data(); }

BestScoresForm* GameForm::bestScoresForm() const { return m_bestScores.data(); }

void GameForm::showRules() {
    if (m_rules) {
        m_rules->raise();
        m_rules->activateWindow();
        return;
    }
    m_rules = new RulesForm(
        this, *m_picForm, game::infoAddress(siteAddress().toStdString(), game::AppTitle), m_twips);
    m_rules->move(geometry().center() - m_rules->rect().center());
    m_rules->show();
}

// The stored game is checked where no one sees it before it is shown: an entry edited by hand
// would show a game that is not the one scored. Its deal is a new position, as any deal is.
void GameForm::replay(int level, const game::ScoreEntry& entry) {
    const auto steps = game::checkReplay(level, entry);
    if (!steps) {
        QMessageBox::warning(
            m_bestScores ? static_cast<QWidget*>(m_bestScores) : this, windowTitle(),
            QCoreApplication::translate("GameForm", "This replay does not match its score"));
        return;
    }
    m_autoPlay->stop();
    m_replayLevelBefore = m_game->level();
    newPosition([&] {
        m_game->setLevel(level);
        m_strip->level()->setCurrentIndex(m_game->level() - game::MinLevel);
        m_game->dealNumbered(entry.deal);
    });
    m_autoPlay->startReplay(*steps);
    activateWindow();
}

// The table of the level in play first; the window's own list shows the others.
void GameForm::showBestScores() {
    if (m_bestScores) {
        m_bestScores->showLevel(m_game->level());
        m_bestScores->raise();
        m_bestScores->activateWindow();
        return;
    }
    m_bestScores = new BestScoresForm(
        this, [this](int level) { return game::readScoreTable(*m_operations, level); },
        m_game->level(),
        [this](int level, const game::ScoreEntry& entry) { replay(level, entry); });
    m_bestScores->move(geometry().center() - m_bestScores->rect().center());
    m_bestScores->show();
}

void GameForm::playSoundsClicked(bool checked) {
    if (!m_loading) {
        m_store.WriteSetting(game::settings::PlaySound.key, checkText(checked));
    }
    m_sound.setEnabled(checked);
}

void GameForm::animationClicked(int speed) {
    for (int i = 0; i < static_cast<int>(m_menus.Anim.size()); ++i) {
        m_menus.Anim[i]->setChecked(i == speed);
    }
    m_player->setSpeed(speed);
    if (!m_loading) {
        m_store.WriteSetting(game::settings::AnimSpeed.key, std::to_string(speed));
    }
}

void GameForm::colorBackClicked(bool checked) {
    if (!m_loading) {
        m_store.WriteSetting(game::settings::ColorBack.key, checkText(checked));
    }
    if (checked) {
        PaintBackground();
    } else {
        m_board->clearBackground();
    }
}

void GameForm::defaultIconsClicked() {
    m_picFile.clear();
    m_picForm->setPicFile(QString());
    m_picForm->LoadPictures();
    SetPictures(nullptr);
}

void GameForm::selectIconsClicked() {
    const QString name = m_picForm->ShowList();
    if (name != m_picFile) {
        m_picFile = name;
        SetPictures(nullptr);
    }
}

void GameForm::webLinkClicked() {
    m_game->clearMarks();
    platform::shellopen::openAddress(siteAddress().toStdString());
}

// Closing is never refused and is taken at once: a move still shown is shown to its end without
// its boxes (the best is stored, the score table gets its entry, nothing is sent to the web),
// then "Exit" plays.
void GameForm::closeEvent(QCloseEvent* event) {
    if (!m_shutDown) {
        m_shutDown = true;
        m_player->finish();
        m_operations->stopBlinkTimer();
        // A start during the last sound finds no game here and becomes the running game.
        m_handOff.leave();
        m_sound.playSound(game::sounds::Exit, true);
        hide();
        QCoreApplication::processEvents();
        if (m_rules) {
            m_rules->close();
        }
        if (m_bestScores) {
            m_bestScores->close();
        }
        m_picForm->hide();
        emit shutDown();
    }
    event->accept();
}

}  // namespace shell
