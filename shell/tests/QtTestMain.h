// The main of a Qt Test program: a temporary home and program folder first, then the application.
#pragma once

#include <QApplication>
#include <QTest>
#include <QtGlobal>
#include <filesystem>

#include "platform/folders/Folders.h"
#include "testing/TemporaryHome.h"

// The order matters: home and program folder exist before the application, so nothing it starts
// can see the player's own files. Locals die in reverse order, which removes the home last, after
// the test and the application. A platform already chosen in the environment wins over
// "offscreen".
#define ZELVO_QTEST_MAIN(TestClass)                                   \
    int main(int argc, char** argv) {                                 \
        testing_support::TemporaryHome home;                          \
        std::filesystem::create_directories(home.root() / "program"); \
        platform::folders::setProgramFolder(home.root() / "program"); \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {         \
            qputenv("QT_QPA_PLATFORM", "offscreen");                  \
        }                                                             \
        QApplication application(argc, argv);                         \
        TestClass test;                                               \
        return QTest::qExec(&test, argc, argv);                       \
    }
