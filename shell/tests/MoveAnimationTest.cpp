// Tests of the animated moves in the game window: tiles drawn between their cells while they
// fall, refill and slide, the speeds, Blink, and what arrives during an animation.
#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/Rules.h"
#include "game/ScoreTable.h"
#include "picturesets/PicForm.h"
#include "shell/BoardWidget.h"
#include "shell/GameForm.h"
#include "shell/GameWindowOperations.h"
#include "shell/MovePlayer.h"
#include "shell/StatusStrip.h"
#include "shell/tests/GameWindowFixture.h"
#include "shell/tests/SmallGames.h"
#include "testing/ModalAnswers.h"
#include "testing/QtTestMain.h"

namespace {

using shell_test::GameWindow;
using testing_support::ModalAnswers;

constexpr int FastOneRowMilliseconds = 36;  // 1 / 28.125 s

// A plain background and a clock the test moves, so that every frame can be looked at.
struct AnimatedWindow {
    explicit AnimatedWindow(const shell_test::StoredSettings& stored = {{"ColorBack", "0"}})
        : window(stored) {
        window.show();
        window.form->board().setAnimationClock([this] { return now; });
    }
    shell::GameForm& form() { return *window.form; }
    shell::BoardWidget& board() { return window.form->board(); }
    void load(const game::StartPosition& position) { form().game().loadPosition(position); }
    // Points at the tile and clicks it; the keyboard cursor is put far off so that it is never
    // drawn over the tiles looked at.
    void click(int tile) {
        window.pointAt(tile);
        QTest::mouseClick(&board(), Qt::LeftButton, {}, window.centre(tile));
        board().setCursorTile(game::cellIndex(game::Columns - 1, 0));
    }
    void frameAt(qint64 milliseconds) {
        now = milliseconds;
        board().advanceFlights();
    }
    // The board's pixels at `place`, as drawn now.
    QImage drawn(const QRect& place) { return board().grab(place).toImage(); }

    GameWindow window;
    qint64 now = 0;
};

// Column 0 holds a pair of 1s under a 2; columns 1 and 2 pairs of 2s and 3s. Taking the 1s lets
// the 2 fall two rows, where it joins the 2s of column 1.
game::StartPosition fallingTwo() {
    game::StartPosition position;
    position.level = 3;
    position.codes[game::cellIndex(0, 10)] = 1;
    position.codes[game::cellIndex(0, 9)] = 1;
    position.codes[game::cellIndex(0, 8)] = 2;
    for (int column = 1; column < 3; ++column) {
        position.codes[game::cellIndex(column, 10)] = column + 1;
        position.codes[game::cellIndex(column, 9)] = column + 1;
    }
    return position;
}

// The first tile of a group, or the bomb, on the board as the game's position has it.
int firstMove(const game::Game& game) {
    for (int tile = 0; tile < game::CellCount; ++tile) {
        game::Position copy = game.position();
        if (copy.codes[tile] == game::Bomb || game::markGroup(copy, tile) >= 2) return tile;
    }
    return -1;
}

// A counter's number, whatever the thousands separator.
int counted(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit()) digits += c;
    }
    return digits.toInt();
}

// Where a tile is drawn in rows (or columns) from its cell, whatever the tile size.
double rowsAway(shell::BoardWidget& board, int tile) {
    return double(board.drawnRect(tile).top() - board.tileRect(tile).top()) /
           board.tileSize().height();
}
double columnsAway(shell::BoardWidget& board, int tile) {
    return double(board.drawnRect(tile).left() - board.tileRect(tile).left()) /
           board.tileSize().width();
}

}  // namespace

class MoveAnimationTest : public QObject {
    Q_OBJECT

private slots:
    // Halfway through its time the falling tile is drawn halfway, whole, over no cell of its own;
    // the game-over question waits for it to land.
    void aFallingTileIsDrawnBetweenItsCells() {
        AnimatedWindow window;
        game::StartPosition position = shell_test::twoTileGame();
        position.codes[game::cellIndex(0, 8)] = 3;
        window.load(position);
        ModalAnswers answers;
        answers.answerEveryMessage(QMessageBox::No);
        const int landing = game::cellIndex(0, 10);
        window.click(landing);
        QVERIFY(window.form().game().gameOver());
        QVERIFY(window.form().movePlayer().running());
        QCOMPARE(rowsAway(window.board(), landing), -2.0);

        window.frameAt(FastOneRowMilliseconds);  // half of the two rows' time
        const QRect between = window.board().drawnRect(landing);
        QVERIFY(between.top() > window.board().tileRect(game::cellIndex(0, 8)).top());
        QVERIFY(between.top() < window.board().tileRect(landing).top());
        QVERIFY((between.top() - window.board().tileRect(0).top()) %
                    window.board().tileSize().height() !=
                0);
        const QImage inFlight = window.drawn(between);
        QVERIFY(window.form().movePlayer().running());
        QVERIFY(answers.messages.empty());

        window.frameAt(2 * FastOneRowMilliseconds + 1);
        QVERIFY(!window.board().flying());
        QTRY_VERIFY(!window.form().movePlayer().running());
        QCOMPARE(window.drawn(window.board().tileRect(landing)), inFlight);
        QVERIFY(shell_test::showsThePosition(window.form()));
        QCOMPARE(answers.messages.size(), std::size_t(2));
    }

    // 9, 6 and 3 pixels per 10 ms on 32-pixel tiles: a fall of two rows takes 71, 107 and 213 ms.
    void theSpeedsKeepTheirRatio_data() {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("milliseconds");
        QTest::newRow("Fast") << 1 << 71;
        QTest::newRow("Medium") << 2 << 107;
        QTest::newRow("Slow") << 3 << 213;
    }
    void theSpeedsKeepTheirRatio() {
        QFETCH(int, speed);
        QFETCH(int, milliseconds);
        AnimatedWindow window;
        window.form().menus().Anim[speed]->trigger();
        window.load(fallingTwo());
        window.click(game::cellIndex(0, 10));
        window.frameAt(milliseconds - 1);
        QVERIFY(window.board().flying());
        window.frameAt(milliseconds);
        QVERIFY(!window.board().flying());
    }

    // A refill comes in above the board, the column's empty rows away from its cell.
    void refillsDropInFromAboveTheBoard() {
        AnimatedWindow window;
        game::StartPosition position = shell_test::twoTileGame();
        position.reserves[0] = 1;
        window.load(position);
        ModalAnswers answers;
        answers.answerEveryMessage(QMessageBox::No);
        const int refill = game::cellIndex(0, 10);
        window.click(refill);
        QCOMPARE(rowsAway(window.board(), refill), -11.0);
        QVERIFY(window.board().drawnRect(refill).bottom() < window.board().tileRect(0).top());
        window.frameAt(5 * FastOneRowMilliseconds);
        QVERIFY(rowsAway(window.board(), refill) > -11.0);
        QVERIFY(rowsAway(window.board(), refill) < -1.0);
        window.frameAt(11 * FastOneRowMilliseconds);
        QTRY_VERIFY(!window.form().movePlayer().running());
        QVERIFY(shell_test::showsThePosition(window.form()));
    }

    // An emptied column is closed up by a slide from the right once the fall has landed.
    void aClosedUpColumnSlidesLeftAfterTheFall() {
        AnimatedWindow window;
        game::StartPosition position;
        position.level = 3;
        position.codes[game::cellIndex(0, 10)] = 1;
        position.codes[game::cellIndex(0, 9)] = 1;
        position.codes[game::cellIndex(1, 10)] = 1;
        position.codes[game::cellIndex(1, 9)] = 2;
        window.load(position);
        ModalAnswers answers;
        answers.answerEveryMessage(QMessageBox::No);
        window.click(game::cellIndex(0, 10));
        const int fallen = game::cellIndex(1, 10);
        const int closedUp = game::cellIndex(0, 10);
        QCOMPARE(rowsAway(window.board(), fallen), -1.0);
        QVERIFY(window.board().isBlank(closedUp));  // the slide waits for the fall

        window.frameAt(FastOneRowMilliseconds + 1);
        QCOMPARE(columnsAway(window.board(), closedUp), 1.0);
        QVERIFY(!window.board().isBlank(closedUp));
        window.frameAt(FastOneRowMilliseconds + FastOneRowMilliseconds / 2);
        QVERIFY(columnsAway(window.board(), closedUp) > 0.0);
        QVERIFY(columnsAway(window.board(), closedUp) < 1.0);
        QVERIFY(answers.messages.empty());
        window.frameAt(3 * FastOneRowMilliseconds);
        QTRY_VERIFY(!window.form().movePlayer().running());
        QVERIFY(shell_test::showsThePosition(window.form()));
        QCOMPARE(answers.messages.size(), std::size_t(2));
    }

    // Blink shows the result at once: no tile is ever drawn off its cell.
    void blinkShowsTheResultAtOnce() {
        AnimatedWindow window({{"ColorBack", "0"}, {"AnimSpeed", "0"}});
        QSignalSpy landed(&window.board(), &shell::BoardWidget::flightsLanded);
        window.load(fallingTwo());
        window.click(game::cellIndex(0, 10));
        QVERIFY(!window.form().movePlayer().running());
        QVERIFY(!window.board().flying());
        QVERIFY(shell_test::showsThePosition(window.form()));
        QCOMPARE(landed.count(), 0);
    }

    // The hover during a fall marks the group of the board as it will be; a click or a key then
    // lands the tiles at once and is the next move.
    void aClickDuringAFallFinishesItAndIsTheNextMove_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("mouse") << false;
        QTest::newRow("Space") << true;
    }
    void aClickDuringAFallFinishesItAndIsTheNextMove() {
        QFETCH(bool, byKey);
        AnimatedWindow window;
        window.load(fallingTwo());
        window.click(game::cellIndex(0, 10));
        QVERIFY(window.board().flying());
        window.window.pointAt(game::cellIndex(1, 10));
        QCOMPARE(window.form().game().markCount(), 3);
        QVERIFY(window.board().isMarked(game::cellIndex(0, 10)));  // the falling 2
        QVERIFY(window.board().flying());
        if (byKey) {
            QTest::keyClick(&window.board(), Qt::Key_Space);
        } else {
            QTest::mouseClick(&window.board(), Qt::LeftButton, {},
                              window.window.centre(game::cellIndex(1, 10)));
        }
        QCOMPARE(window.form().game().moves(), 2);
        QCOMPARE(window.form().game().totalScore(), 1 + 4);
        window.form().movePlayer().finish();
        QVERIFY(shell_test::showsThePosition(window.form()));
    }

    void undoDuringAFallRestoresAtOnce() {
        AnimatedWindow window;
        window.load(fallingTwo());
        window.click(game::cellIndex(0, 10));
        QVERIFY(window.board().flying());
        window.form().menus().Undo->trigger();
        QVERIFY(!window.board().flying());
        QVERIFY(!window.form().movePlayer().running());
        QCOMPARE(window.form().game().moves(), 0);
        QCOMPARE(window.form().game().code(game::cellIndex(0, 8)), 2);
        QVERIFY(shell_test::showsThePosition(window.form()));
    }

    // A resize lays the board out at once; the tiles go on falling, as far along as before.
    void aResizeDuringAFallKeepsTheTilesOnTheirWay() {
        AnimatedWindow window;
        window.load(fallingTwo());
        const int landing = game::cellIndex(0, 10);
        window.click(landing);
        window.frameAt(FastOneRowMilliseconds);
        const double away = rowsAway(window.board(), landing);
        const QSize base = window.form().basePixels();
        window.form().resize(qRound(base.width() * 1.5), qRound(base.height() * 1.5));
        QTRY_COMPARE(window.board().tileSize(), QSize(48, 48));
        QVERIFY(window.board().flying());
        QVERIFY(qAbs(rowsAway(window.board(), landing) - away) < 0.05);
        window.frameAt(3 * FastOneRowMilliseconds);
        QTRY_VERIFY(!window.form().movePlayer().running());
        QVERIFY(shell_test::showsThePosition(window.form()));
    }

    void aCloseDuringAFallEndsAtOnce() {
        AnimatedWindow window;
        window.load(fallingTwo());
        QSignalSpy ended(&window.form(), &shell::GameForm::shutDown);
        window.click(game::cellIndex(0, 10));
        QVERIFY(window.board().flying());
        window.form().close();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!window.board().flying());
        QVERIFY(!window.form().movePlayer().running());
        QCOMPARE(window.window.sound.calls.back(), std::string("play Exit wait"));
    }

    // Whole dealt games, every other move clicked three frames into the one before: after every
    // move the board shows the position and the counters its scores.
    void wholeGamesEndShowingThePosition_data() {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("level");
        QTest::newRow("Blink") << 0 << 7 << 5;
        QTest::newRow("Fast") << 1 << 7 << 5;
        QTest::newRow("Slow, ten shapes") << 3 << 11 << 10;
        QTest::newRow("Fast, three shapes") << 1 << 5 << 3;
    }
    void wholeGamesEndShowingThePosition() {
        QFETCH(int, speed);
        QFETCH(int, seed);
        QFETCH(int, level);
        AnimatedWindow window(
            {{"AnimSpeed", std::to_string(speed)}, {"Shapes", std::to_string(level)}});
        ModalAnswers answers;
        answers.answerEveryMessage(QMessageBox::No);
        window.form().operations().seed(static_cast<std::uint64_t>(seed));
        window.form().statusStrip().resetButton()->click();
        const game::Game& game = window.form().game();
        int moves = 0;
        for (int tile = firstMove(game); tile >= 0 && moves < 300; tile = firstMove(game)) {
            window.click(tile);
            ++moves;
            int frames = 0;
            for (int turn = 0; window.form().movePlayer().running() && turn < 2000; ++turn) {
                if (!window.board().flying()) {
                    QTest::qWait(5);  // a blast's pause
                    continue;
                }
                window.frameAt(window.now + 17);
                const int next = firstMove(game);
                if (++frames == 3 && moves % 2 == 0 && next >= 0) {
                    window.click(next);  // lands this move's tiles and makes the next move
                    ++moves;
                    frames = 0;
                }
            }
            QVERIFY(!window.form().movePlayer().running());
            QVERIFY2(shell_test::showsThePosition(window.form()),
                     qPrintable(QStringLiteral("after move %1").arg(moves)));
            QCOMPARE(counted(window.window.counter(game::Counter::TotalScore)), game.totalScore());
            QCOMPARE(counted(window.window.counter(game::Counter::ShapesLeft)),
                     game.shapesRemaining());
        }
        QVERIFY(game.gameOver());
        QVERIFY(moves > 10);
    }

    // A close during the last move ends at once: the end is stored without a box.
    void aCloseDuringTheLastFallStoresTheEndWithoutAsking() {
        AnimatedWindow window;
        game::StartPosition position = shell_test::twoTileGame();
        position.codes[game::cellIndex(0, 8)] = 3;
        window.load(position);
        ModalAnswers answers;
        window.click(game::cellIndex(0, 10));
        QVERIFY(window.board().flying());
        window.form().close();
        QVERIFY(!window.form().movePlayer().running());
        QCOMPARE(answers.seen, QStringList());
        QCOMPARE(window.window.stored("Best3"), std::string("1"));
        QCOMPARE(game::readScoreTable(window.form().operations(), 3).size(), std::size_t(1));
        const std::vector<std::string> last(window.window.sound.calls.end() - 2,
                                            window.window.sound.calls.end());
        QCOMPARE(last, (std::vector<std::string>{"play Game Over", "play Exit wait"}));
    }

    // The stored choice by the leading-number rule; no choice, or one outside the menu, is Fast.
    void theStoredSpeedIsReadBack_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("speed");
        QTest::newRow("none") << QString() << 1;
        QTest::newRow("Blink") << "0" << 0;
        QTest::newRow("Medium") << "2" << 2;
        QTest::newRow("Slow") << "3" << 3;
        QTest::newRow("past Slow") << "4" << 1;
        QTest::newRow("negative") << "-1" << 1;
        QTest::newRow("not a number") << "fast" << 0;
    }
    void theStoredSpeedIsReadBack() {
        QFETCH(QString, stored);
        QFETCH(int, speed);
        shell_test::StoredSettings settings;
        if (!stored.isNull()) settings.emplace_back("AnimSpeed", stored.toStdString());
        GameWindow window(settings);
        QCOMPARE(window.form->movePlayer().speed(), speed);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(window.form->menus().Anim[i]->isChecked(), i == speed);
        }
        QCOMPARE(window.stored("AnimSpeed"), stored.isNull() ? "<absent>" : stored.toStdString());
        window.form->menus().Anim[3]->trigger();
        QCOMPARE(window.stored("AnimSpeed"), std::string("3"));
        GameWindow next({{"AnimSpeed", window.stored("AnimSpeed")}});
        QCOMPARE(next.form->movePlayer().speed(), 3);
    }
};

ZELVO_QTEST_MAIN(MoveAnimationTest)
#include "MoveAnimationTest.moc"
