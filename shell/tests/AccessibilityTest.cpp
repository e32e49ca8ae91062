// The board and the status strip as a screen reader sees them, through Qt's accessibility.
#include <QAccessible>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "game/Game.h"
#include "shell/BoardAccessible.h"
#include "shell/BoardWidget.h"
#include "shell/CounterBox.h"
#include "shell/GameForm.h"
#include "shell/HintSearch.h"
#include "shell/StatusStrip.h"
#include "shell/tests/GameWindowFixture.h"
#include "shell/tests/SmallGames.h"
#include "testing/ModalAnswers.h"
#include "testing/QtTestMain.h"

using shell_test::GameWindow;
using testing_support::ModalAnswers;

namespace {

// The window shown and active over four hearts and a wild tile, the keyboard's focus on the board.
bool showWithTheBoardFocused(GameWindow& window) {
    window.show();
    window.form->game().loadPosition(shell_test::fourHeartsAndAWild());
    window.form->activateWindow();
    // A widget has the keyboard's focus only while its window is active, so the activation is
    // awaited before the board asks for the focus. A timeout comes back as false, which the
    // callers' QVERIFY turns into a failed test.
    if (!QTest::qWaitForWindowActive(window.form.get())) return false;
    shell::BoardWidget& board = window.form->board();
    board.setFocus();
    return QTest::qWaitFor([&] { return board.hasFocus(); });
}

}  // namespace

// Qt Test runs each private slot as a test of its own. Each one builds its own window and loads
// the same small position, so the expected names, group sizes and points all follow from that one
// board.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void theBoardIsATableOfNamedCells() {
        GameWindow window;
        window.show();
        window.form->game().loadPosition(shell_test::fourHeartsAndAWild());
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&window.form->board());
        QVERIFY(board != nullptr);
        QCOMPARE(board->role(), QAccessible::Table);
        QAccessibleTableInterface* table = board->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->rowCount(), game::Rows);
        QCOMPARE(table->columnCount(), game::Columns);
        QCOMPARE(board->childCount(), game::CellCount);
        // Row and column count from 0 here as in Qt's table interface, while the spoken names
        // count from 1: cell {10, 3} is heard as "row 11, column 4".
        const struct {
            int row, column;
            const char* name;
        } cells[] = {
            {10, 0, "Heart, row 11, column 1"}, {6, 0, "Star, row 7, column 1"},
            {10, 1, "Wild, row 11, column 2"},  {10, 3, "Circle, row 11, column 4"},
            {0, 17, "Empty, row 1, column 18"},
        };
        for (const auto& cell : cells) {
            QAccessibleInterface* child = table->cellAt(cell.row, cell.column);
            QVERIFY(child != nullptr);
            QCOMPARE(child->text(QAccessible::Name), QString::fromLatin1(cell.name));
            QCOMPARE(child->role(), QAccessible::Cell);
            QCOMPARE(child->tableCellInterface()->rowIndex(), cell.row);
            QCOMPARE(child->tableCellInterface()->columnIndex(), cell.column);
            // The way from child to index and back must end at the very same interface: pointers
            // are compared, so an equal cell in a second object would fail.
            QCOMPARE(board->child(board->indexOfChild(child)), child);
            QCOMPARE(child->parent(), board);
        }
    }

    // The arrow keys move the focus from cell to cell; a cell of a group says the group's size.
    void theFocusFollowsTheCursorWithTheGroup() {
        GameWindow window;
        QVERIFY(showWithTheBoardFocused(window));
        shell::BoardWidget& board = window.form->board();
        // `cellIndex` takes the column first: (1, 9) is column 2, row 10 as spoken, so the first
        // Down lands on the wild in row 11.
        board.setCursorTile(game::cellIndex(1, 9));
        // The steps build on each other and their order matters. The wild is heard alone when
        // reached from above, but with "group of 5" when reached from the heart, whose group it
        // belongs to.
        const struct {
            Qt::Key key;
            const char* heard;
        } steps[] = {
            {Qt::Key_Down, "Wild, row 11, column 2"},               // a lone wild starts no group
            {Qt::Key_Left, "Heart, row 11, column 1, group of 5"},  // four hearts and the wild
            {Qt::Key_Right, "Wild, row 11, column 2, group of 5"},
            {Qt::Key_Right, "Circle, row 11, column 3, group of 3"},
            {Qt::Key_Up, "Empty, row 10, column 3"},
        };
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&board);
        for (const auto& step : steps) {
            QTest::keyClick(&board, step.key);
            QAccessibleInterface* focused = table->focusChild();
            QVERIFY(focused != nullptr);
            QVERIFY(focused->state().focused);
            QCOMPARE(focused->text(QAccessible::Name), QString::fromLatin1(step.heard));
        }
        // The cursor keeps its cell, but without the keyboard's focus on the board no cell may be
        // reported as focused.
        board.clearFocus();
        QCOMPARE(table->focusChild(), nullptr);
    }

    // A hint puts the cursor, and so the screen reader's focus, on the group it marks.
    void theHintIsHeardAtTheCursor() {
        GameWindow window;
        window.show();
        shell::GameForm& form = *window.form;
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.game().loadPosition(shell_test::fourHeartsAndAWild());
        shell::BoardWidget& board = form.board();
        board.setFocus();
        // The cursor starts on an empty cell, column 18 of row 1, so it can stand on a marked tile
        // below only if the hint has moved it there.
        board.setCursorTile(game::cellIndex(17, 0));
        QTest::keyClick(&form, Qt::Key_H);
        // The answer comes from a search that runs on after the key press, so the marks are waited
        // for. A group has at least two tiles.
        QTRY_VERIFY(form.game().markCount() >= 2);
        QVERIFY(form.game().marked(board.cursorTile()));
        QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(&board)->focusChild();
        QVERIFY(focused != nullptr);
        // The size is taken from the game's own marks, so the test holds whichever group the
        // solver picks. On failure the name that was heard is printed.
        QVERIFY2(focused->text(QAccessible::Name)
                     .endsWith(QStringLiteral(", group of %1").arg(form.game().markCount())),
                 qPrintable(focused->text(QAccessible::Name)));
        // Marks can show while the search still runs, so its end is awaited before the window is
        // destroyed.
        QTRY_VERIFY(!form.hintSearch().running());
    }

    // After a move its points are the focused cell's description; the counters read with their
    // values; the last move of a game says the final score.
    void aMoveAnnouncesItsPointsAndTheEndTheScore() {
        GameWindow window;
        QVERIFY(showWithTheBoardFocused(window));
        shell::BoardWidget& board = window.form->board();
        board.setCursorTile(game::cellIndex(0, 9));
        QTest::keyClick(&board, Qt::Key_Down);
        QTRY_COMPARE(window.form->game().markCount(), 5);
        ModalAnswers answers;
        // Set before the first move, since a message box left open would wait for a user and hold
        // up the test.
        answers.answerEveryMessage(QMessageBox::No);
        // Asks for the focused cell anew at each call, because a move can change it. Without one
        // it gives an empty text, so a waiting comparison tries again instead of using a null
        // pointer.
        const auto focusedDescription = [&board] {
            QAccessibleInterface* cell =
                QAccessible::queryAccessibleInterface(&board)->focusChild();
            return cell != nullptr ? cell->text(QAccessible::Description) : QString();
        };
        QTest::keyClick(&board, Qt::Key_Space);
        QTRY_COMPARE(focusedDescription(), QStringLiteral("16 points"));
        // The two circles are still there as a group, and the second move below depends on them.
        QVERIFY(!window.form->game().gameOver());
        const shell::StatusStrip& strip = window.form->statusStrip();
        const struct {
            game::Counter counter;
            const char* name;
        } counters[] = {
            {game::Counter::PlayScore, "Move points: 16"},
            {game::Counter::TotalScore, "Score: 16"},
        };
        for (const auto& counter : counters) {
            QAccessibleInterface* box =
                QAccessible::queryAccessibleInterface(strip.counter(counter.counter));
            // The name joins the caption and the current value, so it is polled until the counter
            // has reached 16.
            QTRY_COMPARE(box->text(QAccessible::Name), QString::fromLatin1(counter.name));
            QVERIFY(!box->text(QAccessible::Description).isEmpty());
        }
        QAccessibleInterface* level = QAccessible::queryAccessibleInterface(strip.level());
        QCOMPARE(level->text(QAccessible::Description),
                 QStringLiteral("Choosing another number deals a new game"));
        QAccessibleInterface* reset = QAccessible::queryAccessibleInterface(strip.resetButton());
        QCOMPARE(reset->text(QAccessible::Name), QStringLiteral("Reset"));
        QCOMPARE(reset->text(QAccessible::Description), QStringLiteral("Deals a new game"));

        // The last move is heard before its boxes show, the final score with the first.
        QTest::keyClick(&board, Qt::Key_Right);  // the circles, closed up into columns 2 and 3
        // Only the pair is marked now. Before the first move the circle's group had 3 tiles, as
        // the wild beside it counted too.
        QTRY_COMPARE(window.form->game().markCount(), 2);
        QStringList heardWithTheBoxes;
        // The description is read while each box is up, not after the key press, as only that
        // shows what a listener hears at that moment.
        answers.lookAtEachMessage([&](const QMessageBox&) {
            heardWithTheBoxes
                << shell::boardCell(board, board.cursorTile())->text(QAccessible::Description);
        });
        QTest::keyClick(&board, Qt::Key_Space);
        QTRY_VERIFY(window.form->game().gameOver());
        QVERIFY(!heardWithTheBoxes.isEmpty());
        // Only the first box is checked, and later ones may find another text. The last move adds
        // 1 point to the 16 of the first, which makes 17.
        QCOMPARE(heardWithTheBoxes.front(), QStringLiteral("Game over. Final score 17"));
    }
};

ZELVO_QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
