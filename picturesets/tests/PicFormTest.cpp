// The chooser: its list, the preview, Ok, Cancel, double-click and more shapes.
#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "picturesets/PicForm.h"
#include "picturesets/SetListBox.h"
#include "picturesets/tests/PictureFixture.h"
#include "picturesets/tests/RecordingGameWindow.h"
#include "picturesets/tests/SetFixtures.h"
#include "platform/archive/tests/ZipFixture.h"
#include "testing/QtTestMain.h"

using picturesets::PicForm;
using namespace picturesets_test;

namespace {

// Each colour belongs to one set (Red to Birds, Blue to ants, Green to Zebras), so the colour of a
// cell tells which set its picture came from.
const QColor Red(200, 0, 0), Blue(0, 0, 200), Green(0, 160, 0);

// Texts come back in row order, so comparing them with a list checks the sorting as well as the
// content.
QStringList entries(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) {
        texts.append(list.item(row)->text());
    }
    return texts;
}

// The button is looked up by object name and the result is used unchecked, so the name must belong
// to a button of the form.
void click(PicForm& form, const char* button) {
    form.findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

// Runs ShowList with `steps` done once the chooser is shown.
QString showList(PicForm& form, std::function<void()> steps) {
    // ShowList returns only once the chooser is closed, so the steps are queued before the call
    // and run from its event loop. They must end by closing the chooser, or ShowList keeps
    // waiting.
    QTimer::singleShot(0, &form, steps);
    return form.ShowList();
}

}  // namespace

// Qt Test calls init and cleanup around each data row, so every row starts with a new folder, form
// and recorder.
class PicFormTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_folder = std::make_unique<ProgramFolder>();
        // A letter picks the cell: 'A' is Pic(0), 'K' is Pic(10) and 'L' is Pic(11). The
        // lower-case "ants" makes the sorting rule visible, since by character codes it would come
        // after "Zebras".
        m_folder->addSet("Birds.zvs", {{'A', Red}, {'K', Red}});
        m_folder->addSet("ants.zvs", {{'A', Blue}});
        m_folder->addSet("Zebras.zvs", {{'L', Green}});
        m_form = std::make_unique<PicForm>();
        m_form->setLink(&m_game);
        m_game.chooser = m_form.get();
    }
    // The form is destroyed while its folder still exists. Replacing the recorder then drops its
    // pointer to the destroyed form and the pages it noted, so neither reaches the next row.
    void cleanup() {
        m_form.reset();
        m_folder.reset();
        m_game = RecordingGameWindow{};
    }

    // An empty picFile stands for the built-in pictures. A name without a set, such as "Whales",
    // ends up on the same entry.
    void listIsSortedAndSelectsPicFileWithoutRegardToCase_data() {
        QTest::addColumn<QString>("picFile");
        QTest::addColumn<QString>("selected");
        QTest::newRow("exact") << "Birds"
                               << "Birds";
        QTest::newRow("other case") << "birds"
                                    << "Birds";
        QTest::newRow("built-in") << ""
                                  << "Default Pictures";
        QTest::newRow("file gone") << "Whales"
                                   << "Default Pictures";
    }
    void listIsSortedAndSelectsPicFileWithoutRegardToCase() {
        QFETCH(QString, picFile);
        QFETCH(QString, selected);
        m_form->setPicFile(picFile);
        m_form->FillList();
        // The built-in entry is sorted among the sets by its text, not pinned to the top, and
        // upper and lower case count alike.
        QCOMPARE(entries(m_form->picList()),
                 (QStringList{"ants", "Birds", "Default Pictures", "Zebras"}));
        QCOMPARE(m_form->picList().selectedText(), selected);
        const bool birds = selected == QLatin1String("Birds");
        // LoadPictures is not called here, so these checks also show that FillList loads the
        // pictures of the entry it selects.
        QCOMPARE(shows(m_form->Pic(0).toImage(), Red), birds);
        QCOMPARE(isBuiltIn(m_form->Pic(0).toImage(), 0), !birds);
        // Pic(5) has no picture in Birds, so it must show the built-in one even while that set is
        // selected: a set replaces just the cells it has pictures for.
        QVERIFY(isBuiltIn(m_form->Pic(5).toImage(), 5));
    }

    void okReturnsTheSelectedSetAndEmptyForTheBuiltIn_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<QString>("returned");
        QTest::newRow("set by Ok") << "Zebras" << false << "Zebras";
        QTest::newRow("set by double-click") << "ants" << true << "ants";
        QTest::newRow("built-in by Ok") << "Default Pictures" << false << "";
        QTest::newRow("built-in by double-click") << "Default Pictures" << true << "";
    }
    void okReturnsTheSelectedSetAndEmptyForTheBuiltIn() {
        QFETCH(QString, choice);
        QFETCH(bool, doubleClick);
        QFETCH(QString, returned);
        // Birds differs from every choice in the table, so a chooser that merely kept its old name
        // would fail each row, including those that expect an empty name.
        m_form->setPicFile("Birds");
        const QString name = showList(*m_form, [&] {
            auto& list = m_form->picList();
            QListWidgetItem* item = list.item(list.findText(choice));
            const QPoint centre = list.visualItemRect(item).center();
            // The item's rectangle is in viewport coordinates, so the mouse events go to the
            // viewport and not to the list itself. This first click selects the row; the
            // double-click or Ok then accepts it.
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
            if (doubleClick) {
                QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centre);
            } else {
                click(*m_form, "OkButton");
            }
        });
        QCOMPARE(name, returned);
        QCOMPARE(m_form->PicFile(), returned);
        QVERIFY(!m_form->isVisible());
        // Zebras holds a picture for 'L' alone, so Pic(11) is the cell that proves its pictures
        // stay loaded after the chooser closes.
        if (choice == QLatin1String("Zebras")) {
            QVERIFY(shows(m_form->Pic(11).toImage(), Green));
        }
    }

    void cancelAfterPreviewsKeepsPicFileAndItsPictures() {
        m_form->setPicFile("Birds");
        const QString name = showList(*m_form, [&] {
            auto& list = m_form->picList();
            // Changing the current row is enough to load that set's pictures, before anything is
            // accepted. Cancelling therefore has to load the earlier set again.
            list.setCurrentRow(list.findText("ants"));
            QVERIFY(shows(m_form->Pic(0).toImage(), Blue));
            list.setCurrentRow(list.findText("Zebras"));
            QVERIFY(shows(m_form->Pic(11).toImage(), Green));
            QTest::keyClick(m_form.get(), Qt::Key_Escape);
        });
        QCOMPARE(name, QStringLiteral("Birds"));
        QVERIFY(shows(m_form->Pic(0).toImage(), Red));
        QVERIFY(shows(m_form->Pic(10).toImage(), Red));
        // Birds has no 'L', so the green picture previewed from Zebras must have given way to the
        // built-in one. A reload that touched only the cells found in Birds would leave it there.
        QVERIFY(isBuiltIn(m_form->Pic(11).toImage(), 11));
        QVERIFY(std::filesystem::is_empty(m_folder->scratch()));
    }

    // Names are judged by this platform's rules: '*', ':', '?', '|' and the backslash are ordinary
    // characters, while a slash, "." and ".." are refused.
    void aNameLoadsWhenItCanNameAFileHere_data() {
        QTest::addColumn<QString>("picFile");
        QTest::addColumn<bool>("absolute");  // picFile follows the program folder's path
        QTest::addColumn<bool>("loads");
        QTest::newRow("characters the editor refuses") << QStringLiteral("St*r") << false << true;
        QTest::newRow("colon, question mark, bar") << QStringLiteral("a:b?|c") << false << true;
        QTest::newRow("backslash is no folder part here")
            << QStringLiteral("Out\\side") << false << true;
        QTest::newRow("parent folder") << QStringLiteral("../Outside") << false << false;
        QTest::newRow("absolute path") << QStringLiteral("/../Outside") << true << false;
        QTest::newRow("dot") << QStringLiteral(".") << false << false;
        QTest::newRow("dot dot") << QStringLiteral("..") << false << false;
    }
    void aNameLoadsWhenItCanNameAFileHere() {
        QFETCH(QString, picFile);
        QFETCH(bool, absolute);
        QFETCH(bool, loads);
        // These files really exist, so the refused rows fail because of the name and not because
        // there is nothing to load.
        m_folder->addSet("../Outside.zvs", {{'A', Red}});
        m_folder->addSet("..zvs", {{'A', Red}});   // what "." would name
        m_folder->addSet("...zvs", {{'A', Red}});  // what ".." would name
        if (loads) {
            m_folder->addSet(picFile.toStdString() + ".zvs", {{'A', Red}});
        }
        // The row's "/../Outside" becomes the program folder's path followed by it, which leads to
        // the same Outside.zvs as the relative row.
        if (absolute) picFile.prepend(m_folder->qpath());
        m_form->setPicFile(picFile);
        m_form->LoadPictures();
        QCOMPARE(shows(m_form->Pic(0).toImage(), Red), loads);
        QCOMPARE(isBuiltIn(m_form->Pic(0).toImage(), 0), !loads);
        if (loads) {
            m_form->FillList();
            QCOMPARE(m_form->picList().selectedText(), picFile);
            QVERIFY(shows(m_form->Pic(0).toImage(), Red));
        }
        // This set was written beside the program folder, not in it, so it is removed separately.
        std::filesystem::remove(m_folder->path() / ".." / "Outside.zvs");
    }

    void theListHasTheFocusAndNoHorizontalScrollBar() {
        m_folder->addSet("A name far too wide for the list of sets.zvs", {{'A', Green}});
        m_form->setPicFile("Birds");
        // The starting values are ones the final checks reject, so steps that did not run cannot
        // pass. Comparing after ShowList also means a mismatch cannot skip the Cancel click that
        // ends it.
        QWidget* focused = nullptr;
        bool scrollBar = true;
        QString afterDown;
        // The focus left on a button last time does not stay there.
        showList(*m_form, [&] {
            m_form->findChild<QPushButton*>("MoreButton")->setFocus();
            click(*m_form, "CancelButton");
        });
        showList(*m_form, [&] {
            // A focus widget is reported only while a window of the program is active, so the test
            // waits for that before asking.
            QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
            focused = QApplication::focusWidget();
            scrollBar = m_form->picList().horizontalScrollBar()->isVisible();
            QTest::keyClick(focused, Qt::Key_Down);
            afterDown = m_form->picList().selectedText();
            click(*m_form, "CancelButton");
        });
        QCOMPARE(focused, &m_form->picList());
        QVERIFY(!scrollBar);
        // The rows are "A name far…", ants, Birds, Default Pictures, Zebras, so one Down from
        // Birds lands on Default Pictures.
        QCOMPARE(afterDown, QStringLiteral("Default Pictures"));
    }

    void aLargePictureIsHeldAtMostAtTwiceTheLargestTile() {
        archive_fixture::writeZip(
            m_folder->path() / "Photo.zvs",
            {{"A.bmp", picture_fixture::runLengthBitmapBytes({1000, 700}, Red)}});
        m_form->setPicFile("Photo");
        m_form->LoadPictures();
        const QSize screen = QGuiApplication::primaryScreen()->size();
        // The divisions drop fractions. On a 1920 x 1080 screen they give 106 and 98, so the bound
        // is 2 * 98 = 196; on 800 x 600 they give 44 and 54, and 88 is raised to 192. Both sides
        // of the 1000 x 700 picture are cut to this bound, which makes it square.
        const int largest = std::max(2 * std::min(screen.width() / 18, screen.height() / 11), 192);
        QCOMPARE(m_form->Pic(0).size(), QSize(largest, largest));
        QVERIFY(shows(m_form->Pic(0).toImage(), Red));
    }

    void getMoreShapesOpensTheShapesPageAndStaysOpen() {
        const QString name = showList(*m_form, [&] {
            click(*m_form, "MoreButton");
            QVERIFY(m_form->isVisible());
            click(*m_form, "CancelButton");
        });
        // No set was chosen beforehand, so cancelling gives back the empty name. The page request
        // is kept by the recorder and can be compared afterwards.
        QCOMPARE(name, QString());
        QCOMPARE(m_game.pages, QStringList{"/info.asp?sub=Zelvo_shapes"});
    }

    void cellsAndWindowHaveTheirPlacesAndSizes() {
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Select Your Pictures"));
        // 4365 x 2535 twips at 15 twips per pixel.
        QCOMPARE(m_form->size(), QSize(291, 169));
        const auto* cell = m_form->findChild<QWidget*>("Pic4");
        // Geometry is relative to the parent widget, so Pic4 and Pic11 are measured from different
        // origins; the latter sits inside Frame1.
        QCOMPARE(cell->geometry(), QRect(132, 40, 32, 32));
        const auto* bomb = m_form->findChild<QWidget*>("Pic11");
        QCOMPARE(bomb->parentWidget()->objectName(), QStringLiteral("Frame1"));
        QCOMPARE(bomb->geometry(), QRect(45, 13, 32, 32));
        QVERIFY(!(m_form->windowFlags() & Qt::WindowCloseButtonHint));
    }

private:
    // The form and the recorder point at each other, and cleanup undoes both ties before these
    // members are destroyed.
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<PicForm> m_form;
    RecordingGameWindow m_game;
};

// A Q_OBJECT class defined in a .cpp file needs its generated moc code included after the class,
// as the next line does.
ZELVO_QTEST_MAIN(PicFormTest)
#include "PicFormTest.moc"
