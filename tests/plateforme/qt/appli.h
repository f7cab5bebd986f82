// The one QApplication of a test executable, created on first use.
#pragma once

#include <QApplication>

inline QApplication& Appli()
{
    static int argc = 1;
    static char nom[] = "test";
    static char* argv[] = {nom, nullptr};
    static QApplication appli(argc, argv);
    return appli;
}
