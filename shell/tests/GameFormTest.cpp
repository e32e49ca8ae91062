// Tests of the game window through its real controls: start-up, play with the mouse, sizes,
// options and their stored keys, the rules window and the web addresses.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/RulesText.h"
#include "game/ScoreTable.h"
#include "game/tests/NumberedDeals.h"
#include "picturesets/PicForm.h"
#include "platform/settings/SettingsStore.h"
#include "platform/shellopen/ShellOpen.h"
#include "shell/AutoPlay.h"
#include "shell/BestScoresForm.h"
#include "shell/BoardWidget.h"
#include "shell/CounterBox.h"
#include "shell/GameForm.h"
#include "shell/GameWindowOperations.h"
#include "shell/HintSearch.h"
#include "shell/MovePlayer.h"
#include "shell/RulesForm.h"
#include "shell/StatusStrip.h"
#include "shell/tests/GameWindowFixture.h"
#include "shell/tests/SmallGames.h"
#include "testing/ModalAnswers.h"
#include "testing/QtTestMain.h"

namespace {

using platform::settings::SettingsStore;
using shell_test::GameWindow;
using shell_test::twoTileGame;
using testing_support::ModalAnswers;

}  // namespace

// Drives the whole game window as a player would, with mouse, keys, menu actions and dialogs, and
// checks what the window shows, stores, plays and opens. Each test builds its own GameWindow,
// whose constructor takes the stored keys that start-up should find. Many tests then load a small
// known position, point at a tile until its group is marked, and click. The game changes at the
// click while the move player goes on showing the move, so later effects are polled with QTRY
// macros. Answers to message boxes have to be set up before the action that raises them, and a
// slot ending in _data feeds its rows to the slot of the same name.
class GameFormTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheDefaultsWhenNothingIsStored() {
        GameWindow window;
        shell::GameForm& form = *window.form;
        QCOMPARE(form.size(), form.basePixels());
        QCOMPARE(form.windowTitle(), QStringLiteral("Zelvo - v1.3"));
        QVERIFY(form.menus().PlaySounds->isChecked());
        QVERIFY(form.menus().ColorBack->isChecked());
        QVERIFY(form.board().hasBackground());
        QVERIFY(form.menus().DefaultIcons->isChecked());
        QVERIFY(!form.menus().PreviousIcons->isVisible());
        QVERIFY(form.menus().AnimMenu->menuAction()->isVisible());
        QVERIFY(form.menus().Anim[1]->isChecked());
        QCOMPARE(form.movePlayer().speed(), 1);
        QCOMPARE(form.statusStrip().level()->currentText(), QStringLiteral("5"));
        QCOMPARE(form.game().numShapes(), 5);
        // The count depends on the number of shapes: 234 at the default 5, and 342 at 8 in the
        // next test, which is 36 more for each added shape.
        QCOMPARE(window.counter(game::Counter::ShapesLeft), QStringLiteral("234"));
        QCOMPARE(form.board().tileSize(), QSize(32, 32));
        // The caption, the tile size and the checked size command are three views of one value and
        // have to agree from the start, before any resize has happened.
        QCOMPARE(form.menus().PicSize->text(), QStringLiteral("Size = 32 x 32"));
        QVERIFY(form.menus().SetSize32->isChecked());
        QVERIFY(!form.menus().SetSizeCustom->isChecked());
        QVERIFY(!form.Loading());
        QCOMPARE(form.menus().filler->text(), QString(39, ' '));
        QCOMPARE(form.menus().WebLink->text(), QStringLiteral("Written By Lars Vantreo"));
        // The start-up sound calls, in order, and no "Reset" from the first deal.
        const std::vector<std::string> calls = {
            "enabled",        "title Zelvo",        "register Move Shapes", "register Explosion",
            "register Reset", "register Game Over", "register Exit",        "register Start Up",
            "play Start Up"};
        // The whole log is compared, so order counts as well as content: sound is enabled before
        // the registrations, and the start-up sound is registered before it is played.
        QCOMPARE(window.sound.calls, calls);
        // Restoring the settings writes none of them back.
        for (const char* key : {"PlaySound", "ColorBack", "PicFile", "Shapes", "AnimSpeed", "Width",
                                "Height", "State", "Best5"}) {
            // A key that was not written reads as "<absent>", which a stored value such as "0"
            // cannot be mistaken for. A start-up that set its menus through the same path as a
            // user's click would fail here.
            QCOMPARE(window.stored(key), std::string("<absent>"));
        }
        window.show();
        QVERIFY(!form.isMaximized());
    }

    void restoresTheStoredOptions() {
        // The values cover two spellings of off, "0" and "off". Best8 belongs to the stored level
        // of 8 shapes, so it becomes the best score shown, and State 2 is the maximised window.
        GameWindow window({{"PlaySound", "0"},
                           {"ColorBack", "off"},
                           {"Shapes", "8"},
                           {"Best8", "77618"},
                           {"PicFile", "Birds & Bees"},
                           {"State", "2"}});
        shell::GameForm& form = *window.form;
        QVERIFY(!form.menus().PlaySounds->isChecked());
        // The switch has to be the first call of the log: a sound player disabled after the
        // registrations could already have played something.
        QCOMPARE(window.sound.calls.front(), std::string("disabled"));
        QVERIFY(!form.menus().ColorBack->isChecked());
        QVERIFY(!form.board().hasBackground());
        QCOMPARE(form.game().numShapes(), 8);
        // Three shapes more than the default add 3 x 36 = 108 to the count, 234 + 108 = 342.
        QCOMPARE(window.counter(game::Counter::ShapesLeft), QStringLiteral("342"));
        QCOMPARE(window.counter(game::Counter::BestScore), QStringLiteral("77,618"));
        QVERIFY(!form.menus().DefaultIcons->isChecked());
        QVERIFY(form.menus().PreviousIcons->isVisible());
        QVERIFY(form.menus().PreviousIcons->isChecked());
        // Qt reads a single & in an action's text as the mark of a mnemonic, so the caption
        // doubles it to show one. The name itself, checked in the next line, keeps the single &.
        QCOMPARE(form.menus().PreviousIcons->text(), QStringLiteral("Birds && Bees"));
        QCOMPARE(form.picForm().PicFile(), QStringLiteral("Birds & Bees"));
        window.show();
        // Maximising passes through the window system and need not be done when show() returns,
        // hence the polling.
        QTRY_VERIFY(form.isMaximized());
    }

    // Every key here holds something out of range or unreadable: a level beyond the list, a huge
    // and a negative size, a state that is no number and a set name that climbs out of its
    // directory. Each falls back on its own to what an empty store gives.
    void badStoredValuesGiveSafeDefaults() {
        GameWindow window({{"Shapes", "42"},
                           {"Width", "1e30"},
                           {"Height", "-5"},
                           {"State", "x"},
                           {"PicFile", "../../Elsewhere"}});
        QCOMPARE(window.form->game().numShapes(), 5);
        QCOMPARE(window.form->size(), window.form->basePixels());
        QCOMPARE(window.form->PicFile(), QString());
        // The set name is held in two places, the form and its picture chooser, and a refused name
        // must reach neither.
        QCOMPARE(window.form->picForm().PicFile(), QString());
    }

    // Follows one complete game of three tiles: a pair in column 0 and a single tile of code 2 in
    // column 1. Playing the pair leaves one tile, so the game ends and the messages, counters,
    // stored best score, sounds and web address can all be checked.
    void hoverClickAndGameOverWithTheMouse() {
        GameWindow window;
        window.show();
        shell::GameForm& form = *window.form;
        form.game().loadPosition(twoTileGame());
        shell::BoardWidget& board = form.board();
        const int top = game::cellIndex(0, 9);
        const int bottom = game::cellIndex(0, 10);

        // The single tile comes first: it has no equal neighbour, so nothing is marked, and the
        // following move to the pair is a real change of tile.
        window.pointAt(game::cellIndex(1, 10));
        QTRY_COMPARE(form.game().markCount(), 0);
        QTest::mouseMove(&board, window.centre(bottom));
        QTRY_COMPARE(form.game().markCount(), 2);
        QVERIFY(board.isMarked(top));
        QVERIFY(board.isMarked(bottom));
        // Moving within the group keeps it; the bare background clears it.
        QTest::mouseMove(&board, window.centre(top));
        QCOMPARE(form.game().markCount(), 2);
        // The point (2, 2) lies in the margin before the first tile. Column 0 starts at 0.22 tiles
        // and row 0 at 0.2, which at 32 pixels is about 7 and 6 pixels.
        QTest::mouseMove(&board, QPoint(2, 2));
        QTRY_VERIFY(!board.isMarked(top));
        QTest::mouseMove(&board, window.centre(top));
        QTRY_COMPARE(form.game().markCount(), 2);

        std::vector<std::string> opened;
        // While this object lives, addresses go to the lambda and no browser is started. It is
        // declared after the vector it fills, so it is destroyed first and cannot write to a
        // vector that is gone.
        platform::shellopen::ScopedOpener capture(
            [&](const std::string& address) { opened.push_back(address); });
        // Start-up and the hovering are cut from the log here, so that the later comparison of the
        // full list covers the click alone.
        window.sound.calls.clear();
        ModalAnswers answers;
        // The boxes are modal and would wait for a person, so the answer has to be in place before
        // the click that ends the game.
        answers.answerEveryMessage(QMessageBox::Yes);
        QTest::mouseClick(&board, Qt::LeftButton, {}, window.centre(top));
        QTRY_VERIFY(form.game().gameOver());
        // The boxes come after the move has been shown, later than the end of the game itself, so
        // their number is polled separately.
        QTRY_COMPARE(answers.messages.size(), std::size_t(2));
        QCOMPARE(answers.messages[0].text,
                 QStringLiteral("Game Over!\n\nYour final score is 1\n\n\n"
                                "Save your score on the web?"));
        QCOMPARE(
            answers.messages[1].text,
            QStringLiteral("Your score is number 1 in the table of best scores for 3 shapes."));
        QCOMPARE(answers.messages[0].title, QStringLiteral("Zelvo"));
        // The default button is No although the test answers Yes: pressing Enter at this question
        // must not send the score.
        QCOMPARE(answers.messages[0].defaultButton, QMessageBox::No);
        QCOMPARE(window.counter(game::Counter::PlayScore), QStringLiteral("1"));
        QCOMPARE(window.counter(game::Counter::TotalScore), QStringLiteral("1"));
        QCOMPARE(window.counter(game::Counter::ShapesLeft), QStringLiteral("1"));
        // The position is read from the game here and from the board in the next two checks, so
        // both must have followed the closing up.
        QCOMPARE(form.game().code(bottom), 2);  // column 1 closed up into column 0
        QVERIFY(board.isBlank(top));
        QVERIFY(!board.isBlank(bottom));
        // The key carries the level: the loaded position is for 3 shapes, so the score goes to
        // Best3 and not to the key of the default level 5.
        QCOMPARE(window.stored("Best3"), std::string("1"));
        const std::vector<std::string> sounds = {"play Move Shapes", "play Game Over"};
        QCOMPARE(window.sound.calls, sounds);
        QCOMPARE(opened.size(), std::size_t(1));
        const std::string& address = opened.front();
        // rfind with start 0 tests that the text begins with this prefix. The value of GameID is
        // left out of the comparison, and the version behind it is looked for separately.
        QVERIFY2(address.rfind("https://www.example.com/games/addscore.asp?GameName=Zelvo&"
                               "GameLevel=3&Score=1&GameID=",
                               0) == 0,
                 address.c_str());
        QVERIFY2(address.find("&Version=1.3") != std::string::npos, address.c_str());

        // After the end, clicks do nothing until the next deal.
        QTest::mouseClick(&board, Qt::LeftButton, {}, window.centre(bottom));
        QCOMPARE(form.game().code(bottom), 2);
        // The Reset button is the way on after an ended game: it deals, clears the game-over state
        // and plays its sound, unlike the first deal at start-up, which stays silent.
        QTest::mouseClick(form.statusStrip().resetButton(), Qt::LeftButton);
        QVERIFY(!form.game().gameOver());
        QCOMPARE(window.sound.calls.back(), std::string("play Reset"));
    }

    // The answer decides about the web page alone. The best score is stored either way, which the
    // last check of this test pins down.
    void answeringNoOpensNothing() {
        GameWindow window;
        window.show();
        window.form->game().loadPosition(twoTileGame());
        std::vector<std::string> opened;
        platform::shellopen::ScopedOpener capture(
            [&](const std::string& address) { opened.push_back(address); });
        ModalAnswers answers;
        answers.answerEveryMessage(QMessageBox::No);
        shell::BoardWidget& board = window.form->board();
        window.pointAt(game::cellIndex(0, 10));
        QTest::mouseClick(&board, Qt::LeftButton, {}, window.centre(game::cellIndex(0, 10)));
        QVERIFY(window.form->game().gameOver());
        // The game is already over when the click returns, but the move is still being shown.
        // Without this wait the check for opened addresses could pass simply because the question
        // had not been asked yet.
        QTRY_VERIFY(!window.form->movePlayer().running());
        QVERIFY(opened.empty());
        QCOMPARE(window.stored("Best3"), std::string("1"));
    }

    // Pointing at a bomb picks the shape it will clear and shows that shape's picture for a moment
    // in place of the bomb. The test follows the picture there and back, then clicks.
    void theBombBlinksOnceWhenPointedAt() {
        GameWindow window;
        window.show();
        game::StartPosition position;
        position.level = 5;
        position.shapeOrder = {3, 1, 2, 0, 4, 5, 6, 7, 8, 9};
        for (int row = 0; row < game::Rows; ++row) {
            // Codes 4 and 2 alternate down the column, so no two neighbours are equal and there is
            // no group to play. The bomb placed on row 5 is the one possible move.
            position.codes[game::cellIndex(0, row)] = row % 2 == 0 ? 4 : 2;
        }
        const int bombTile = game::cellIndex(0, 5);
        position.codes[bombTile] = game::Bomb;
        shell::GameForm& form = *window.form;
        form.game().loadPosition(position);
        // Copies of a QPixmap share their cache key, so equal keys show that the board holds the
        // very picture of the set, with no comparison of pixels.
        const qint64 bombPicture = form.picForm().Pic(game::BombPicture).cacheKey();
        QCOMPARE(form.board().picture(bombTile).cacheKey(), bombPicture);
        window.pointAt(bombTile);
        QTRY_VERIFY(form.game().bombShape() != 0);
        // Pictures are numbered from 0 and shape codes from 1, hence the minus one: a bomb that
        // stands for code 4 shows Pic(3).
        QTRY_COMPARE(form.board().picture(bombTile).cacheKey(),
                     form.picForm().Pic(form.game().bombShape() - 1).cacheKey());
        QTRY_COMPARE(form.board().picture(bombTile).cacheKey(), bombPicture);
        // The blink has to be over before the click, or a late tick of the timer could still
        // change the tile's picture during the checks that follow.
        QTRY_VERIFY(!form.operations().blinkTimer().isActive());

        // Clicking it clears every tile of its shape, with the explosion and no points.
        const int shape = form.game().bombShape();
        window.sound.calls.clear();
        QTest::mouseClick(&form.board(), Qt::LeftButton, {}, window.centre(bombTile));
        QCOMPARE(form.game().code(bombTile) == game::Bomb, false);
        QTRY_VERIFY(!form.movePlayer().running());
        QCOMPARE(window.sound.calls.front(), std::string("play Explosion"));
        // A blast gives no points, however many tiles it takes.
        QCOMPARE(window.counter(game::Counter::PlayScore), QStringLiteral("0"));
        for (int tile = 0; tile < game::CellCount; ++tile) {
            // The whole board is searched because the remaining tiles have fallen to new cells. If
            // the shape is 4, for example, the tiles of rows 0, 2, 4, 6, 8 and 10 go with the
            // bomb, and the four tiles of code 2 drop to the bottom.
            QVERIFY(form.game().code(tile) != shape);
            QVERIFY(form.game().code(tile) != game::Bomb);
        }
    }

    void clearingTheBoardDoublesTheScoreWithAMessage() {
        GameWindow window;
        window.show();
        game::StartPosition position;
        position.level = 3;
        // Three equal tiles in one column are the whole board, so a single click clears it and
        // ends the game.
        position.codes[game::cellIndex(0, 10)] = 2;
        position.codes[game::cellIndex(0, 9)] = 2;
        position.codes[game::cellIndex(0, 8)] = 2;
        window.form->game().loadPosition(position);
        window.pointAt(game::cellIndex(0, 10));
        QTRY_COMPARE(window.form->game().markCount(), 3);
        ModalAnswers answers;
        answers.answerEveryMessage(QMessageBox::No);
        QTest::mouseClick(&window.form->board(), Qt::LeftButton, {},
                          window.centre(game::cellIndex(0, 10)));
        QTRY_VERIFY(window.form->game().gameOver());
        // Comparing the complete list fixes the order: the bonus comes first, so that the score in
        // the next box is already the doubled one. The three tiles give 4 points, and doubling
        // makes them 8.
        QCOMPARE(answers.messageTexts(),
                 (QStringList{"Double Score Bouns!\n\nYou cleared the board!",
                              "Game Over!\n\nYour final score is 8\n\n\n"
                              "Save your score on the web?",
                              "Your score is number 1 in the table of best scores "
                              "for 3 shapes."}));
        QCOMPARE(window.counter(game::Counter::TotalScore), QStringLiteral("8"));
    }

    void theAnimationMenuLetsTilesFall() {
        GameWindow window;
        window.show();
        shell::GameForm& form = *window.form;
        game::StartPosition position = twoTileGame();
        // The extra tile sits on top of the pair and has another code, so the group stays at two
        // tiles and this one has to fall when they go.
        position.codes[game::cellIndex(0, 8)] = 3;
        form.game().loadPosition(position);
        form.menus().Anim[1]->trigger();  // Fast
        window.pointAt(game::cellIndex(0, 10));
        QTRY_COMPARE(form.game().markCount(), 2);
        ModalAnswers answers;
        answers.answerEveryMessage(QMessageBox::No);
        QTest::mouseClick(&form.board(), Qt::LeftButton, {}, window.centre(game::cellIndex(0, 10)));
        QTRY_VERIFY(form.game().gameOver());
        // With rows 9 and 10 emptied, the tile drops two rows from 8 to 10. The game, the picture
        // on the board and the blank cell left behind are checked separately, since the animation
        // paints tiles at places between the cells.
        QCOMPARE(form.game().code(game::cellIndex(0, 10)), 3);
        QCOMPARE(form.board().picture(game::cellIndex(0, 10)).cacheKey(),
                 form.picForm().Pic(2).cacheKey());
        // The cell the tile fell from must end blank: a picture left there would be a remainder of
        // the animation.
        QVERIFY(form.board().isBlank(game::cellIndex(0, 8)));
    }

    // A click while a blast is still shown finishes it at once and is a move on the board the
    // player then sees.
    void aClickDuringAMoveFinishesItAndIsTakenAsAMove() {
        GameWindow window;
        window.show();
        shell::GameForm& form = *window.form;
        form.game().loadPosition(shell_test::threePairsAndABomb());
        QTest::mouseClick(&form.board(), Qt::LeftButton, {}, window.centre(game::cellIndex(3, 10)));
        // The model counts the move at the click, while the player is still showing the blast. The
        // gap between the two is what this test works in.
        QVERIFY(form.movePlayer().running());
        QCOMPARE(form.game().moves(), 1);
        // Two pairs are left, closed up to the left whichever the bomb took.
        window.pointAt(game::cellIndex(0, 10));
        QTRY_COMPARE(form.game().markCount(), 2);
        // The second group is found on the new position although the old move is still on show, so
        // pointing must not end the animation; the click after it does.
        QVERIFY(form.movePlayer().running());
        QTest::mouseClick(&form.board(), Qt::LeftButton, {}, window.centre(game::cellIndex(0, 10)));
        QCOMPARE(form.game().moves(), 2);
        QTRY_VERIFY(!form.movePlayer().running());
        // Two moves overlapped in time, so the board is compared with the game as a whole to show
        // that no tile of the first animation stayed behind.
        QVERIFY(shell_test::showsThePosition(form));
        QVERIFY(form.menus().Undo->isEnabled());
    }

    // Factors are multiples of the base size, whose tiles are 32 pixels, so 1.25 means tiles of
    // 40. The rows cover a drag of each edge, a corner drag in which the width decides, and a
    // request below the base size, which ends at 1.0.
    void resizingKeepsTheProportions_data() {
        QTest::addColumn<double>("startFactor");
        QTest::addColumn<double>("widthFactor");
        QTest::addColumn<double>("heightFactor");
        QTest::addColumn<double>("expectedFactor");
        QTest::newRow("bottom edge: the width follows") << 1.0 << 1.0 << 1.25 << 1.25;
        QTest::newRow("right edge: the height follows") << 1.0 << 1.25 << 1.0 << 1.25;
        QTest::newRow("corner: the height follows the width") << 1.0 << 1.5 << 1.2 << 1.5;
        QTest::newRow("below the base size") << 1.25 << 0.8 << 0.8 << 1.0;
    }
    void resizingKeepsTheProportions() {
        QFETCH(double, startFactor);
        QFETCH(double, widthFactor);
        QFETCH(double, heightFactor);
        QFETCH(double, expectedFactor);
        GameWindow window;
        window.show();
        shell::GameForm& form = *window.form;
        const QSize base = form.basePixels();
        // The row that shrinks has to start from a larger window. From the base size the expected
        // result would already be there, and the check would pass without any resize being
        // handled.
        if (startFactor != 1.0) {
            form.menus().SetSize40->trigger();
            QTRY_COMPARE(form.board().tileSize(), QSize(40, 40));
        }
        form.resize(qRound(base.width() * widthFactor), qRound(base.height() * heightFactor));
        const QSize expected(qRound(base.width() * expectedFactor),
                             qRound(base.height() * expectedFactor));
        // One side is computed from the other and rounded, so each may be a pixel off the value
        // worked out here.
        QTRY_VERIFY2(qAbs(form.width() - expected.width()) <= 1 &&
                         qAbs(form.height() - expected.height()) <= 1,
                     qPrintable(QStringLiteral("%1x%2").arg(form.width()).arg(form.height())));
        // The tile follows the factor the window settled on and not the one asked for: 32 x 1.5 =
        // 48 for the corner drag, and 32 for the request below the base size.
        const int tile = qRound(32 * expectedFactor);
        QTRY_COMPARE(form.board().tileSize(), QSize(tile, tile));
        // Sizes are stored in twips, 15 to the pixel, so a width of 600 pixels is written as 9000.
        // The form's real width is used, which makes the check exact in spite of the tolerance
        // above.
        QCOMPARE(window.stored("Width"), QString::number(form.width() * 15).toStdString());
        QCOMPARE(window.stored("Height"), QString::number(form.height() * 15).toStdString());
        QCOMPARE(window.stored("State"), std::string("0"));
    }

    void draggingTheBottomEdgeStepByStepKeepsTheWidthFollowing() {
        GameWindow window;
        window.show();
        shell::GameForm& form = *window.form;
        const QSize base = form.basePixels();
        // Each step of the drag keeps the width the window got from the step before.
        for (const double factor : {1.1, 1.2, 1.3}) {
            // Passing the current width makes the height the one side that changes, as in a drag
            // of the bottom edge. A form that compared with the base width would take the grown
            // width for a change by the user and let the height follow it.
            form.resize(form.width(), qRound(base.height() * factor));
            // Waiting here is part of the scenario: the corrected width has to arrive before the
            // next step reads it with form.width().
            QTRY_VERIFY2(
                qAbs(form.width() - qRound(base.width() * factor)) <= 1 &&
                    qAbs(form.height() - qRound(base.height() * factor)) <= 1,
                qPrintable(
                    QStringLiteral("%1: %2x%3").arg(factor).arg(form.width()).arg(form.height())));
        }
    }

    // The first column is an index into the array of size commands built in the test, where 0 is
    // the 32-pixel command and 1 the 40-pixel one.
    void sizeCommands_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("tile");
        QTest::addColumn<QString>("caption");
        QTest::newRow("40 x 40") << 1 << 40 << "Size = 40 x 40";
        QTest::newRow("back to 32 x 32") << 0 << 32 << "Size = 32 x 32";
    }
    void sizeCommands() {
        QFETCH(int, command);
        QFETCH(int, tile);
        QFETCH(QString, caption);
        GameWindow window;
        window.show();
        shell::GameForm& form = *window.form;
        const GameMenusRef menus = form.menus();
        QAction* commands[] = {menus.SetSize32, menus.SetSize40, menus.SetSize48};
        // A new window already has tiles of 32, so the row for that command first goes to 40 and
        // gives the command something to change.
        if (command == 0) {
            menus.SetSize40->trigger();
            QTRY_COMPARE(form.board().tileSize(), QSize(40, 40));
        }
        commands[command]->trigger();
        QTRY_COMPARE(form.board().tileSize(), QSize(tile, tile));
        QCOMPARE(menus.PicSize->text(), caption);
        for (int i = 0; i < 3; ++i) {
            // The size commands behave as one choice: the chosen one is checked and the other two
            // are not.
            QCOMPARE(commands[i]->isChecked(), i == command);
        }
        QVERIFY(!menus.SetSizeCustom->isChecked());
        const QRect screen = form.screen()->geometry();
        // Halving both centres allows for the pixel lost when an odd difference is split: 958 and
        // 959 both give 479. The check is for the horizontal centre.
        QCOMPARE(form.geometry().center().x() / 2, screen.center().x() / 2);
    }

    void aTileSizeOffTheCommandsIsCustom() {
        GameWindow window;
        window.show();
        shell::GameForm& form = *window.form;
        // The width alone is changed to that of 45-pixel tiles, a factor of 45 / 32 = 1.40625, and
        // the height is left to follow. No size command has this tile size, so the custom entry
        // takes the mark.
        form.resize(qRound(form.basePixels().width() * 45.0 / 32), form.height());
        QTRY_COMPARE(form.board().tileSize(), QSize(45, 45));
        QCOMPARE(form.menus().PicSize->text(), QStringLiteral("Size = 45 x 45"));
        QVERIFY(form.menus().SetSizeCustom->isChecked());
        QVERIFY(!form.menus().SetSize32->isChecked());
        ModalAnswers answers;
        answers.answerEveryMessage(QMessageBox::Ok);
        // Choosing the custom entry changes no size; it explains how to get one. The checks below
        // make sure that its mark and the tile size both survive the trigger.
        form.menus().SetSizeCustom->trigger();
        QCOMPARE(answers.lastMessageText(),
                 QStringLiteral("To set a custom size simply resize the game window."));
        QVERIFY(form.menus().SetSizeCustom->isChecked());
        QCOMPARE(form.board().tileSize(), QSize(45, 45));
    }

    void maximisingStoresOnlyTheStateAndRestoringGivesTheSizeBack() {
        GameWindow window;
        window.show();
        shell::GameForm& form = *window.form;
        form.menus().SetSize40->trigger();
        QTRY_COMPARE(form.board().tileSize(), QSize(40, 40));
        const QSize normal = form.size();
        // This stored width belongs to the normal window and is the value that maximising must
        // leave alone. Were it overwritten by the maximised width, the next start would have no
        // normal size to go back to.
        const std::string width = window.stored("Width");
        form.showMaximized();
        QTRY_VERIFY(form.size() != normal);
        QCOMPARE(window.stored("State"), std::string("2"));
        QCOMPARE(window.stored("Width"), width);
        form.showNormal();
        // The size and the tiles are polled one after the other, since the board is laid out again
        // after the window has its size back.
        QTRY_COMPARE(form.size(), normal);
        QTRY_COMPARE(form.board().tileSize(), QSize(40, 40));
        // Back at its corner: column 0 at 0.22 tiles, row 0 at 0.2 tiles.
        QCOMPARE(form.board().tileRect(0).topLeft(), QPoint(9, 8));
        QCOMPARE(window.stored("State"), std::string("0"));
        QCOMPARE(window.stored("Width"), width);
    }

    void maximisedTheWholeBoardFitsItsArea_data() {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("maximised") << false;
        QTest::newRow("full screen") << true;
    }

    // The test screen is 1920 x 1080, wider than the board's ratio: maximised, the height is the
    // tighter side and the tiles follow it; the board sits in the middle of its area.
    void maximisedTheWholeBoardFitsItsArea() {
        QFETCH(bool, fullScreen);
        GameWindow window;
        window.show();
        shell::GameForm& form = *window.form;
        // The expectations below depend on a screen clearly wider than the board's proportions. On
        // another screen the width could be the tighter side, so the test stops here with a plain
        // reason.
        QVERIFY(form.screen()->availableGeometry().width() >=
                form.screen()->availableGeometry().height() * 1.5);
        if (fullScreen) {
            form.showFullScreen();
        } else {
            form.showMaximized();
        }
        // The new size arrives through the window system. Reading tile places before that would
        // measure the normal layout.
        QTRY_VERIFY(form.width() > 2 * form.basePixels().width());
        const shell::BoardWidget& board = form.board();
        QTRY_VERIFY(board.tileSize().width() > 64);
        const QRect lastRow = board.tileRect(game::cellIndex(17, 10));
        // Cell (17, 10) is the bottom right corner of the board. If the tiles followed the width
        // on this wide screen, this cell would be the first to fall outside.
        QVERIFY2(board.rect().contains(lastRow),
                 qPrintable(QStringLiteral("tile %1, row 10 ends at %2, the board at %3")
                                .arg(board.tileSize().width())
                                .arg(lastRow.bottom())
                                .arg(board.height())));
        QVERIFY(board.tileRect(game::cellIndex(0, 10)).bottom() < form.statusStrip().y());
        QCOMPARE(board.tileSize().width(), board.tileSize().height());

        // As much room left of column 0 as right of column 17, above row 0 as below row 10, give
        // or take the rounding of the tiles' places (a pixel) and of the board's (another).
        const QRect firstRow = board.tileRect(game::cellIndex(0, 0));
        const int left = firstRow.left();
        // QRect::right() is the last pixel inside the rectangle, so the room beyond it is width -
        // 1 - right: a tile that ends at pixel 99 of a board 100 wide leaves 0. The room at the
        // bottom is worked out the same way.
        const int right = board.width() - 1 - lastRow.right();
        const int top = firstRow.top();
        const int bottom = board.height() - 1 - lastRow.bottom();
        QVERIFY2(std::abs(left - right) <= 2 && std::abs(top - bottom) <= 2,
                 qPrintable(QStringLiteral("left %1, right %2, top %3, bottom %4")
                                .arg(left)
                                .arg(right)
                                .arg(top)
                                .arg(bottom)));
        // More than a whole tile of room on the left shows that the board was really moved to the
        // middle. In the normal layout column 0 starts at just 0.22 tiles.
        QVERIFY(left > board.tileSize().width());
        // The pointer finds the tiles at their new places.
        QCOMPARE(board.tileAt(lastRow.center()), game::cellIndex(17, 10));
        // One pixel up and left of the first tile is bare background, which gives -1. An offset
        // used for painting but not for finding tiles would fail one of these two checks.
        QCOMPARE(board.tileAt(firstRow.topLeft() - QPoint(1, 1)), -1);
    }

    // The values are twips, 15 to the pixel: 45000 x 31485 is 3000 x 2099 pixels, 40000 is about
    // 2667 pixels wide and 30000 is 2000 high. Each row breaks a limit of the 1920 x 1080 screen
    // in another way: both sides, the width alone or the height alone.
    void aRestoredSizeNeverExceedsTheScreen_data() {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::newRow("a 4K screen's size") << "45000"
                                            << "31485";
        QTest::newRow("wider than the screen only") << "40000"
                                                    << "9000";
        QTest::newRow("taller than the screen only") << "9000"
                                                     << "30000";
    }
    void aRestoredSizeNeverExceedsTheScreen() {
        QFETCH(QString, width);
        QFETCH(QString, height);
        GameWindow window({{"Width", width.toStdString()}, {"Height", height.toStdString()}});
        window.show();
        shell::GameForm& form = *window.form;
        const QRect area = form.screen()->availableGeometry();
        // The frame is compared and not the window's own size, because title bar and borders must
        // fit the usable part of the screen as well.
        QVERIFY2(area.contains(form.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                     .arg(form.x())
                                                                     .arg(form.y())
                                                                     .arg(form.width())
                                                                     .arg(form.height())));
        const QSize base = form.basePixels();
        // Compares the proportions without dividing. A width one pixel off changes the difference
        // by the base height, and a height one pixel off by the base width, so the bound allows a
        // pixel of rounding on each side.
        QVERIFY(qAbs(form.width() * base.height() - form.height() * base.width()) <=
                base.width() + base.height());
        // Fitting the window is not enough if the board is cut off inside it, so the centre of the
        // last tile is checked too.
        QVERIFY(form.board().rect().contains(window.centre(game::cellIndex(17, 10))));
    }

    // A deal paints a new colouring but builds no new background for a colouring it has: the
    // six of one board size are built once.
    void dealsReuseTheBackgroundsOfTheirSize() {
        GameWindow window;
        window.show();
        shell::GameForm& form = *window.form;
        // Backgrounds are told apart by address, so one that was built again would count as
        // another even if it looked the same.
        std::set<const shell::Gradient*> built;
        for (int deal = 0; deal < 40; ++deal) {
            form.game().resetClicked();
            QVERIFY(form.board().hasBackground());
            built.insert(form.board().background());
        }
        QVERIFY2(built.size() <= 6, qPrintable(QString::number(built.size())));
        // The lower bound keeps the test honest: a board that kept one background for all 40 deals
        // would satisfy the upper bound as well.
        QVERIFY(built.size() > 1);
    }

    void optionsStoreTheirKeys() {
        GameWindow window;
        window.show();
        shell::GameForm& form = *window.form;
        const GameMenusRef menus = form.menus();
        menus.PlaySounds->trigger();
        // The first trigger switches the sound off and the second on again. Off is stored as "0"
        // and on as "-1", and the sound player is told at the same time.
        QCOMPARE(window.stored("PlaySound"), std::string("0"));
        QCOMPARE(window.sound.calls.back(), std::string("disabled"));
        menus.PlaySounds->trigger();
        QCOMPARE(window.stored("PlaySound"), std::string("-1"));
        QCOMPARE(window.sound.calls.back(), std::string("enabled"));

        menus.ColorBack->trigger();
        QCOMPARE(window.stored("ColorBack"), std::string("0"));
        QVERIFY(!form.board().hasBackground());
        // A deal paints a new background when the option is on, so the test deals with it off to
        // see that the choice is respected.
        form.statusStrip().resetButton()->click();
        QVERIFY(!form.board().hasBackground());
        menus.ColorBack->trigger();
        QCOMPARE(window.stored("ColorBack"), std::string("-1"));
        QVERIFY(form.board().hasBackground());

        menus.Anim[2]->trigger();
        QCOMPARE(window.stored("AnimSpeed"), std::string("2"));
        QCOMPARE(form.movePlayer().speed(), 2);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(menus.Anim[i]->isChecked(), i == 2);
        }

        QComboBox* level = form.statusStrip().level();
        QTest::mouseClick(level, Qt::LeftButton);
        level->setCurrentIndex(5);
        // QComboBox sends activated() for a choice by the user and not for setCurrentIndex(), so
        // the test sends it itself. The list starts at 3 shapes, so index 5 is 8 shapes.
        emit level->activated(5);
        QCOMPARE(window.stored("Shapes"), std::string("8"));
        QCOMPARE(form.game().numShapes(), 8);

        menus.DefaultIcons->trigger();
        QCOMPARE(window.stored("PicFile"), std::string(""));
        QVERIFY(menus.DefaultIcons->isChecked());

        menus.ChangeSounds->trigger();
        menus.AboutSound->trigger();
        // The last two entries of the log are taken, since the earlier ones come from start-up and
        // the options above. They show that each menu item reaches its own call, in the order
        // triggered.
        const std::vector<std::string> last(window.sound.calls.end() - 2, window.sound.calls.end());
        QCOMPARE(last, (std::vector<std::string>{"panel", "about"}));
    }

    void selectPicturesKeepsTheSetWhenTheChoiceIsUnchanged() {
        GameWindow window({{"PicFile", "Birds"}, {"Shapes", "5"}});
        window.show();
        // The chooser is modal: Cancel it once it shows.
        QTimer::singleShot(0, &window.form->picForm(), [&] { window.form->picForm().reject(); });
        // trigger() returns after the modal chooser has closed. The timer therefore has to be
        // queued before it, to fire inside the chooser's own event loop; queued afterwards it
        // would come too late.
        window.form->menus().SelectIcons->trigger();
        QCOMPARE(window.form->PicFile(), QStringLiteral("Birds"));
        QCOMPARE(window.stored("PicFile"), std::string("Birds"));
        window.form->menus().DefaultIcons->trigger();
        QCOMPARE(window.form->PicFile(), QString());
        // The menu item for the previous set stands for the stored name, so it disappears together
        // with that name.
        QVERIFY(!window.form->menus().PreviousIcons->isVisible());
        QCOMPARE(window.stored("PicFile"), std::string(""));
    }

    void theRulesWindowStaysBesideTheGame() {
        GameWindow window;
        window.show();
        shell::GameForm& form = *window.form;
        QTest::mouseClick(form.statusStrip().helpButton(), Qt::LeftButton);
        shell::RulesForm* rules = form.rulesForm();
        QVERIFY(rules != nullptr);
        QVERIFY(rules->isVisible());
        QVERIFY(!rules->isModal());
        QCOMPARE(rules->windowTitle(), QStringLiteral("Rules"));
        // The game window is the parent, so the rules stay above it and are destroyed with it,
        // while being non-modal leaves the game playable.
        QCOMPARE(rules->parentWidget(), &form);
        QString expected = QString::fromStdString(game::rulesText("Zelvo"));
        // The rules text separates its lines with carriage returns, and the label shows line
        // feeds, so the expected text is converted before the comparison.
        expected.replace('\r', '\n');
        QCOMPARE(rules->rulesLabel()->text(), expected);
        // Equal cache keys show that the rules use the wild and bomb pictures of the set in play
        // and no copies of their own.
        QCOMPARE(rules->wild()->pixmap().cacheKey(),
                 form.picForm().Pic(game::WildPicture).cacheKey());
        QCOMPARE(rules->bomb()->pixmap().cacheKey(),
                 form.picForm().Pic(game::BombPicture).cacheKey());

        std::vector<std::string> opened;
        platform::shellopen::ScopedOpener capture(
            [&](const std::string& address) { opened.push_back(address); });
        QTest::mouseClick(rules->moreButton(), Qt::LeftButton);
        QCOMPARE(opened, std::vector<std::string>{"https://www.example.com/info.asp?sub=Zelvo"});

        // The game keeps taking clicks meanwhile, and Rules again brings the same window.
        form.statusStrip().level()->setCurrentIndex(0);
        emit form.statusStrip().level()->activated(0);
        QCOMPARE(form.game().numShapes(), 3);
        QTest::mouseClick(form.statusStrip().helpButton(), Qt::LeftButton);
        // The same pointer means that the open window was brought back. A second one would leave
        // the first without an owner that knows it.
        QCOMPARE(form.rulesForm(), rules);
        QTest::mouseClick(rules->closeButton(), Qt::LeftButton);
        // The form forgets the window once its closing has been processed, which may take a turn
        // of the event loop, so this is polled.
        QTRY_COMPARE(form.rulesForm(), nullptr);
    }

    // Every shortcut of the window and the board's own keys, below the written rules and inside
    // the window; the manual page names the same keys.
    void theRulesWindowAndTheManualListTheKeys() {
        GameWindow window;
        window.show();
        shell::GameForm& form = *window.form;
        QTest::mouseClick(form.statusStrip().helpButton(), Qt::LeftButton);
        shell::RulesForm* rules = form.rulesForm();
        QVERIFY(rules != nullptr);
        QCOMPARE(rules->keysHeading()->text(), QStringLiteral("Keys"));
        QVERIFY(rules->keysHeading()->geometry().top() > rules->closeButton()->geometry().bottom());
        QVERIFY(rules->keys()->geometry().top() >= rules->keysHeading()->geometry().bottom());
        QVERIFY(rules->keys()->geometry().bottom() < rules->height());
        // At 15 twips to the pixel, 6735 / 15 = 449. The key list has to wrap inside this width
        // and may make the window taller but not wider.
        QCOMPARE(rules->width(), 449);  // 6735 twips
        // A wrapped label needs a height that depends on its width. If the label were lower than
        // that, its last lines would be cut off without any other sign.
        QVERIFY(rules->keys()->heightForWidth(rules->keys()->width()) <= rules->keys()->height());

        // These keys are handled by the board itself and belong to no action, so the search
        // through the actions below cannot find them.
        QStringList keys{QStringLiteral("Arrow keys"), QStringLiteral("Space"),
                         QStringLiteral("Enter")};
        int shortcuts = 0;
        for (const QAction* action : form.findChildren<QAction*>()) {
            for (const QKeySequence& shortcut : action->shortcuts()) {
                // The portable form spells a key the same on every platform and in every language,
                // which lets it be looked up in the fixed texts of the window and the manual.
                keys << shortcut.toString(QKeySequence::PortableText);
                ++shortcuts;
            }
        }
        // Guards the loops: with no shortcuts found, the checks below would pass on the three
        // board keys alone. A new shortcut is picked up by itself and fails the test until both
        // texts name it.
        QVERIFY(shortcuts >= 8);
        QFile manual(QStringLiteral(ZELVO_MANUAL_PAGE));
        QVERIFY(manual.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(manual.readAll());
        const QString table = rules->keys()->text();
        for (const QString& key : keys) {
            QVERIFY2(table.contains(key), qPrintable(key));
            QVERIFY2(page.contains(key), qPrintable(key));
        }
    }

    void theAuthorItemOpensTheHomePageAndClearsTheHighlight() {
        GameWindow window({{"SiteAddress", "https://games.example.org"}, {"Shapes", "5"}});
        window.show();
        shell::GameForm& form = *window.form;
        form.game().loadPosition(twoTileGame());
        window.pointAt(game::cellIndex(0, 10));
        QTRY_COMPARE(form.game().markCount(), 2);
        std::vector<std::string> opened;
        platform::shellopen::ScopedOpener capture(
            [&](const std::string& address) { opened.push_back(address); });
        // The page address comes from the stored SiteAddress and is opened unchanged. Leaving for
        // the browser also drops the marked group, in the game as well as on the board.
        form.menus().WebLink->trigger();
        QCOMPARE(opened, std::vector<std::string>{"https://games.example.org"});
        QCOMPARE(form.game().markCount(), 0);
        QVERIFY(!form.board().isMarked(game::cellIndex(0, 10)));
    }

    void sitePagesFollowTheStoredAddress_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("base");
        QTest::newRow("host") << "https://games.example.org"
                              << "https://games.example.org";
        QTest::newRow("host and /") << "https://games.example.org/"
                                    << "https://games.example.org";
        QTest::newRow("path and /") << "https://example.org/zelvo/"
                                    << "https://example.org/zelvo";
        QTest::newRow("query") << "https://example.org/?s=1"
                               << "https://example.org/?s=1";
    }
    void sitePagesFollowTheStoredAddress() {
        QFETCH(QString, stored);
        QFETCH(QString, base);
        GameWindow window({{"SiteAddress", stored.toStdString()}});
        window.show();
        shell::GameForm& form = *window.form;
        std::vector<std::string> opened;
        platform::shellopen::ScopedOpener capture(
            [&](const std::string& address) { opened.push_back(address); });
        form.menus().WebLink->trigger();
        QTest::mouseClick(form.statusStrip().helpButton(), Qt::LeftButton);
        QTest::mouseClick(form.rulesForm()->moreButton(), Qt::LeftButton);
        form.openSitePage(QStringLiteral("/info.asp?sub=Zelvo_shapes"));
        const std::string page = base.toStdString();
        // Three ways lead to the site: the author item, the button in the rules and a direct call.
        // The list checks that all of them start from the same trimmed address.
        QCOMPARE(opened, (std::vector<std::string>{page, page + "/info.asp?sub=Zelvo",
                                                   page + "/info.asp?sub=Zelvo_shapes"}));
    }

    // A close while a blast is still shown ends the game at once: the move is shown to its end
    // (its sound and counters), then "Exit" plays.
    void closingDuringAMoveEndsTheGameAtOnce() {
        GameWindow window;
        window.show();
        shell::GameForm& form = *window.form;
        form.game().loadPosition(shell_test::threePairsAndABomb());
        // The spy has to be connected before close(), since the signal is sent during that call. A
        // count of exactly 1 also rules out that ending the move and closing each report the end.
        QSignalSpy ended(&form, &shell::GameForm::shutDown);
        window.sound.calls.clear();
        QTest::mouseClick(&form.board(), Qt::LeftButton, {}, window.centre(game::cellIndex(3, 10)));
        QVERIFY(form.movePlayer().running());
        form.close();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!form.isVisible());
        // A move player still running after the close would go on changing a window that has
        // ended.
        QVERIFY(!form.movePlayer().running());
        QVERIFY(shell_test::showsThePosition(form));
        QCOMPARE(window.sound.calls,
                 (std::vector<std::string>{"play Explosion", "play Exit wait"}));
    }

    // The keyboard alone plays a whole game and deals again; the ended game takes nothing back.
    void theKeyboardPlaysAndDeals() {
        GameWindow window;
        window.show();
        shell::GameForm& form = *window.form;
        form.activateWindow();
        // Keys and focus need an active window, and activation arrives through the window system,
        // so the test waits for it before asking for the focus widget.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        shell::BoardWidget& board = form.board();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&board));
        form.game().loadPosition(twoTileGame());
        // The cursor starts on an empty cell two columns from the pair, so the way left passes the
        // single tile first, which marks nothing, and then reaches the pair.
        form.board().setCursorTile(game::cellIndex(2, 10));

        QTest::keyClick(&board, Qt::Key_Left);
        QCOMPARE(board.cursorTile(), game::cellIndex(1, 10));
        QCOMPARE(form.game().markCount(), 0);
        QTest::keyClick(&board, Qt::Key_Left);
        QTest::keyClick(&board, Qt::Key_Left);  // stops at the edge
        QCOMPARE(board.cursorTile(), game::cellIndex(0, 10));
        QCOMPARE(form.game().markCount(), 2);
        QVERIFY(board.isMarked(game::cellIndex(0, 9)));

        ModalAnswers answers;
        answers.answerEveryMessage(QMessageBox::No);
        window.sound.calls.clear();
        // Space plays the group under the cursor, just as a click would, so the same messages,
        // sound and best score follow.
        QTest::keyClick(&board, Qt::Key_Space);
        QTRY_VERIFY(form.game().gameOver());
        QTRY_COMPARE(answers.messages.size(), std::size_t(2));
        QCOMPARE(window.stored("Best3"), std::string("1"));
        QCOMPARE(window.sound.calls.front(), std::string("play Move Shapes"));
        // The score table's group and the settings' group share the one file.
        QVERIFY(window.store.flush());
        QFile file(QString::fromStdString(window.store.file().string()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.contains(QStringLiteral("[Zelvo]")));
        QVERIFY(text.contains(QStringLiteral("Best3=1")));
        QVERIFY(text.contains(QStringLiteral("[Scores]")));
        // The key holds the level and the place, and the entry begins with the score. The space at
        // the end matters: without it a score of 10 or 12 would match too.
        QVERIFY(text.contains(QStringLiteral("Shapes3.1=1 ")));
        // The ended game takes nothing back: Ctrl+Z is not offered and changes nothing.
        QVERIFY(!form.menus().Undo->isEnabled());
        QVERIFY(!form.menus().Redo->isEnabled());
        form.activateWindow();  // the offscreen platform gives no activation back after a box
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(form.game().gameOver());
        QVERIFY(!form.statusStrip().practiceNote()->isVisible());
        QCOMPARE(window.counter(game::Counter::BestScore), QStringLiteral("1"));

        window.sound.calls.clear();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // F2 reaches the deal through the window's shortcut, so the whole cycle of playing, ending
        // and dealing again works without the mouse.
        QTest::keyClick(&form, Qt::Key_F2);
        QVERIFY(!form.game().gameOver());
        QVERIFY(!form.statusStrip().practiceNote()->isVisible());
        QCOMPARE(window.sound.calls.front(), std::string("play Reset"));
        QVERIFY(!form.menus().Undo->isEnabled());
    }

    // "Select Deal..." deals the number typed at the selected level: the boards and refills of
    // every front end; F2 deals a number of its own. The strip shows the number.
    void aSelectedDealIsTheSameBoardAsEverywhere() {
        GameWindow window;
        window.show();
        shell::GameForm& form = *window.form;
        for (const game::testing::NumberedDealCase& known : game::testing::knownDeals()) {
            QComboBox* level = form.statusStrip().level();
            // The list begins at the smallest level, so the index is the level minus that: with 3
            // as the smallest, level 5 is at index 2.
            level->setCurrentIndex(known.level - game::MinLevel);
            emit level->activated(level->currentIndex());
            QCOMPARE(form.game().level(), known.level);
            // The number dialog is modal, so its answer is queued before the action is triggered
            // and runs inside the dialog's loop, where the dialog is the active modal widget.
            QTimer::singleShot(0, [] {
                auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog != nullptr);
                dialog->setTextValue(QString::number(game::testing::KnownDeal));
                dialog->accept();
            });
            form.menus().SelectDeal->trigger();
            QCOMPARE(form.game().dealNumber(), game::testing::KnownDeal);
            QCOMPARE(game::testing::boardCodes(form.game()), std::string(known.dealt));
            for (int move = 0; move < game::testing::KnownDealMoves; ++move) {
                const int tile = game::testing::firstGroupTile(form.game());
                // A negative tile means that no group is left, so a deal that ends early stops the
                // loop instead of pointing at a cell that does not exist.
                if (tile < 0) break;
                window.pointAt(tile);
                QTRY_VERIFY(form.game().marked(tile));
                QTest::mouseClick(&form.board(), Qt::LeftButton, {}, window.centre(tile));
                // The next group is looked for after the move has been shown, so each click starts
                // from a board at rest.
                QTRY_VERIFY(!form.movePlayer().running());
            }
            // The first check covered the dealt board. This one, after the moves, also covers the
            // tiles that were refilled, which have to depend on the deal number alone.
            QCOMPARE(game::testing::boardCodes(form.game()), std::string(known.afterMoves));
            QCOMPARE(form.game().totalScore(), known.score);
            QVERIFY(shell_test::showsThePosition(form));
            QCOMPARE(form.statusStrip().dealNote()->toolTip(), QStringLiteral("Deal 1234567"));
        }
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F2);
        QVERIFY(form.game().dealNumber() != game::testing::KnownDeal);
        QCOMPARE(form.statusStrip().dealNote()->toolTip(),
                 QStringLiteral("Deal %1").arg(form.game().dealNumber()));
    }

    // H asks for the hint off the window's thread; its group is marked and the game is practice.
    void theHintKeyMarksAGroupAndMakesItPractice() {
        GameWindow window;
        window.show();
        shell::GameForm& form = *window.form;
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.game().loadPosition(twoTileGame());
        QTest::keyClick(&form, Qt::Key_H);
        QTest::keyClick(&form, Qt::Key_H);  // the same request while the solver thinks
        // The answer comes from another thread and is delivered through the event loop, so the
        // marks cannot be there directly after the key.
        QTRY_COMPARE(form.game().markCount(), 2);
        QVERIFY(form.board().isMarked(game::cellIndex(0, 10)));
        QVERIFY(form.game().practice());
        QVERIFY(form.statusStrip().practiceNote()->isVisible());
        QCOMPARE(form.statusStrip().practiceNote()->toolTip(),
                 QStringLiteral("Hint taken: this game stores no best score."));
        // The note's explanation is a tooltip, which needs a pointer. The same words as accessible
        // description reach a screen reader.
        QCOMPARE(form.statusStrip().practiceNote()->accessibleDescription(),
                 form.statusStrip().practiceNote()->toolTip());
        // The mark can appear before the search counts as finished, so the test waits for that and
        // does not leave the window while a search is on.
        QTRY_VERIFY(!form.hintSearch().running());
    }

    // The demo plays with the hint until a key; it stores nothing and the key deals afresh.
    void theDemoPlaysUntilAKey() {
        GameWindow window;
        window.show();
        shell::GameForm& form = *window.form;
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.menus().Demo->trigger();
        QVERIFY(form.autoPlay().running());
        // The demo searches for a hint and shows a move each time, so two moves get ten seconds
        // instead of the usual limit of QTRY.
        QTRY_VERIFY_WITH_TIMEOUT(form.game().moves() >= 2, 10000);
        QVERIFY(form.game().practice());
        QTest::keyClick(&form, Qt::Key_Space);
        QTRY_VERIFY(!form.autoPlay().running());
        // Space would normally play the group under the cursor. Here it ends the demo and nothing
        // else: the new deal has no moves and no longer counts as practice.
        QCOMPARE(form.game().moves(), 0);
        QVERIFY(!form.game().practice());
        // The demo ran at the default level of 5 shapes, so Best5 is the key that a stored score
        // would have created.
        QCOMPARE(window.stored("Best5"), std::string("<absent>"));
        QVERIFY(shell_test::showsThePosition(form));
        // A key that is also a shortcut only stops the demo: F1 opens no rules window.
        form.menus().Demo->trigger();
        QVERIFY(form.autoPlay().running());
        QTest::keyClick(&form, Qt::Key_F1);
        QTRY_VERIFY(!form.autoPlay().running());
        QVERIFY(form.rulesForm() == nullptr);
    }

    void theMouseMovesTheCursor() {
        GameWindow window;
        window.show();
        window.form->game().loadPosition(twoTileGame());
        // The cell (5, 3) is empty in this position. The cursor follows the pointer to blank cells
        // as well, so the keyboard continues from where the mouse was.
        window.pointAt(game::cellIndex(5, 3));
        QTRY_COMPARE(window.form->board().cursorTile(), game::cellIndex(5, 3));
        QTest::keyClick(&window.form->board(), Qt::Key_Up);
        QCOMPARE(window.form->board().cursorTile(), game::cellIndex(5, 2));
    }

    // The first column is an action's object name. New deal and redo appear twice because each has
    // two keys, and both must be present.
    void shortcutsLeaveTheCaptions_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("caption");
        QTest::newRow("new deal") << "NewDeal" << QKeySequence(Qt::Key_F2) << "NewDeal";
        QTest::newRow("new deal, second key")
            << "NewDeal" << QKeySequence(Qt::CTRL | Qt::Key_N) << "NewDeal";
        QTest::newRow("rules") << "Rules" << QKeySequence(Qt::Key_F1) << "Rules";
        QTest::newRow("undo") << "Undo" << QKeySequence(Qt::CTRL | Qt::Key_Z) << "Undo";
        QTest::newRow("redo") << "Redo" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << "Redo";
        QTest::newRow("redo, second key") << "Redo" << QKeySequence(Qt::CTRL | Qt::Key_Y) << "Redo";
        QTest::newRow("exit") << "ExitButton" << QKeySequence(Qt::CTRL | Qt::Key_Q) << "Exit";
        QTest::newRow("game menu")
            << "OpenGameMenu" << QKeySequence(Qt::ALT | Qt::Key_G) << "OpenGameMenu";
    }

    void shortcutsLeaveTheCaptions() {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, caption);
        GameWindow window;
        auto* found = window.form->findChild<QAction*>(action);
        QVERIFY(found != nullptr);
        // An action can have several shortcuts, so the key is looked for in the list and not
        // compared with the first one.
        QVERIFY(found->shortcuts().contains(keys));
        QCOMPARE(found->text(), caption);
        // The menu's title has no & in it, so Alt+G cannot come from a mnemonic. It is a shortcut
        // of an action of its own, tested by altGOpensTheGameMenu.
        QCOMPARE(window.form->menus().Game->title(), QStringLiteral("Game"));
    }

    void altGOpensTheGameMenu() {
        GameWindow window;
        window.show();
        window.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
        QTest::keyClick(window.form.get(), Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(window.form->menus().Game->isVisible());
        // The menu has to open as part of the menu bar, with its title active, so that the arrow
        // keys can go on to the next menu. A popup shown on its own would leave no active action.
        QCOMPARE(window.form->menuBar()->activeAction(), window.form->menus().Game->menuAction());
        // An open popup keeps taking the input, so it is closed before the window goes away.
        window.form->menus().Game->close();
    }

    void tabGoesFromTheBoardAlongTheStrip() {
        GameWindow window;
        window.show();
        shell::GameForm& form = *window.form;
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The order is that of the strip from left to right and ends at the board, which closes
        // the circle: after four presses of Tab the keys play again.
        const QList<QWidget*> expected{form.statusStrip().resetButton(), form.statusStrip().level(),
                                       form.statusStrip().helpButton(), &form.board()};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void bestScoresShowTheTableOfTheChosenLevel() {
        GameWindow window({{"Shapes", "4"}, {"PlaySound", "0"}});
        window.show();
        // A second store opens the same file on the group of the score table. It has to be flushed
        // before the window opens the table, or the entries might not be in the file yet.
        SettingsStore scores = SettingsStore::inFile(window.store.file(), game::ScoreGroup);
        scores.WriteSetting(game::scoreEntryKey(4, 1), "1234 2026-12-30 09:05 57");
        scores.WriteSetting(game::scoreEntryKey(4, 2), "12 2026-12-29 21:00 8");
        // An entry that cannot be read counts as none, so level 6 has to show the note for an
        // empty table and no damaged row.
        scores.WriteSetting(game::scoreEntryKey(6, 1), "not an entry");
        scores.flush();
        window.form->menus().BestScores->trigger();
        shell::BestScoresForm* form = window.form->bestScoresForm();
        QVERIFY(form != nullptr);
        QCOMPARE(form->windowTitle(), QStringLiteral("Best Scores"));
        // The table opens at the level being played, here the stored 4, and the choice in the
        // window then changes the table and not the game.
        QCOMPARE(form->level()->currentText(), QStringLiteral("4"));
        QCOMPARE(form->table()->item(0, 0)->text(), QStringLiteral("1,234"));
        QCOMPARE(form->table()->item(0, 1)->text(), QStringLiteral("2026-12-30 09:05"));
        QCOMPARE(form->table()->item(0, 2)->text(), QStringLiteral("57"));
        QCOMPARE(form->table()->item(1, 0)->text(), QStringLiteral("12"));
        QCOMPARE(form->table()->item(2, 0), nullptr);
        // isHidden() tells whether the note itself was hidden, independent of whether its window
        // is on the screen, which isVisible() would mix in.
        QVERIFY(form->emptyNote()->isHidden());
        form->level()->setCurrentIndex(6 - game::MinLevel);
        QCOMPARE(form->table()->item(0, 0), nullptr);
        QVERIFY(!form->emptyNote()->isHidden());
        form->closeButton()->click();
        QTRY_COMPARE(window.form->bestScoresForm(), nullptr);
    }

    // "Replay" shows the chosen entry's game from its deal in the game window until a key; an entry
    // whose moves do not give its score is refused with the message.
    void aStoredGameIsReplayedAndADamagedOneRefused() {
        GameWindow window({{"Shapes", "4"}, {"PlaySound", "0"}});
        window.show();
        const game::ScoreEntry entry =
            game::testing::largestGroupGame(6, 31337, "2026-12-30 09:05");
        game::ScoreEntry edited = entry;
        // One point more than the moves give is enough to make the entry disagree with its own
        // game. It is stored in first place, ahead of the correct one.
        edited.score += 1;
        SettingsStore scores = SettingsStore::inFile(window.store.file(), game::ScoreGroup);
        scores.WriteSetting(game::scoreEntryKey(6, 1), game::formatScoreEntry(edited));
        scores.WriteSetting(game::scoreEntryKey(6, 2), game::formatScoreEntry(entry));
        scores.WriteSetting(game::scoreEntryKey(6, 3), "12 2026-12-29 21:00 8");
        scores.flush();
        window.form->menus().BestScores->trigger();
        shell::BestScoresForm* form = window.form->bestScoresForm();
        form->level()->setCurrentIndex(6 - game::MinLevel);
        // Rows count from 0 and places from 1, so row 1 is the correct entry in second place. Its
        // fourth column shows the deal number that the replay starts from.
        QCOMPARE(form->table()->item(1, 3)->text(), QStringLiteral("31337"));
        form->table()->selectRow(2);
        QVERIFY(!form->replayButton()->isEnabled());  // written before deals had numbers

        form->table()->selectRow(0);
        QVERIFY(form->replayButton()->isEnabled());
        {
            // The block limits the prepared answers to this one refusal, so a message raised by
            // the valid replay further down would not be answered unnoticed.
            ModalAnswers answers;
            answers.answerEveryMessage(QMessageBox::Ok);
            form->replayButton()->click();
            QTRY_COMPARE(answers.messages.size(), std::size_t(1));
            QCOMPARE(answers.messages[0].text,
                     QStringLiteral("This replay does not match its score"));
        }
        QVERIFY(!window.form->autoPlay().running());
        // A refused replay leaves the current game alone: the level is still the stored 4 and not
        // the 6 of the entry.
        QCOMPARE(window.form->game().level(), 4);

        // A move that could be taken back is forgotten with the replay's deal.
        int group = 0;
        // The comma operator hovers over the cell first and then reads the number of marks, so the
        // loop stops at the first cell that belongs to a group of two or more.
        while (window.form->game().hoverTile(group), window.form->game().markCount() < 2) {
            ++group;
        }
        QTest::mouseClick(&window.form->board(), Qt::LeftButton, {}, window.centre(group));
        QTRY_VERIFY(!window.form->movePlayer().running());
        QVERIFY(window.form->menus().Undo->isEnabled());
        form->table()->selectRow(1);
        form->replayButton()->click();
        QVERIFY(window.form->autoPlay().running());
        // Undo must not lead from the replayed game back into the player's own, which has another
        // level and another deal.
        QVERIFY(!window.form->menus().Undo->isEnabled());
        QCOMPARE(window.form->game().level(), 6);
        QCOMPARE(window.form->game().dealNumber(), 31337);
        QTRY_VERIFY_WITH_TIMEOUT(window.form->game().moves() >= 2, 10000);
        QTest::keyClick(window.form.get(), Qt::Key_Escape);
        QTRY_VERIFY(!window.form->autoPlay().running());
        // The key ends the replay with a fresh game at the player's own level, not at the level of
        // the entry shown.
        QCOMPARE(window.form->game().level(), 4);
        QCOMPARE(window.form->game().moves(), 0);
        // The replay reaches the window as a normal game would, so the table is counted again:
        // still three entries, with nothing added by the moves shown.
        QCOMPARE(game::readScoreTable(window.form->operations(), 6).size(), std::size_t(3));
    }

    // The window system's new size during a blast is laid out at once; the move goes on.
    void aResizeDuringAMoveIsLaidOutAtOnce() {
        GameWindow window;
        window.show();
        shell::GameForm& form = *window.form;
        form.game().loadPosition(shell_test::threePairsAndABomb());
        const QSize base = form.basePixels();
        QTest::mouseClick(&form.board(), Qt::LeftButton, {}, window.centre(game::cellIndex(3, 10)));
        QVERIFY(form.movePlayer().running());
        form.resize(qRound(base.width() * 1.25), qRound(base.height() * 1.25));
        QTRY_COMPARE(form.board().tileSize(), QSize(40, 40));
        // The move player is still running after the new layout, so the resize did not cut the
        // blast short, as a click or a close would. The tiles are 32 x 1.25 = 40 pixels by then.
        QVERIFY(form.movePlayer().running());
        QTRY_VERIFY(!form.movePlayer().running());
        QVERIFY(shell_test::showsThePosition(form));
    }

    void closingPlaysExitAndEnds() {
        GameWindow window;
        window.show();
        QSignalSpy ended(window.form.get(), &shell::GameForm::shutDown);
        // The menu item takes the same way out as closing the window: one shutDown signal, a
        // hidden window, and the exit sound as the last call, made in its waiting form.
        window.form->menus().ExitButton->trigger();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!window.form->isVisible());
        QCOMPARE(window.sound.calls.back(), std::string("play Exit wait"));
    }

private:
    using GameMenusRef = const shell::GameMenus&;
};

// The class with Q_OBJECT is defined in a .cpp file, so the code that moc generates for it has to
// be included below, after the full definition of the class.
ZELVO_QTEST_MAIN(GameFormTest)
#include "GameFormTest.moc"
