// The picture windows with the real game window: the board follows choosing, saving, renaming
// and deleting sets, and the "Pictures" menu and the stored choice follow the board.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <map>

#include "game/Game.h"
#include "picturesets/PicEditForm.h"
#include "picturesets/PicForm.h"
#include "picturesets/SetListBox.h"
#include "picturesets/tests/SetFixtures.h"
#include "shell/BoardWidget.h"
#include "shell/tests/GameWindowFixture.h"
#include "testing/ModalAnswers.h"
#include "testing/QtTestMain.h"

using namespace picturesets_test;
using testing_support::ModalAnswers;
namespace fs = std::filesystem;

namespace {

// Follows a choice from a click in the chooser or the editor, through the game window, to the
// board's pixels, the menu caption and the stored setting. Each test builds a Game, which writes a
// red set into a program folder and starts the window over it, then compares the window, the
// settings and the files. Modal windows block the call that opens them, so their answers are
// queued in ModalAnswers or in zero-delay timers before the opening click. Red marks the set that
// was there at the start, green the pictures a test brings in.
const QColor Red(200, 0, 0), Green(0, 160, 0);

// A program folder with Birds (all twelve red, or the set file `redSet`) in it.
struct RedSetFolder {
    explicit RedSetFolder(const std::string& redSet) {
        std::map<char, QColor> red;
        // The letters A to L are the twelve pictures of a set. All get one colour, so boardShows
        // can judge a tile without knowing its code.
        for (char letter = 'A'; letter <= 'L'; ++letter) {
            red[letter] = Red;
        }
        folder.addSet(redSet, red);
    }

    ProgramFolder folder;
};

// A started and shown game window over its own settings, with its red set in the program
// folder (the folder comes first: the window loads the stored set when it starts).
struct Game : RedSetFolder, shell_test::GameWindow {
    explicit Game(const std::string& picFile, const std::string& redSet = "Birds.zvs")
        : RedSetFolder(redSet), GameWindow({{"PicFile", picFile}}) {
        show();
    }
    // True when every occupied tile shows a picture of that colour.
    bool boardShows(QColor colour) {
        // The count makes an empty board fail. Without it the loop would find nothing to refuse
        // and would report the colour as shown.
        int occupied = 0;
        for (int tile = 0; tile < 198; ++tile) {
            if (form->board().tileExists(tile) && form->game().code(tile) > 0) {
                ++occupied;
                if (!shows(form->board().picture(tile).toImage(), colour)) {
                    return false;
                }
            }
        }
        return occupied > 0;
    }
    bool boardShowsBuiltIn() {
        for (int tile = 0; tile < 198; ++tile) {
            // Codes of occupied cells start at 1, the built-in pictures at 0, so code 1 is
            // compared with picture 0. A board with no occupied tile passes here, unlike in
            // boardShows.
            const int code = form->game().code(tile);
            if (form->board().tileExists(tile) && code > 0 &&
                !isBuiltIn(form->board().picture(tile).toImage(), code - 1)) {
                return false;
            }
        }
        return true;
    }
    QString menuCaption() {
        // PreviousIcons carries the name of the chosen set. While it is hidden its text does not
        // count, and the caption is taken as Default.
        return form->menus().PreviousIcons->isVisible() ? form->menus().PreviousIcons->text()
                                                        : QStringLiteral("Default");
    }
};

// The editor over the game's chooser, opened for `set`.
std::unique_ptr<picturesets::PicEditForm> openEditor(Game& game, const QString& set) {
    // The editor is built over the game's chooser and window, so it has to go before the Game
    // does. The tests declare it after the game, and locals are destroyed in reverse order.
    auto editor = std::make_unique<picturesets::PicEditForm>(game.form->picForm(), *game.form);
    editor->setBuiltInName(QStringLiteral("Default Pictures"));
    editor->setPicFile(set);
    editor->FillList();
    editor->show();
    return editor;
}

// Looks for the widget's object name, not its caption. The name must match the one the window
// gives its button, because the callers click the result without a null check.
QPushButton* button(QWidget* window, const char* name) {
    return window->findChild<QPushButton*>(QString::fromLatin1(name));
}

}  // namespace

// Qt Test runs the private slots as tests. Since Q_OBJECT stands in a .cpp file, the generated
// .moc has to be included at the end, or the program does not link.
class PictureMenuTest : public QObject {
    Q_OBJECT

private slots:
    void aStoredSetWhoseNameTheEditorWouldRefuseIsShownAndKept() {
        // The name comes in through the settings and the file name rather than through the editor,
        // and must reach the menu and the chooser's list unchanged.
        Game game("St*r", "St*r.zvs");
        QCOMPARE(game.form->PicFile(), QStringLiteral("St*r"));
        QVERIFY(game.boardShows(Red));
        QCOMPARE(game.menuCaption(), QStringLiteral("St*r"));
        game.form->picForm().FillList();
        QCOMPARE(game.form->picForm().picList().selectedText(), QStringLiteral("St*r"));
    }

    void choosingASetInTheChooserRepaintsTheBoardAndIsStored() {
        Game game("");
        QVERIFY(game.boardShowsBuiltIn());
        // Queued before the action is triggered: trigger() returns after the modal chooser has
        // closed, so the timer has to fire inside the chooser's own event loop. The captured
        // references stay valid for the same reason.
        QTimer::singleShot(0, &game.form->picForm(), [&] {
            auto& list = game.form->picForm().picList();
            list.setCurrentRow(list.findText("Birds"));
            button(&game.form->picForm(), "OkButton")->click();
        });
        game.form->menus().SelectIcons->trigger();
        QCOMPARE(game.form->PicFile(), QStringLiteral("Birds"));
        QVERIFY(game.boardShows(Red));
        QCOMPARE(game.stored("PicFile"), std::string("Birds"));
        QCOMPARE(game.menuCaption(), QStringLiteral("Birds"));
        QVERIFY(!game.form->menus().DefaultIcons->isChecked());

        game.form->menus().DefaultIcons->trigger();
        QVERIFY(game.boardShowsBuiltIn());
        QCOMPARE(game.stored("PicFile"), std::string(""));
    }

    void savingTheCurrentSetRepaintsTheBoardAtOnce() {
        Game game("Birds");
        QVERIFY(game.boardShows(Red));
        const QString green = game.folder.pictureFile("green.bmp", Green);
        auto editor = openEditor(game, "Birds");
        for (int position = 0; position < 12; ++position) {
            // A fresh ModalAnswers for each picture lets allUsed() show that this very double
            // click opened a file window and took the answer.
            ModalAnswers answers;
            answers.chooseFile(green);
            QTest::mouseDClick(editor->findChild<QWidget*>(QStringLiteral("Pic%1").arg(position)),
                               Qt::LeftButton);
            QVERIFY(answers.allUsed());
        }
        // The twelve new pictures are still private to the editor: the board stays red until OK
        // saves the set.
        QVERIFY(game.boardShows(Red));
        button(editor.get(), "OkButton")->click();
        QVERIFY(game.boardShows(Green));
        QCOMPARE(game.stored("PicFile"), std::string("Birds"));
        const QImage preview(game.folder.qpath() + "/preview.bmp");
        // An image that cannot be loaded measures 0 x 0, so the size check also shows that the
        // preview exists and can be read.
        QCOMPARE(preview.size(), QSize(178, 38));
    }

    void renamingAndDeletingTheCurrentSetCarryTheBoardAlong() {
        Game game("Birds");
        auto editor = openEditor(game, "Birds");
        {
            ModalAnswers answers;
            answers.type("Parrots");
            button(editor.get(), "NewButton1")->click();
        }
        QCOMPARE(game.form->PicFile(), QStringLiteral("Parrots"));
        QCOMPARE(game.stored("PicFile"), std::string("Parrots"));
        QCOMPARE(game.menuCaption(), QStringLiteral("Parrots"));
        QVERIFY(game.boardShows(Red));
        {
            ModalAnswers answers;
            answers.press(QMessageBox::Yes);  // the desktop's trash question
            button(editor.get(), "DeleteButton")->click();
            // Comparing the whole list shows two things: the question names the renamed file, and
            // no second question was asked.
            QCOMPARE(
                answers.seen,
                QStringList{"message: Do you really want to move \"Parrots.zvs\" to the trash?"});
        }
        QVERIFY(!fs::exists(game.folder.path() / "Parrots.zvs"));
        QCOMPARE(game.form->PicFile(), QString());
        QCOMPARE(game.stored("PicFile"), std::string(""));
        QVERIFY(game.form->menus().DefaultIcons->isChecked());
        QVERIFY(game.boardShowsBuiltIn());
    }

    void theChooserFollowsWhatTheEditorDidAndOkReturnsTheBuiltIn() {
        Game game("Birds");
        game.folder.addSet("Fish.zvs", {{'A', Green}});
        picturesets::PicForm& chooser = game.form->picForm();
        QStringList editorList;
        ModalAnswers answers;
        // The answers stand in the order in which the windows ask. They are declared outside the
        // timers because both nested windows draw on them.
        answers.type("Whales").press(QMessageBox::Yes);  // New, then the trash question
        QTimer::singleShot(0, &chooser, [&] {
            chooser.picList().setCurrentRow(chooser.picList().findText("Fish"));
            // The editor is modal over the chooser: drive it once it shows.
            QTimer::singleShot(0, &chooser, [&] {
                auto* editor =
                    qobject_cast<picturesets::PicEditForm*>(QApplication::activeModalWidget());
                QVERIFY(editor != nullptr);
                QCOMPARE(editor->shownSet(), QStringLiteral("Fish"));
                auto& list = *editor->findChild<picturesets::SetListBox*>("PicList");
                button(editor, "NewButton0")->click();
                list.setCurrentRow(list.findText("Birds"));
                button(editor, "DeleteButton")->click();
                button(editor, "CancelButton")->click();
            });
            // Blocks until the inner timer has cancelled the editor, so the rows read next are the
            // chooser's list after the editor's changes.
            button(&chooser, "EditButton")->click();
            for (int row = 0; row < chooser.picList().count(); ++row) {
                editorList.append(chooser.picList().item(row)->text());
            }
            button(&chooser, "OkButton")->click();
        });
        game.form->menus().SelectIcons->trigger();
        QVERIFY(answers.allUsed());
        // Birds was deleted and Whales added. Birds was also the game's current set, so the game
        // ends on the built-in pictures.
        QCOMPARE(editorList, (QStringList{"Default Pictures", "Fish", "Whales"}));
        QCOMPARE(game.form->PicFile(), QString());
        QCOMPARE(game.stored("PicFile"), std::string(""));
        QVERIFY(game.boardShowsBuiltIn());
    }
};

ZELVO_QTEST_MAIN(PictureMenuTest)
#include "PictureMenuTest.moc"
