// The main of every Qt Test program: the prepared process first, then the application and the test.
#pragma once

#include <QApplication>
#include <QTest>

#include "testing/QtTestProcess.h"

#define ZELVO_QTEST_MAIN(TestClass)             \
    int main(int argc, char** argv) {           \
        testing_support::QtTestProcess process; \
        QApplication application(argc, argv);   \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
