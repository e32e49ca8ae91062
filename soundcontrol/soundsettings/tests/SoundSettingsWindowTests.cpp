// Tests of the sound settings window offscreen: what it shows and what its buttons change.
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QtTest>

#include "platform/registry/KeyHandle.h"
#include "soundcontrol/SoundScheme.h"
#include "soundcontrol/soundsettings/FocusButton.h"
#include "soundcontrol/soundsettings/SoundSettingsWindow.h"
#include "testing/QtTestMain.h"

using soundsettings::SoundSettingsWindow;

namespace {

// Runs the window on a scheme with one application, Zelvo, whose events Reset and Exit are written
// anew by init(). The tests use the window's public methods or send it keys, then compare what it
// shows with what current() reads from the registry without going through the window. A function
// whose name ends in _data supplies the rows for the test of the same name, which runs once for
// each row.
std::string current(const std::string& event) {
    return chimebox::getRegistryString(platform::registry::CurrentUser,
                                       chimebox::eventKey("Zelvo", event) + "\\.current", "");
}

}  // namespace

// QtTest finds the tests as private slots through the class's meta-object. Since the class is
// defined in a .cpp file, the generated .moc file has to be included at the end.
class SoundSettingsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and again for every data row, so no row sees
    // the changes of another. Current and default file start out the same.
    void init() {
        platform::registry::deleteTree(platform::registry::CurrentUser, "AppEvents");
        for (const char* event : {"Reset", "Exit"}) {
            const std::string key = chimebox::eventKey("Zelvo", event);
            chimebox::setRegistryString(platform::registry::CurrentUser, key + "\\.current", "",
                                        "/s/default.wav");
            chimebox::setRegistryString(platform::registry::CurrentUser, key + "\\.default", "",
                                        "/s/default.wav");
        }
    }

    void listsTheSchemeUnderEachApplication() {
        SoundSettingsWindow window;
        auto* tree = window.findChild<QTreeWidget*>();
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Zelvo"));
        QCOMPARE(tree->topLevelItem(0)->childCount(), 2);
        // Exit comes first although init() writes Reset first, because the list is sorted by name.
        QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("Exit"));
        // Nothing is selected in a new window, so the field is empty until selectEvent() picks an
        // event.
        QCOMPARE(window.currentText(), QString());
        QVERIFY(window.selectEvent(QStringLiteral("Zelvo"), QStringLiteral("Reset")));
        QCOMPARE(window.currentText(), QStringLiteral("/s/default.wav"));
        QCOMPARE(window.defaultText(), QStringLiteral("/s/default.wav"));
    }

    // The column shown is the text in the window and stored is the value in the registry;
    // complains says whether the status line must hold a message.
    void buttonsChangeTheSelectedEvent_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("complains");
        QTest::newRow("choose") << "choose"
                                << "/chosen/new.wav"
                                << "/chosen/new.wav" << false;
        QTest::newRow("clear") << "clear"
                               << ""
                               << "" << false;
        QTest::newRow("restore after choose") << "restore"
                                              << "/s/default.wav"
                                              << "/s/default.wav" << false;
        // The refused path must leave the file from init() both on screen and in the registry.
        QTest::newRow("path too long") << "too long"
                                       << "/s/default.wav"
                                       << "/s/default.wav" << true;
    }
    void buttonsChangeTheSelectedEvent() {
        QFETCH(QString, action);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        QFETCH(bool, complains);
        SoundSettingsWindow window;
        QVERIFY(window.selectEvent(QStringLiteral("Zelvo"), QStringLiteral("Reset")));
        if (action == QStringLiteral("choose")) {
            window.chooseFile(QStringLiteral("/chosen/new.wav"));
        } else if (action == QStringLiteral("clear")) {
            window.clearCurrent();
        } else if (action == QStringLiteral("restore")) {
            // Another file is chosen first, because current and default are equal after init() and
            // restoring alone would change nothing visible.
            window.chooseFile(QStringLiteral("/chosen/new.wav"));
            window.restoreDefault();
        } else {
            // The slash and 300 letters make 301 bytes, above the limit of 255.
            window.chooseFile(QStringLiteral("/") + QString(300, QLatin1Char('a')));
        }
        QCOMPARE(window.currentText(), shown);
        QCOMPARE(QString::fromStdString(current("Reset")), stored);
        // The other event has to stay as it was, which shows that a change reaches the selected
        // event only.
        QCOMPARE(QString::fromStdString(current("Exit")), QStringLiteral("/s/default.wav"));
        QCOMPARE(window.statusText().isEmpty(), !complains);
    }

    void anEventRemovedMeanwhileIsReported() {
        SoundSettingsWindow window;
        QVERIFY(window.selectEvent(QStringLiteral("Zelvo"), QStringLiteral("Exit")));
        // The key is removed behind the window's back, so the tree still has the row and its
        // selection when chooseFile() runs.
        platform::registry::deleteTree(platform::registry::CurrentUser,
                                       chimebox::eventKey("Zelvo", "Exit"));
        window.chooseFile(QStringLiteral("/chosen/new.wav"));
        // The message has to survive the reload that report() starts after setting it.
        QVERIFY(!window.statusText().isEmpty());
        // Choosing a file must not bring the removed event back, and the reload must have dropped
        // its row, leaving Reset alone.
        QCOMPARE(platform::registry::KeyHandle::open(platform::registry::CurrentUser,
                                                     chimebox::eventKey("Zelvo", "Exit"))
                     .isOpen(),
                 false);
        QCOMPARE(window.findChild<QTreeWidget*>()->topLevelItem(0)->childCount(), 1);
    }

    void escapeClosesTheWindow() {
        SoundSettingsWindow window;
        window.show();
        window.activateWindow();
        // Keys go to the widget with the focus, and there is none before the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Sent to the focused child and not to the window, so the test also shows that the
        // shortcut works from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!window.isVisible());
    }

    // Centred on the point where the whole window fits; moved onto the screen where it would
    // reach past an edge.
    void opensCentredOnThePointWithinTheScreen_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("screen centre") << "centre";
        QTest::newRow("top left corner") << "top left";
        QTest::newRow("bottom right corner") << "bottom right";
    }
    void opensCentredOnThePointWithinTheScreen() {
        QFETCH(QString, where);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // At a corner of the screen a centred window would lie three quarters outside, so
        // centreOn() has to move it in both directions.
        const QPoint point = where == QStringLiteral("centre")     ? area.center()
                             : where == QStringLiteral("top left") ? area.topLeft()
                                                                   : area.bottomRight();
        SoundSettingsWindow window;
        window.centreOn(point);
        // Built with moveCenter() as in centreOn(), so that halves of odd sizes are rounded the
        // same way. The centre row expects this place unchanged and so needs a screen that has
        // room for the whole window.
        QRect expected(QPoint(), window.size());
        expected.moveCenter(point);
        if (where == QStringLiteral("top left")) {
            expected.moveTopLeft(area.topLeft());
        } else if (where == QStringLiteral("bottom right")) {
            expected.moveBottomRight(area.bottomRight());
        }
        QCOMPARE(window.pos(), expected.topLeft());
    }

    // The button that the keyboard moved the focus to carries the frame; one focused by the
    // program alone does not.
    void theKeyboardFocusIsFramed_data() {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("keyboard") << true;
        QTest::newRow("program") << false;
    }
    void theKeyboardFocusIsFramed() {
        QFETCH(bool, byKeyboard);
        SoundSettingsWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Null when the focus starts on something other than a button, such as the tree.
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (byKeyboard) {
            // Tab moves on until a button has the focus; the limit of 20 ends the loop if none is
            // ever reached. With no event selected the four action buttons are disabled, which
            // leaves Close as the one to find.
            for (int press = 0; press < 20 && button == nullptr; ++press) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                button = qobject_cast<QPushButton*>(QApplication::focusWidget());
            }
        } else {
            // Takes the first enabled button, because a disabled one cannot receive the focus.
            for (QPushButton* each : window.findChildren<QPushButton*>()) {
                if (button == nullptr && each->isEnabled()) {
                    button = each;
                }
            }
            button->setFocus(Qt::OtherFocusReason);
        }
        QVERIFY(button != nullptr);
        QVERIFY(button->hasFocus());
        // grab() paints the button into an image, so the check does not depend on what the screen
        // shows.
        const QImage drawn = button->grab().toImage();
        const QColor highlight = button->palette().color(QPalette::Highlight);
        // With a frame 2 pixels wide this is 1, the inner of its two pixels, so a frame only 1
        // pixel wide would fail the test.
        const int edge = soundsettings::FocusButton::FrameWidth - 1;
        // Pixels count from 0: in an image 80 wide the last column is 79, and the point tested
        // lies at 78.
        for (const QPoint corner : {QPoint(edge, edge), QPoint(drawn.width() - 1 - edge, edge),
                                    QPoint(edge, drawn.height() - 1 - edge)}) {
            // One comparison serves both rows: the highlight colour must be there after the
            // keyboard and must be absent after the program set the focus.
            QCOMPARE(drawn.pixelColor(corner) == highlight, byKeyboard);
        }
    }
};

ZELVO_QTEST_MAIN(SoundSettingsWindowTest)
#include "SoundSettingsWindowTests.moc"
