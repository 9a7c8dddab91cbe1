#pragma once

#include "app/AppResources.h"
#include "app/GLView.h"

#include <QApplication>
#include <QTest>

#include <dlfcn.h>
#include <link.h>

#include <cstring>

// Keeps the loaded OpenGL drivers mapped past the application's end: the
// display's closing unloads them, and the leak checker then cannot name the
// drivers' own allocations to suppress them.
inline void PinOpenGLDrivers()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*)
        {
            if (info->dlpi_name &&
                (std::strstr(info->dlpi_name, "_dri.so") || std::strstr(info->dlpi_name, "libgallium")))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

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
