// Tests of the style whose menu-bar overflow icon is made when first drawn.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "shell/DeferredIconStyle.h"
#include "testing/QtTestMain.h"

class DeferredIconStyleTest : public QObject {
    Q_OBJECT

private slots:
    // The deferred icon is the base style's own, and the other standard icons are untouched.
    void iconsAreTheBaseStylesOwn_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("horizontal overflow") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("vertical overflow") << int(QStyle::SP_ToolBarVerticalExtensionButton);
        QTest::newRow("a message box's") << int(QStyle::SP_MessageBoxQuestion);
    }
    void iconsAreTheBaseStylesOwn() {
        QFETCH(int, which);
        const auto icon = static_cast<QStyle::StandardPixmap>(which);
        shell::DeferredIconStyle style;
        const QImage made = style.standardIcon(icon).pixmap(16, 16).toImage();
        QVERIFY(!made.isNull());
        QCOMPARE(made, style.baseStyle()->standardIcon(icon).pixmap(16, 16).toImage());
    }

    // A window whose menus do not fit shows the overflow button with its icon.
    void aNarrowMenuBarShowsTheOverflowIcon() {
        QApplication::setStyle(new shell::DeferredIconStyle);
        QMainWindow window;
        for (const char* title : {"Game", "Options", "Pictures", "Sounds", "Help", "More"}) {
            window.menuBar()->addMenu(QString::fromLatin1(title));
        }
        window.resize(60, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* overflow = window.menuBar()->findChild<QToolButton*>();
        QVERIFY(overflow != nullptr);
        QTRY_VERIFY(overflow->isVisible());
        QVERIFY(!overflow->icon().pixmap(16, 16).isNull());
    }
};

ZELVO_QTEST_MAIN(DeferredIconStyleTest)
#include "DeferredIconStyleTest.moc"
