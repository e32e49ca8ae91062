// Tests of the about box: version line, title fitting, comment lines, embossing, buttons, size.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "soundcontrol/Splash.h"
#include "soundcontrol/VersionInfo.h"
#include "testing/QtTestMain.h"

using chimebox::Splash;

namespace {

// Builds the about box and measures its labels, buttons and window, and also calls its static
// helpers for the version line, the comment's line count and the title size. Two pieces of state
// are shared across boxes, the log file path and the opener, so they are reset before each test
// function. The opener is replaced by one that stores each request as an Opened, which lets button
// tests run without launching anything. Display blocks until its box closes, so tests of it queue
// their checks on a timer first.
struct Opened {
    QString target;
    int showCommand;
    bool operator==(const Opened&) const = default;
};

// Converts pixels to twips, of which an inch has 1440: at 96 dots per inch one pixel is 15 twips.
// The tests need it because widget sizes are in pixels while Splash::ClientHeight is in twips.
double twipsPerPixel(const QWidget& widget) { return 1440.0 / widget.logicalDpiY(); }

}  // namespace

class SplashTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot before each test function and each data row, so paths and requests
    // left by an earlier one do not leak in.
    void init() {
        Splash::LogFile().clear();
        m_opened.clear();
        Splash::setOpener([this](const QString& target, int show) {
            m_opened.push_back({target, show});
        });
    }

    void versionLine_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("line");
        QTest::newRow("this library") << 1 << 0 << 13 << "Version 1.0 Rev: 13";
        QTest::newRow("revision 0") << 1 << 0 << 0 << "Version 1.0";
        QTest::newRow("no leading zeros") << 2 << 10 << 7 << "Version 2.10 Rev: 7";
    }
    void versionLine() {
        // A revision of 0 drops the whole "Rev:" part, and numbers are not padded: 2, 10, 7 gives
        // "Version 2.10 Rev: 7".
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, line);
        QCOMPARE(Splash::versionLine(major, minor, revision), line);
    }

    // The ratio is text width over label width. It is rounded up to whole lines, except that a
    // very small excess is ignored: 2.005 gives 2 but 2.02 gives 3. The result is kept between 1
    // and 3, so an empty comment still takes one line.
    void commentLines_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("lines");
        QTest::newRow("2.005 rounds down") << 2.005 << 2;
        QTest::newRow("2.02 rounds up") << 2.02 << 3;
        QTest::newRow("0.005 raised to one") << 0.005 << 1;
        QTest::newRow("3.5 limited to three") << 3.5 << 3;
        QTest::newRow("empty comment") << 0.0 << 1;
        QTest::newRow("exactly one") << 1.0 << 1;
        QTest::newRow("just over one") << 1.02 << 2;
    }
    void commentLines() {
        QFETCH(double, ratio);
        QFETCH(int, lines);
        QCOMPARE(Splash::commentLines(ratio), lines);
    }

    void titleIsFittedToItsLabel() {
        Splash box;
        auto* title = box.findChild<QLabel*>(QStringLiteral("Title"));
        QVERIFY(title != nullptr);
        QCOMPARE(title->text(), QStringLiteral("Chimebox Sound Control"));
        const double twips = twipsPerPixel(box);
        const int fitted = title->font().pointSize();
        // 14 is the smallest size that fitting returns, so a larger one proves that the title
        // really was enlarged.
        QVERIFY(fitted > 14);
        // One size larger would no longer fit: taller than the label, or too wide for one
        // line with no room for a second.
        QFont larger = title->font();
        larger.setPointSize(fitted + 1);
        const QFontMetricsF metrics(larger);
        const double width = metrics.horizontalAdvance(title->text()) * twips;
        const double height = Splash::lineHeight(larger) * twips;
        const double labelWidth = title->width() * twips;
        const double labelHeight = title->height() * twips;
        // The fitted size must be the largest possible. One point more has to fail, either because
        // a single line is too tall or because the text needs a second line and two lines are too
        // tall.
        QVERIFY(height > labelHeight || (width > labelWidth && 2 * height > labelHeight));
    }

    // The label holds its text as it is laid out, wrapped lines with the leading between them:
    // nothing of the last line is cut off.
    void labelHoldsItsWrappedText_data() {
        QTest::addColumn<QString>("label");
        QTest::newRow("title") << QStringLiteral("Title");
        QTest::newRow("comment") << QStringLiteral("Comment");
    }
    void labelHoldsItsWrappedText() {
        QFETCH(QString, label);
        Splash box;
        auto* shown = box.findChild<QLabel*>(label);
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->wordWrap(), true);
        // Asks the label itself how tall its wrapped text is at the current width, so the check
        // uses the real layout and not the line count that Splash computed.
        const int needed = shown->heightForWidth(shown->width());
        QVERIFY2(
            needed <= shown->height(),
            qPrintable(QStringLiteral("needs %1 pixels, has %2").arg(needed).arg(shown->height())));
    }

    void titleTooLongStaysAtFourteen() {
        QFont font(QStringLiteral("Times New Roman"));
        font.setBold(true);
        font.setItalic(true);
        // In a label 600 twips high two lines of 15 points no longer fit, so a title too wide
        // for one line stays at 14; a short one grows until one line is too tall.
        const QString tooWide(300, QLatin1Char('W'));
        QCOMPARE(Splash::fitTitleSize(font, tooWide, 4035, 600, 15, 15), 14);
        QVERIFY(Splash::fitTitleSize(font, QStringLiteral("Tiny"), 4035, 600, 15, 15) > 14);
        // Even 14 is too tall for this label: 14 all the same.
        QCOMPARE(Splash::fitTitleSize(font, QStringLiteral("Tiny"), 4035, 100, 15, 15), 14);
    }

    // The raised look comes from a white copy one pixel up and left of the label and a black copy
    // one pixel down and right.
    void labelsAreEmbossedWithExactlyTwoCopies() {
        Splash box;
        box.FillAboutBox();
        // The second call must not add another pair of copies; each name still has to match three
        // labels.
        box.FillAboutBox();
        for (const char* name : {"Company", "Title", "Version", "Copyright"}) {
            const auto labels = box.findChildren<QLabel*>(QString::fromLatin1(name));
            QCOMPARE(labels.size(), 3);
            QLabel* original = nullptr;
            QLabel* white = nullptr;
            QLabel* black = nullptr;
            for (QLabel* label : labels) {
                // All three labels share one object name, so colour tells them apart: white and
                // black are the copies, any other colour is the original.
                const QColor colour = label->palette().color(QPalette::WindowText);
                (colour == Qt::white ? white : colour == Qt::black ? black : original) = label;
            }
            QVERIFY(original != nullptr && white != nullptr && black != nullptr);
            QCOMPARE(white->pos(), original->pos() - QPoint(1, 1));
            QCOMPARE(black->pos(), original->pos() + QPoint(1, 1));
            QCOMPARE(white->text(), original->text());
            for (QLabel* copy : {white, black}) {
                QCOMPARE(copy->font().family(), original->font().family());
                QCOMPARE(copy->font().pointSizeF(), original->font().pointSizeF());
                QCOMPARE(copy->font().bold(), original->font().bold());
                QCOMPARE(copy->font().italic(), original->font().italic());
            }
            // Both copies lie behind the label.
            const QObjectList order = box.children();
            // Qt paints sibling widgets in the order of the child list, later ones on top, so a
            // copy must come before its label to lie behind it.
            QVERIFY(order.indexOf(white) < order.indexOf(original));
            QVERIFY(order.indexOf(black) < order.indexOf(original));
        }
        // This library has no legal copyright text: the line and both copies are hidden.
        for (QLabel* label : box.findChildren<QLabel*>(QStringLiteral("Copyright"))) {
            // The box was never shown, so isVisible would be false for every label. isVisibleTo
            // tells whether the label itself was hidden.
            QCOMPARE(label->isVisibleTo(&box), false);
        }
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("Version"))->text(),
                 QStringLiteral("Version 1.0 Rev: 13"));
    }

    void commentEndsAboveTheBottomLine() {
        Splash box;
        auto* comment = box.findChild<QLabel*>(QStringLiteral("Comment"));
        const double twips = twipsPerPixel(box);
        const double bottom = (comment->y() + comment->height()) * twips;
        // The comment must end 20 twips above the client height, give or take two pixels for
        // rounding.
        QVERIFY(std::abs(bottom - (Splash::ClientHeight - 20)) <= 2 * twips);
        const QFontMetricsF metrics(comment->font());
        const int lines =
            Splash::commentLines(metrics.horizontalAdvance(comment->text()) / comment->width());
        // Height follows from the line count: a text 1.02 times as wide as its label counts as two
        // lines, so the label must be two line heights tall, within one pixel.
        QVERIFY(std::abs(comment->height() - lines * Splash::lineHeight(comment->font())) <= 1);
    }

    void logButtonFollowsTheLogFile() {
        const QString log = QDir::temp().filePath(
            QStringLiteral("chimebox-test-%1.log").arg(QCoreApplication::applicationPid()));
        // Set before the box is built, because the button's first state depends on whether this
        // file exists.
        Splash::LogFile() = log;
        Splash box;
        auto* button = box.findChild<QPushButton*>(QStringLiteral("LogButton"));
        QCOMPARE(button->isVisibleTo(&box), false);
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The file now exists but is empty, and the box notices it only when it is filled again;
        // existence alone is enough to show the button.
        box.FillAboutBox();
        QCOMPARE(button->isVisibleTo(&box), true);
        button->click();
        // One click makes two open requests, and the log file must be the second of them.
        QCOMPARE(m_opened.size(), 2);
        QCOMPARE(m_opened[0].showCommand, 1);
        QCOMPARE(m_opened[1].target, log);
        QCOMPARE(m_opened[1].showCommand, 1);
        // The box must accept input again once the click has been handled.
        QCOMPARE(box.isEnabled(), true);
        QFile::remove(log);
    }

    void webButtonOpensTheHomePage() {
        Splash box;
        box.findChild<QPushButton*>(QStringLiteral("WebButton"))->click();
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened[0].target, QString::fromUtf8(chimebox::HomePage.data()));
        // The home page is opened with a different show command from the log file, which uses 1.
        QCOMPARE(m_opened[0].showCommand, 5);
    }

    // A framed window that carries the control's title, so that it can be told and moved.
    void clientAreaIsTrimmedToTheBottomLineOfAFramedTitledBox() {
        Splash box;
        QCOMPARE(box.windowTitle(), QStringLiteral("Chimebox Sound Control"));
        QVERIFY(!box.windowFlags().testFlag(Qt::FramelessWindowHint));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Retried for a while, because the window system may apply the final size some time after
        // the window is first exposed.
        QTRY_COMPARE(qRound(box.height() * twipsPerPixel(box)), Splash::ClientHeight);
    }

    void displayTwiceMakesFreshCopiesAndClosesOnEscape() {
        for (int round = 0; round < 2; ++round) {
            // The starting values differ from the expected ones, so the comparisons below fail if
            // the queued code never runs.
            int copies = 0;
            bool defaultIsClose = false;
            // Must be queued before Display, which does not return until the box is closed; its
            // event loop runs this code. Capturing locals by reference works because they outlive
            // that call.
            QTimer::singleShot(0, [&] {
                QWidget* box = QApplication::activeModalWidget();
                QVERIFY(box != nullptr);
                copies =
                    static_cast<int>(box->findChildren<QLabel*>(QStringLiteral("Title")).size());
                defaultIsClose =
                    box->findChild<QPushButton*>(QStringLiteral("CloseButton"))->isDefault();
                // Closes the box and so lets Display return.
                QTest::keyClick(box, Qt::Key_Escape);
            });
            Splash::Display(QStringLiteral("/opt/chimebox"));
            // Three again in the second round: copies from the first box are neither reused nor
            // added to.
            QCOMPARE(copies, 3);
            QCOMPARE(defaultIsClose, true);
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
        }
        // Display derives the log path from the directory it is given, and the path stays set
        // after the box has closed.
        QCOMPARE(Splash::LogFile(), QStringLiteral("/opt/chimebox/chimebox.log"));
    }

    // Shown from a host window, the box opens centred on it (as trimmed to its bottom line).
    void displayIsCentredOnTheHostWindow() {
        QWidget host;
        host.setGeometry(300, 200, 900, 600);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QRect box;
        // The delay gives the box time to be trimmed and placed before its frame is measured.
        QTimer::singleShot(50, [&] {
            if (QWidget* shown = QApplication::activeModalWidget()) {
                box = shown->frameGeometry();
                shown->close();
            }
        });
        Splash::Display(QStringLiteral("/opt/chimebox"));
        // A default QRect is invalid, so this fails if the timer found no modal box to measure.
        QVERIFY(box.isValid());
        const QPoint offset = box.center() - host.frameGeometry().center();
        // The horizontal and vertical offsets are added together: 2 and 2 still pass, 3 and 2 do
        // not.
        QVERIFY2(offset.manhattanLength() <= 4,
                 qPrintable(QStringLiteral("offset %1, %2").arg(offset.x()).arg(offset.y())));
    }

private:
    std::vector<Opened> m_opened;
};

// The include below brings in the code that moc generates for SplashTest, needed here because a
// class with Q_OBJECT is defined in this source file and not in a header.
ZELVO_QTEST_MAIN(SplashTest)
#include "SplashTests.moc"
