// Tests of the sound settings window offscreen: what it shows and what its buttons change.
#include <QApplication>
#include <QTreeWidget>
#include <QtTest>

#include "platform/registry/KeyHandle.h"
#include "soundcontrol/SoundScheme.h"
#include "soundcontrol/soundsettings/SoundSettingsWindow.h"
#include "testing/QtTestMain.h"

using soundsettings::SoundSettingsWindow;

namespace {

std::string current(const std::string& event) {
    return chimebox::getRegistryString(platform::registry::CurrentUser,
                                       chimebox::eventKey("Zelvo", event) + "\\.current", "");
}

}  // namespace

class SoundSettingsWindowTest : public QObject {
    Q_OBJECT

private slots:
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
        QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("Exit"));
        QCOMPARE(window.currentText(), QString());
        QVERIFY(window.selectEvent(QStringLiteral("Zelvo"), QStringLiteral("Reset")));
        QCOMPARE(window.currentText(), QStringLiteral("/s/default.wav"));
        QCOMPARE(window.defaultText(), QStringLiteral("/s/default.wav"));
    }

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
            window.chooseFile(QStringLiteral("/chosen/new.wav"));
            window.restoreDefault();
        } else {
            window.chooseFile(QStringLiteral("/") + QString(300, QLatin1Char('a')));
        }
        QCOMPARE(window.currentText(), shown);
        QCOMPARE(QString::fromStdString(current("Reset")), stored);
        QCOMPARE(QString::fromStdString(current("Exit")), QStringLiteral("/s/default.wav"));
        QCOMPARE(window.statusText().isEmpty(), !complains);
    }

    void anEventRemovedMeanwhileIsReported() {
        SoundSettingsWindow window;
        QVERIFY(window.selectEvent(QStringLiteral("Zelvo"), QStringLiteral("Exit")));
        platform::registry::deleteTree(platform::registry::CurrentUser,
                                       chimebox::eventKey("Zelvo", "Exit"));
        window.chooseFile(QStringLiteral("/chosen/new.wav"));
        QVERIFY(!window.statusText().isEmpty());
        QCOMPARE(platform::registry::KeyHandle::open(platform::registry::CurrentUser,
                                                     chimebox::eventKey("Zelvo", "Exit"))
                     .isOpen(),
                 false);
        QCOMPARE(window.findChild<QTreeWidget*>()->topLevelItem(0)->childCount(), 1);
    }
};

ZELVO_QTEST_MAIN(SoundSettingsWindowTest)
#include "SoundSettingsWindowTests.moc"
