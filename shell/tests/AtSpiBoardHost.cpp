// The game window of the screen reader test: a known small game, the board focused, kept open
// until the test ends it. Its message boxes are answered No.
#include <QApplication>

#include "shell/BoardWidget.h"
#include "shell/GameForm.h"
#include "shell/tests/GameWindowFixture.h"
#include "shell/tests/SmallGames.h"
#include "testing/ModalAnswers.h"
#include "testing/QtTestProcess.h"

int main(int argc, char** argv) {
    testing_support::QtTestProcess process;
    QApplication application(argc, argv);
    shell_test::GameWindow window;
    window.show();
    window.form->game().loadPosition(shell_test::fourHeartsAndAWild());
    shell::BoardWidget& board = window.form->board();
    board.setCursorTile(game::cellIndex(1, 9));
    window.form->activateWindow();
    board.setFocus();
    testing_support::ModalAnswers answers;
    answers.answerEveryMessage(QMessageBox::No);
    return application.exec();
}
