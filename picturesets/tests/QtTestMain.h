// The main of a picture-set Qt Test program: a temporary home first, then the application.
#pragma once

#include <QApplication>
#include <QTest>
#include <QtGlobal>

#include "testing/TemporaryHome.h"

#define PICTURESETS_QTEST_MAIN(TestClass)                     \
    int main(int argc, char** argv) {                         \
        testing_support::TemporaryHome home;                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) { \
            qputenv("QT_QPA_PLATFORM", "offscreen");          \
        }                                                     \
        QApplication application(argc, argv);                 \
        TestClass test;                                       \
        return QTest::qExec(&test, argc, argv);               \
    }
