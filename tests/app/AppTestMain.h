#pragma once

#include "app/AppResources.h"
#include "app/DriverPinning.h"
#include "app/GLView.h"

#include <QApplication>
#include <QTest>

// Like QTEST_MAIN, with the program's surface format set before the
// application exists, as the program does.
#define TOLVANE_QTEST_MAIN(TestObject)                                                                       \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        CGLView::SetDefaultFormat();                                                                         \
        QApplication app(argc, argv);                                                                        \
        InitResources();                                                                                     \
        TestObject test;                                                                                     \
        const int failures = QTest::qExec(&test, argc, argv);                                                \
        PinOpenGLDrivers();                                                                                  \
        return failures;                                                                                     \
    }
