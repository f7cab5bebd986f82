// A run started as the user starts it: the window shown and active, then F9
// in the denominator's box.
#pragma once

#include <QElapsedTimer>
#include <QTest>
#include <cstdio>

#include "Nilf_princeps.h"

// chrono starts just before the key.
inline void LancerParF9(QElapsedTimer& chrono)
{
    Princeps->show();
    Princeps->activateWindow();
    if (!QTest::qWaitForWindowActive(Princeps))
        std::fputs("fenêtre jamais active\n", stderr);
    Princeps->edDen->setFocus();
    chrono.start();
    QTest::keyClick(Princeps->edDen, Qt::Key_F9);
}
