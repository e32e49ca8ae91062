// The editor: its list, New, Rename, Delete, replacing pictures, Save, AskSave and Ctrl+S.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "picturesets/PicEditForm.h"
#include "picturesets/PicForm.h"
#include "picturesets/PictureCell.h"
#include "picturesets/PictureFile.h"
#include "picturesets/SetListBox.h"
#include "picturesets/tests/PictureFixture.h"
#include "picturesets/tests/RecordingGameWindow.h"
#include "picturesets/tests/SetFixtures.h"
#include "platform/archive/tests/ZipFixture.h"
#include "testing/ModalAnswers.h"
#include "testing/QtTestMain.h"

using picturesets::PicEditForm;
using picturesets::PicForm;
using picturesets::SetListBox;
using namespace picturesets_test;
using testing_support::ModalAnswers;
namespace fs = std::filesystem;

namespace {

const QColor Red(200, 0, 0), Blue(0, 0, 200), Green(0, 160, 0), Yellow(230, 230, 0);

// Compared whole with what a box showed, so the line breaks and double blanks count too.
const QString Forbidden = QStringLiteral(
    "message: The name can not contain any of\nthe following characters.\n\n:  \\  /  *  ?  <  >  "
    "|");
const QString InUse =
    QStringLiteral("message: That name is already in use by another set of shapes.");
// Ends where the text in the input field begins. The tests append that text: NewBox + "a*b" is the
// box opened again with the refused name.
const QString NewBox =
    QStringLiteral("input: New Shapes | Enter the name for the new set of shapes | ");
const QString RenameBox =
    QStringLiteral("input: Rename Shapes | Enter the new name for this set of shapes | ");

// Goes from the top row down, so a comparison with the result checks the order as well as the
// names.
QStringList entries(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) {
        texts.append(list.item(row)->text());
    }
    return texts;
}

std::vector<std::string> zipNames(const fs::path& path) { return archive_fixture::zipNames(path); }

}  // namespace

// QTest calls init() before and cleanup() after each test function, and for each row of its data,
// so a test finds two sets, Birds with red A and B and Fish with a blue A, and Birds as the game's
// current set.
class PicEditFormTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_folder = std::make_unique<ProgramFolder>();
        m_folder->addSet("Birds.zvs", {{'A', Red}, {'B', Red}});
        m_folder->addSet("Fish.zvs", {{'A', Blue}});
        // The chooser comes before the editor, which is built on references to it and to the game
        // window. The current set is told to both the game and the chooser, as the tests compare
        // the two names later.
        m_chooser = std::make_unique<PicForm>();
        m_chooser->setLink(&m_game);
        m_game.chooser = m_chooser.get();
        m_game.picFile = "Birds";
        m_chooser->setPicFile("Birds");
        m_chooser->FillList();
        m_editor = std::make_unique<PicEditForm>(*m_chooser, m_game);
        m_editor->setBuiltInName("Default Pictures");
        m_editor->setTrashDialogs({[this](const std::string&) { return m_trashAnswer; },
                                   [this](const std::string& text) {
                                       m_trashReports.append(QString::fromStdString(text));
                                   }});
    }
    // The editor goes first, since it was given a reference to the chooser. A fresh game window
    // drops the recorded repaints, the files still queued and the pointer to the chooser that is
    // gone. m_trashAnswer keeps its value, so a test that deletes must set it.
    void cleanup() {
        m_editor.reset();
        m_chooser.reset();
        m_folder.reset();
        m_game = RecordingGameWindow{};
        m_trashReports.clear();
    }

    // The editor's list leaves out the built-in set, so its name matches no row: currentRow() is
    // -1, the cells are empty, and Rename, Delete and Save have nothing to work on.
    void openedForTheBuiltInSetShowsNothingSelected() {
        open("Default Pictures");
        QCOMPARE(entries(list()), (QStringList{"Birds", "Fish"}));
        QCOMPARE(list().currentRow(), -1);
        for (int position = 0; position < 12; ++position) {
            QVERIFY(m_editor->Pic(position).isNull());
        }
        QVERIFY(!button("NewButton1")->isEnabled());
        QVERIFY(!button("DeleteButton")->isEnabled());
        QVERIFY(!button("OkButton")->isEnabled());
    }

    void windowHasItsTitleAndSize() {
        QCOMPARE(m_editor->windowTitle(), QStringLiteral("Select Your Pictures"));
        // 6735 x 4230 twips at 15 twips per pixel.
        QCOMPARE(m_editor->size(), QSize(449, 282));
    }

    // The help names every kind the dialog offers, the four of a set in their old words.
    void theHelpTextNamesWhatTheEditorTakes() {
        const QString help = m_editor->findChild<QLabel*>("Label4")->text();
        QVERIFY2(help.startsWith("The shapes can be any icon or picture of the type .ico, .bmp, "
                                 ".gif or .jpg, and also of the type ."),
                 qPrintable(help));
        // mid(1) drops the pattern's first character, so that "*.gif" is looked for as ".gif".
        for (const QString& pattern : picturesets::usablePicturePatterns()) {
            QVERIFY2(help.contains(pattern.mid(1)), qPrintable(pattern));
        }
    }

    // The name is given in lower case and found all the same, and the editor then reports it as
    // the file spells it. Fish has no entry for position 1, so the built-in picture shows there.
    void openedForASetShowsIt() {
        open("fish");
        QCOMPARE(list().selectedText(), QStringLiteral("Fish"));
        QCOMPARE(m_editor->shownSet(), QStringLiteral("Fish"));
        QVERIFY(shows(m_editor->Pic(0).toImage(), Blue));
        QVERIFY(isBuiltIn(m_editor->Pic(1).toImage(), 1));
        QVERIFY(button("NewButton1")->isEnabled());
        QVERIFY(button("DeleteButton")->isEnabled());
    }

    // A refused name costs two answers, OK for the message and a new text for the box that opens
    // again, so the seven answers match the seven boxes recorded. "a*b" comes back without its
    // outer blanks, which shows that a name is trimmed before it is judged. The other two names
    // are taken by the built-in set and by Fish, compared without regard to case.
    void newRefusesBadNamesAndAsksAgainWithTheRefusedText() {
        open("Birds");
        ModalAnswers answers;
        answers.type("  a*b ")
            .press(QMessageBox::Ok)
            .type("default PICTURES")
            .press(QMessageBox::Ok)
            .type("fish")
            .press(QMessageBox::Ok)
            .type(" My \"best\" set ");
        button("NewButton0")->click();
        QCOMPARE(answers.seen, (QStringList{NewBox, Forbidden, NewBox + "a*b", InUse,
                                            NewBox + "default PICTURES", InUse, NewBox + "fish"}));
        // The double quote is not among the refused characters, so it ends up in the file name.
        const fs::path created = m_folder->path() / "My \"best\" set.zvs";
        QVERIFY(fs::exists(created));
        // A new set is a file of no bytes, not an archive without entries, and it has to load as a
        // set in which the built-in pictures show.
        QCOMPARE(fs::file_size(created), std::uintmax_t{0});
        QCOMPARE(entries(list()), (QStringList{"Birds", "Fish", "My \"best\" set"}));
        QCOMPARE(m_editor->shownSet(), QStringLiteral("My \"best\" set"));
        QVERIFY(isBuiltIn(m_editor->Pic(0).toImage(), 0));
    }

    void namesStartingWithAFullStopAreRefused_data() {
        QTest::addColumn<bool>("rename");
        QTest::newRow("new") << false;
        QTest::newRow("rename") << true;
    }
    // The name begins with a blank, so the full stop is found only because trimming comes first.
    // The box then opens again with ".hidden". Rename starts from the current name and New from an
    // empty field, which is the one difference between the two rows.
    void namesStartingWithAFullStopAreRefused() {
        QFETCH(bool, rename);
        open("Birds");
        ModalAnswers answers;
        answers.type(" .hidden").press(QMessageBox::Ok).cancelInput();
        button(rename ? "NewButton1" : "NewButton0")->click();
        const QString box = rename ? RenameBox : NewBox;
        QCOMPARE(answers.seen, (QStringList{box + (rename ? "Birds" : ""),
                                            "message: The name can not start with a full stop.",
                                            box + ".hidden"}));
        QVERIFY(!fs::exists(m_folder->path() / ".hidden.zvs"));
        QVERIFY(fs::exists(m_folder->path() / "Birds.zvs"));
        QCOMPARE(entries(list()), (QStringList{"Birds", "Fish"}));
    }

    void emptyOrCancelledNamesChangeNothing_data() {
        QTest::addColumn<bool>("rename");
        QTest::addColumn<QString>("answer");  // "" cancels the box
        QTest::newRow("new, blanks") << false << "   ";
        QTest::newRow("new, cancelled") << false << "";
        QTest::newRow("rename, blanks") << true << " ";
        QTest::newRow("rename, cancelled") << true << "";
    }
    // Blanks trim down to nothing and are treated like Cancel: one box, no message and no second
    // question.
    void emptyOrCancelledNamesChangeNothing() {
        QFETCH(bool, rename);
        QFETCH(QString, answer);
        open("Birds");
        ModalAnswers answers;
        if (answer.isEmpty()) {
            answers.cancelInput();
        } else {
            answers.type(answer);
        }
        button(rename ? "NewButton1" : "NewButton0")->click();
        QCOMPARE(answers.seen.size(), 1);
        QCOMPARE(entries(list()), (QStringList{"Birds", "Fish"}));
        QCOMPARE(m_editor->shownSet(), QStringLiteral("Birds"));
        QVERIFY(answers.allUsed());
    }

    // The set's own name in other capitals is refused like the name of any other set, and the box
    // comes back with the refused text.
    void renameRefusesItsOwnNameInAnyCaseThenRenames() {
        open("Birds");
        ModalAnswers answers;
        answers.type("BIRDS").press(QMessageBox::Ok).type("Parrots");
        button("NewButton1")->click();
        QCOMPARE(answers.seen, (QStringList{RenameBox + "Birds", InUse, RenameBox + "BIRDS"}));
        QVERIFY(!fs::exists(m_folder->path() / "Birds.zvs"));
        // The entries have moved along with the file.
        QCOMPARE(zipNames(m_folder->path() / "Parrots.zvs"),
                 (std::vector<std::string>{"A.bmp", "B.bmp"}));
        // The list stays sorted: the set was above Fish as Birds and is below it as Parrots, still
        // selected.
        QCOMPARE(entries(list()), (QStringList{"Fish", "Parrots"}));
        QCOMPARE(list().selectedText(), QStringLiteral("Parrots"));
        QVERIFY(shows(m_editor->Pic(0).toImage(), Red));
        // Birds was the game's current set: the game follows it to its new name.
        QCOMPARE(m_game.picFile, QStringLiteral("Parrots"));
        QCOMPARE(m_chooser->PicFile(), QStringLiteral("Parrots"));
        QCOMPARE(m_game.repaints.size(), size_t{1});
        QVERIFY(shows(m_game.repaints[0].pictures[0], Red));
    }

    // With its ending the file name has 304 characters, more than the 255 bytes that common Linux
    // file systems take. The name breaks none of the editor's own rules, so the error comes from
    // creating the file.
    void fileSystemFailureShowsTheErrorAndAsksAgain() {
        open("Birds");
        ModalAnswers answers;
        answers.type(QString(300, u'x')).press(QMessageBox::Ok).cancelInput();
        button("NewButton0")->click();
        QCOMPARE(answers.seen.size(), 3);
        QVERIFY2(answers.seen[1].startsWith("message: Error: "), qPrintable(answers.seen[1]));
        // The long name is offered again in full, so the user can shorten it.
        QCOMPARE(answers.seen[2], NewBox + QString(300, u'x'));
        QCOMPARE(entries(list()), (QStringList{"Birds", "Fish"}));
    }

    // Sixty of the widest letters make a file name of 64 characters, which the file system takes,
    // but a row too wide for the list. The set is created all the same; the box is a warning and
    // not a refusal.
    void nameWiderThanTheListIsAcceptedWithAWarning() {
        open("Birds");
        ModalAnswers answers;
        const QString wide(60, u'W');
        answers.type(wide).press(QMessageBox::Ok);
        button("NewButton0")->click();
        QCOMPARE(
            answers.seen.last(),
            QStringLiteral("message: Although this is a valid name for this set of shapes, it "
                           "is too long for the list box and may be confusing to other users."));
        QVERIFY(fs::exists(m_folder->path() / (wide.toStdString() + ".zvs")));
    }

    // The answer is no, so the file, both lists, the cells and the game must all be as before.
    void declinedDeleteChangesNothing() {
        open("Birds");
        m_trashAnswer = false;
        button("DeleteButton")->click();
        QVERIFY(fs::exists(m_folder->path() / "Birds.zvs"));
        QCOMPARE(entries(list()), (QStringList{"Birds", "Fish"}));
        // The chooser's list holds the built-in set, sorted in among the others, which the
        // editor's list does not.
        QCOMPARE(entries(m_chooser->picList()), (QStringList{"Birds", "Default Pictures", "Fish"}));
        QVERIFY(shows(m_editor->Pic(0).toImage(), Red));
        QCOMPARE(m_game.picFile, QStringLiteral("Birds"));
        QVERIFY(m_game.repaints.empty());
    }

    void deletingTheCurrentSetWhileAnotherIsPreviewedShowsTheBuiltInSet() {
        // The chooser now has Fish selected while the game still plays with Birds, so the
        // selection and the current set differ when Birds goes.
        m_chooser->picList().setCurrentRow(m_chooser->picList().findText("Fish"));
        open("Birds");
        m_trashAnswer = true;
        button("DeleteButton")->click();
        QVERIFY(!fs::exists(m_folder->path() / "Birds.zvs"));
        // Under the data folder, Trash/files is where the freedesktop trash keeps the files
        // themselves, so the set has been moved there and not erased.
        QVERIFY(fs::exists(fs::path(qgetenv("XDG_DATA_HOME").toStdString()) / "Trash" / "files" /
                           "Birds.zvs"));
        QCOMPARE(entries(list()), QStringList{"Fish"});
        QCOMPARE(list().currentRow(), -1);
        QCOMPARE(m_editor->shownSet(), QString());
        QCOMPARE(entries(m_chooser->picList()), (QStringList{"Default Pictures", "Fish"}));
        // The chooser leaves Fish although that set still exists, because the game's current set
        // is gone and the built-in one takes over.
        QCOMPARE(m_chooser->picList().selectedText(), QStringLiteral("Default Pictures"));
        // An empty name stands for the built-in set, here and in the chooser.
        QCOMPARE(m_game.picFile, QString());
        QCOMPARE(m_chooser->PicFile(), QString());
        QCOMPARE(m_game.repaints.size(), size_t{1});
        // After a delete the repaint comes from the chooser, whereas after a save it comes from
        // the editor.
        QCOMPARE(m_game.repaints[0].from, m_chooser.get());
        QVERIFY(isBuiltIn(m_game.repaints[0].pictures[0], 0));
        for (int position = 0; position < 12; ++position) {
            QVERIFY(m_editor->Pic(position).isNull());
        }
        // Nothing is shown any more, so the buttons are back in the state of an editor opened for
        // the built-in set.
        QVERIFY(!button("NewButton1")->isEnabled());
        QVERIFY(!button("DeleteButton")->isEnabled());
        QVERIFY(!button("OkButton")->isEnabled());
        QVERIFY(m_trashReports.isEmpty());
    }

    // The counterpart of the test above: the deleted set is not the game's current one, so the
    // chooser keeps Birds and nothing is repainted.
    void deletingAnotherSetLeavesTheGameAlone() {
        open("Fish");
        m_trashAnswer = true;
        button("DeleteButton")->click();
        QCOMPARE(entries(m_chooser->picList()), (QStringList{"Birds", "Default Pictures"}));
        QCOMPARE(m_chooser->picList().selectedText(), QStringLiteral("Birds"));
        QCOMPARE(m_game.picFile, QStringLiteral("Birds"));
        QVERIFY(m_game.repaints.empty());
    }

    // The rows give the file chosen, its size, the entry expected and the size of the picture
    // stored in it. A picture of a kind that sets can hold is kept as it is up to 54 x 54; beyond
    // that it becomes a 96 x 96 bitmap.
    void replacedPicturesAreKeptOrConvertedBySize_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QSize>("stored");
        QTest::newRow("icon stays an icon")
            << "flower.ico" << QSize(32, 32) << "C.ico" << QSize(32, 32);
        QTest::newRow("54 x 54 keeps its format")
            << "big.jpg" << QSize(54, 54) << "C.jpg" << QSize(54, 54);
        // One pixel too wide is enough: 55 x 54 is scaled up to 96 x 96, while 54 x 54 above is
        // left alone.
        QTest::newRow("55 x 54 becomes a bitmap")
            << "bigger.jpg" << QSize(55, 54) << "C.bmp" << QSize(96, 96);
        // The proportions are not kept: 200 x 100 fills the whole square.
        QTest::newRow("200 x 100 stretched to a square")
            << "wide.jpg" << QSize(200, 100) << "C.bmp" << QSize(96, 96);
        QTest::newRow("8200 x 6200 photo decoded small")
            << "photo.jpg" << QSize(8200, 6200) << "C.bmp" << QSize(96, 96);
        // A PNG changes its format whatever its size. At 40 x 30 it keeps its measurements, so the
        // format and the scaling are decided separately.
        QTest::newRow("small PNG a bitmap of its size")
            << "small.png" << QSize(40, 30) << "C.bmp" << QSize(40, 30);
        QTest::newRow("large PNG converted")
            << "large.png" << QSize(300, 200) << "C.bmp" << QSize(96, 96);
        // The content decides and not the name: PNG bytes called .bmp have to be written anew as a
        // real bitmap.
        QTest::newRow("PNG content under a bitmap name")
            << "png-inside.bmp" << QSize(32, 32) << "C.bmp" << QSize(32, 32);
        // With transparent parts the entry becomes an icon, which keeps the alpha that the checks
        // at the end of the test look for.
        QTest::newRow("small PNG with transparency an icon")
            << "clear.png" << QSize(40, 30) << "C.ico" << QSize(40, 30);
    }
    void replacedPicturesAreKeptOrConvertedBySize() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(QString, entry);
        QFETCH(QSize, stored);
        // Writes Birds anew with a C in it, so that the replacement meets an old entry of the same
        // letter.
        m_folder->addSet("Birds.zvs", {{'A', Red}, {'C', Red}});
        open("Birds");
        const bool transparent = file.startsWith("clear");
        const QColor colour = transparent ? QColor(0, 160, 0, 128) : Green;
        // boundedTo keeps the drawn file small: 8200 x 6200 is first made as 300 x 300 and then
        // overwritten below, at the same path, with a JPEG that states the full size. The other
        // sizes pass unchanged.
        QString chosen =
            m_folder->pictureFile(file.toStdString(), colour, size.boundedTo({300, 300}));
        if (size.width() > 300) {
            archive_fixture::writeFile(chosen.toStdString(),
                                       picture_fixture::statedSizeJpegBytes(size, Green));
        } else if (file.startsWith("png-inside")) {
            archive_fixture::writeFile(chosen.toStdString(),
                                       picture_fixture::pictureBytes("png", Green, size));
        }
        // Queued before the double click, because the game window hands out the file while that
        // click is being handled.
        m_game.chosenFiles.push_back(chosen);
        // The photo's data holds only its first 16 x 16 pixels: the rest decodes grey.
        const bool whole = size.width() <= 300;
        doubleClickCell(2);
        QCOMPARE(shows(m_editor->Pic(2).toImage(), Green), whole);
        QCOMPARE(m_editor->Pic(2).size(), stored);
        QVERIFY(button("OkButton")->isEnabled());
        QCOMPARE(shows(enlargement("Pic40"), Green), whole);
        QCOMPARE(m_editor->findChild<QWidget*>("Pic40")->size(), QSize(40, 40));
        QCOMPARE(m_editor->findChild<QWidget*>("Pic48")->size(), QSize(48, 48));
        // Replacing a picture changes the editor alone; the board waits for Save.
        QVERIFY(m_game.repaints.empty());

        button("OkButton")->click();
        const fs::path set = m_folder->path() / "Birds.zvs";
        // Two entries in all, so the old C.bmp is gone even where the new entry is C.ico or C.jpg.
        // An old and a new C side by side would show up as a third name.
        QCOMPARE(zipNames(set), (std::vector<std::string>{"A.bmp", entry.toStdString()}));
        QVERIFY(!button("OkButton")->isEnabled());
        QVERIFY(fs::is_empty(m_folder->scratch()));
        // Birds is the game's current set: the board is repainted from the editor at once.
        QCOMPARE(m_game.repaints.size(), size_t{1});
        QCOMPARE(m_game.repaints[0].from, m_editor.get());
        QCOMPARE(shows(m_game.repaints[0].pictures[2], Green), whole);
        // What any reader of the format finds: the entry holds a picture of its own kind.
        const QImage readBack = QImage::fromData(
            QByteArray::fromStdString(archive_fixture::zipEntry(set, entry.toStdString())),
            entry.endsWith(".bmp") ? "BMP" : nullptr);
        QCOMPARE(readBack.size(), stored);
        // Transparent parts stay so on the board; the light green shows through no other one.
        QCOMPARE(readBack.pixelColor(1, 1).alpha(), transparent ? 128 : 255);
        QCOMPARE(m_editor->Pic(2).toImage().pixelColor(1, 1).alpha(), transparent ? 128 : 255);
    }

    // Checks the archive with the zipinfo and unzip programs instead of the project's own reader,
    // so the two must be installed where the test runs.
    void aPngIsStoredAsTheBitmapEntryThatAnUnzipToolSees() {
        open("Fish");
        m_game.chosenFiles.push_back(m_folder->pictureFile("leaf.png", Green, QSize(24, 24)));
        doubleClickCell(4);
        button("OkButton")->click();
        const QString set = QString::fromStdString((m_folder->path() / "Fish.zvs").string());
        QProcess zipinfo;
        // With -1 zipinfo prints one name per line. The final line break would add an empty string
        // to the split, which SkipEmptyParts drops.
        zipinfo.start("zipinfo", {"-1", set});
        QVERIFY(zipinfo.waitForFinished());
        QCOMPARE(QString::fromUtf8(zipinfo.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
                 (QStringList{"A.bmp", "E.bmp"}));
        QProcess unzip;
        // With -p unzip writes the entry's bytes to its output and no messages among them, so they
        // can be compared as they come.
        unzip.start("unzip", {"-p", set, "E.bmp"});
        QVERIFY(unzip.waitForFinished());
        QCOMPARE(unzip.exitCode(), 0);
        const QByteArray bytes = unzip.readAllStandardOutput();
        // A bitmap file begins with the letters BM, so the entry was converted and not just given
        // another name.
        QVERIFY(bytes.startsWith("BM"));
        const QImage picture = QImage::fromData(bytes, "BMP");
        QCOMPARE(picture.size(), QSize(24, 24));
        QVERIFY(shows(picture, Green));
    }

    void cancelledOrUnreadableFilesChangeNoEntry_data() {
        QTest::addColumn<QString>("choice");  // "" cancels
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("cancelled") << "" << QByteArray();
        QTest::newRow("damaged GIF") << "broken.gif" << QByteArray("GIF89a\x10\0\x10\0\xF7garbage");
        QTest::newRow("no picture at all") << "notes.txt" << QByteArray("no picture");
        QTest::newRow("empty file") << "empty.png" << QByteArray();
        QTest::newRow("a JPEG beyond its budget")
            << "scans.jpg"
            << QByteArray::fromStdString(
                   picture_fixture::scannedJpegBytes({16000, 16000}, true, 3000));
        // The file it names, any.bmp, does exist beside it, since the test creates it. The refusal
        // therefore comes from the reference itself and not from a missing file.
        QTest::newRow("an SVG naming another file")
            << "other.svg"
            << QByteArray(
                   "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'>"
                   "<image width='9' height='9' href='any.bmp'/></svg>");
    }
    void cancelledOrUnreadableFilesChangeNoEntry() {
        QFETCH(QString, choice);
        QFETCH(QByteArray, bytes);
        open("Birds");
        QString path;
        if (!choice.isEmpty()) {
            // Made for its folder: the chosen file is written next to it under the name of the
            // row.
            path = m_folder->pictureFile("any.bmp", Green);
            path = QFileInfo(path).dir().filePath(choice);
            archive_fixture::writeFile(path.toStdString(), bytes.toStdString());
        }
        // An empty path is what a cancelled file dialog gives.
        m_game.chosenFiles.push_back(path);
        ModalAnswers answers;
        if (!choice.isEmpty()) {
            answers.press(QMessageBox::Ok);
        }
        doubleClickCell(0);
        QCOMPARE(answers.seen,
                 choice.isEmpty()
                     ? QStringList{}
                     : QStringList{"message: This file can not be read as a picture:\n" + path});
        // After a cancel the cell keeps its picture; after a file that cannot be read it is empty.
        QCOMPARE(m_editor->Pic(0).isNull(), !choice.isEmpty());
        QVERIFY(!button("OkButton")->isEnabled());
        // Ctrl+S saves even with the Save button disabled. The entries must survive that, so an
        // emptied cell does not remove its picture from the set.
        QTest::keyClick(m_editor.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(zipNames(m_folder->path() / "Birds.zvs"),
                 (std::vector<std::string>{"A.bmp", "B.bmp"}));
    }

    // Nothing was replaced, so Save is disabled, yet Ctrl+S still saves, repaints the board and
    // writes the preview file, which was not there before.
    void ctrlSSavesWithSaveDisabledAndWritesThePreview() {
        open("Birds");
        const fs::path preview = m_folder->path() / "preview.bmp";
        QVERIFY(!fs::exists(preview));
        QVERIFY(!button("OkButton")->isEnabled());
        QTest::keyClick(m_editor.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(fs::exists(preview));
        const QImage written(QString::fromStdString(preview.string()));
        // Pictures of 32 pixels stand 3 apart, at x = 3, 38, 73 and so on. Five places take 3 + 5
        // * 35 = 178 pixels across, and one row takes 3 + 32 + 3 = 38 down.
        QCOMPARE(written.size(), QSize(178, 38));
        QCOMPARE(written.pixel(1, 1), picturesets::ConversionBackground);
        QVERIFY(shows(written.copy(3, 3, 32, 32), Red));   // A
        QVERIFY(shows(written.copy(38, 3, 32, 32), Red));  // B
        // Column 36 lies in the gap of columns 35 to 37 between the first two pictures.
        QCOMPARE(written.pixel(36, 20), picturesets::ConversionBackground);
        QCOMPARE(list().selectedText(), QStringLiteral("Birds"));
        // The current set: the board is repainted even with nothing replaced.
        QCOMPARE(m_game.repaints.size(), size_t{1});
        QCOMPARE(zipNames(m_folder->path() / "Birds.zvs"),
                 (std::vector<std::string>{"A.bmp", "B.bmp"}));
    }

    // Fish is saved while the game plays with Birds, so the new entry is written and nothing is
    // repainted.
    void savingAnotherSetLeavesTheBoardAlone() {
        open("Fish");
        m_game.chosenFiles.push_back(m_folder->pictureFile("y.bmp", Yellow));
        doubleClickCell(4);
        button("OkButton")->click();
        QCOMPARE(zipNames(m_folder->path() / "Fish.zvs"),
                 (std::vector<std::string>{"A.bmp", "E.bmp"}));
        QVERIFY(m_game.repaints.empty());
    }

    void leavingAChangedSetAsksAndYesSavesIntoIt_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    // Selecting another row brings up the question while the old set's changes are still held. Yes
    // must write them into Fish, the set being left, and not into Birds, the one just selected; No
    // drops them. Either way Birds then shows with its own pictures and nothing left to save.
    void leavingAChangedSetAsksAndYesSavesIntoIt() {
        QFETCH(bool, yes);
        open("Fish");
        m_game.chosenFiles.push_back(m_folder->pictureFile("y.bmp", Yellow));
        doubleClickCell(1);
        ModalAnswers answers;
        answers.press(yes ? QMessageBox::Yes : QMessageBox::No);
        list().setCurrentRow(list().findText("Birds"));
        QCOMPARE(answers.seen, QStringList{"message: Save Changes?"});
        QCOMPARE(zipNames(m_folder->path() / "Fish.zvs"),
                 yes ? (std::vector<std::string>{"A.bmp", "B.bmp"})
                     : (std::vector<std::string>{"A.bmp"}));
        QCOMPARE(zipNames(m_folder->path() / "Birds.zvs"),
                 (std::vector<std::string>{"A.bmp", "B.bmp"}));
        QCOMPARE(m_editor->shownSet(), QStringLiteral("Birds"));
        QVERIFY(shows(m_editor->Pic(0).toImage(), Red));
        QVERIFY(!button("OkButton")->isEnabled());
    }

    // Closing the window asks the same question as leaving a set, and after Yes the changes are in
    // the file and the window is gone.
    void closeAsksAboutUnsavedChanges() {
        open("Fish");
        m_game.chosenFiles.push_back(m_folder->pictureFile("y.bmp", Yellow));
        doubleClickCell(1);
        ModalAnswers answers;
        answers.press(QMessageBox::Yes);
        button("CancelButton")->click();
        QCOMPARE(answers.seen, QStringList{"message: Save Changes?"});
        QCOMPARE(zipNames(m_folder->path() / "Fish.zvs"),
                 (std::vector<std::string>{"A.bmp", "B.bmp"}));
        QVERIFY(!m_editor->isVisible());
    }

    // Replacing a picture enables Save even though no set is shown, but then neither the button
    // nor Ctrl+S has a file to write to.
    void saveWithoutAShownSetWritesNothing() {
        open("Default Pictures");
        m_game.chosenFiles.push_back(m_folder->pictureFile("y.bmp", Yellow));
        doubleClickCell(0);
        QVERIFY(button("OkButton")->isEnabled());
        const auto before = fs::directory_iterator(m_folder->path());
        button("OkButton")->click();
        QTest::keyClick(m_editor.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!fs::exists(m_folder->path() / "preview.bmp"));
        // The name that an empty set name would give once the ending is added.
        QVERIFY(!fs::exists(m_folder->path() / ".zvs"));
        QCOMPARE(entries(list()), (QStringList{"Birds", "Fish"}));
        QVERIFY(m_game.repaints.empty());
    }

    void newKeepsPicturesReplacedWithoutAShownSet_data() {
        QTest::addColumn<bool>("afterDelete");
        QTest::newRow("opened for the built-in set") << false;
        QTest::newRow("after a delete") << true;
    }
    // Both rows lead to an editor without a shown set, one by opening it for the built-in set and
    // one by deleting the set that was shown. Pictures chosen in that state belong to no file yet,
    // and New must carry them into the set it creates.
    void newKeepsPicturesReplacedWithoutAShownSet() {
        QFETCH(bool, afterDelete);
        if (afterDelete) {
            open("Fish");
            m_trashAnswer = true;
            button("DeleteButton")->click();
        } else {
            open("Default Pictures");
        }
        QCOMPARE(m_editor->shownSet(), QString());
        // The files are handed out in the order queued: the first double click below gets y.bmp
        // and the second g.jpg.
        m_game.chosenFiles.push_back(m_folder->pictureFile("y.bmp", Yellow));
        m_game.chosenFiles.push_back(m_folder->pictureFile("g.jpg", Green, QSize(80, 80)));
        doubleClickCell(0);
        doubleClickCell(3);
        ModalAnswers answers;
        answers.type("Mine");
        button("NewButton0")->click();
        QCOMPARE(answers.seen, QStringList{NewBox});
        QCOMPARE(m_editor->shownSet(), QStringLiteral("Mine"));
        // New creates the file but does not write the pictures into it, so there is still
        // something to save.
        QVERIFY(button("OkButton")->isEnabled());
        QVERIFY(shows(m_editor->Pic(0).toImage(), Yellow));
        QVERIFY(shows(m_editor->Pic(3).toImage(), Green));
        // A cell that was empty before shows its built-in picture now that a set is shown.
        QVERIFY(isBuiltIn(m_editor->Pic(1).toImage(), 1));

        button("OkButton")->click();
        // The JPEG of 80 x 80 is over the limit of 54, so it is stored as D.bmp and read back
        // below as 96 x 96.
        QCOMPARE(zipNames(m_folder->path() / "Mine.zvs"),
                 (std::vector<std::string>{"A.bmp", "D.bmp"}));
        QVERIFY(!button("OkButton")->isEnabled());
        // A form of its own loads the set from disk, so the checks see what was written and not
        // what the editor still holds in memory.
        PicForm reader;
        reader.setPicFile("Mine");
        reader.LoadPictures();
        QVERIFY(shows(reader.Pic(0).toImage(), Yellow));
        QVERIFY(shows(reader.Pic(3).toImage(), Green));
        QCOMPARE(reader.Pic(3).size(), QSize(96, 96));
        QVERIFY(isBuiltIn(reader.Pic(1).toImage(), 1));
    }

    void enlargementsFollowTheMouse() {
        open("Birds");
        // The order of the rows matters, since a move is judged by what the one before it left.
        // Frame2 and OkButton keep the picture that Pic1 brought up; the background, the label and
        // the list clear it, so Pic1 comes right before the last two to bring it back.
        const struct {
            const char* over;  // "" for the window's background
            QPoint at;
            bool shown;  // the enlargements show cell 1's picture afterwards
        } moves[] = {{"Pic1", {10, 10}, true},   {"Frame2", {5, 5}, true},
                     {"OkButton", {5, 5}, true}, {"", {2, 0}, false},
                     {"Pic1", {12, 12}, true},   {"Label4", {5, 5}, false},
                     {"Pic1", {10, 10}, true},   {"PicList", {20, 40}, false}};
        for (const auto& move : moves) {
            QWidget* over = *move.over ? m_editor->findChild<QWidget*>(move.over) : m_editor.get();
            // The background is touched near the window's lower left corner, at y = 282 - 2 = 280.
            const QPoint at = *move.over ? move.at : QPoint(2, m_editor->height() - 2);
            // The move is sent to the window itself, at a point mapped to its coordinates, so Qt
            // finds the widget under the mouse and delivers the enter and leave events as it does
            // for a real mouse.
            QTest::mouseMove(m_editor->windowHandle(), over->mapTo(m_editor.get(), at));
            QCOMPARE(shows(enlargement("Pic40"), Red), move.shown);
            QCOMPARE(shows(enlargement("Pic48"), Red), move.shown);
        }
    }

    // Tab goes from the list through the twelve cells to the buttons; the focus shows the
    // enlargements and Space replaces the picture as a double click does.
    void theKeyboardReachesAndReplacesEveryCell() {
        // C gets a red picture here, so that cell 2 has something of its own to show when it takes
        // the focus.
        m_folder->addSet("Birds.zvs", {{'A', Red}, {'C', Red}});
        open("Birds");
        list().setFocus();
        for (int position = 0; position < 12; ++position) {
            // The key goes to whichever widget has the focus, so each press depends on where the
            // last one led and a gap in the chain fails at once.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(),
                     QStringLiteral("Pic%1").arg(position));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("NewButton0"));

        // No mouse is involved here: the focus alone has to fill the enlargements.
        m_editor->findChild<QWidget*>(QStringLiteral("Pic2"))->setFocus();
        QVERIFY(shows(enlargement("Pic40"), Red));
        m_game.chosenFiles.push_back(m_folder->pictureFile("small.bmp", Green, QSize(32, 32)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(shows(m_editor->Pic(2).toImage(), Green));
        QVERIFY(button("OkButton")->isEnabled());
        // The focus is back on the cell, also after a file that cannot be read.
        QCOMPARE(editorFocus(), QStringLiteral("Pic2"));
        // Moves on to Pic3, so the second part does not start from the cell that was just
        // replaced.
        QTest::keyClick(m_editor->findChild<QWidget*>(QStringLiteral("Pic2")), Qt::Key_Tab);
        // The test expects this file to be refused with one message, after which the focus must
        // return to Pic3 from the message box.
        m_game.chosenFiles.push_back(m_folder->pictureFile("broken.png", Green, QSize()));
        ModalAnswers answers;
        answers.press(QMessageBox::Ok);
        QTest::keyClick(m_editor->findChild<QWidget*>(QStringLiteral("Pic3")), Qt::Key_Space);
        QCOMPARE(answers.seen.size(), qsizetype{1});
        QCOMPARE(editorFocus(), QStringLiteral("Pic3"));
    }

private:
    // The name is set before the list is filled, so that filling it can select that set's row. The
    // wait is needed because key presses and focus changes count on an active window. A failed
    // QVERIFY leaves this helper alone: the test is marked as failed, but its remaining lines
    // still run.
    void open(const QString& picFile) {
        m_editor->setPicFile(picFile);
        m_editor->FillList();
        m_editor->show();
        QApplication::setActiveWindow(m_editor.get());
        QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
    }
    // The window's own focus, which it gives back when a message has gone.
    QString editorFocus() const {
        return m_editor->focusWidget() ? m_editor->focusWidget()->objectName() : QString();
    }
    // The helpers find the widgets by object name, so a name changed in the form has to be changed
    // here and in the tests too.
    SetListBox& list() { return *m_editor->findChild<SetListBox*>("PicList"); }
    QPushButton* button(const char* name) {
        return m_editor->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Without a position mouseDClick hits the middle of the cell. Cells are numbered from 0, so 2
    // is letter C and 4 is letter E.
    void doubleClickCell(int position) {
        QTest::mouseDClick(m_editor->findChild<QWidget*>(QStringLiteral("Pic%1").arg(position)),
                           Qt::LeftButton);
    }
    // Takes the picture that the cell holds and not a grab of the screen, so its size on the
    // window plays no part.
    QImage enlargement(const char* name) {
        return m_editor->findChild<picturesets::PictureCell*>(QString::fromLatin1(name))
            ->picture()
            .toImage();
    }

    // Made anew by init() and emptied by cleanup(), so no form is left by the time the members
    // themselves are destroyed.
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<PicForm> m_chooser;
    std::unique_ptr<PicEditForm> m_editor;
    RecordingGameWindow m_game;
    bool m_trashAnswer = false;
    QStringList m_trashReports;
};

// The class with Q_OBJECT stands in a .cpp file, so the code that moc makes for it has to be
// included after it.
ZELVO_QTEST_MAIN(PicEditFormTest)
#include "PicEditFormTest.moc"
