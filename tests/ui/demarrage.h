// Starts the whole program as the user would, from a test: the test's code runs from the
// program's event loop once the main window is shown.
#pragma once

#include <QTimer>
#include <functional>
#include <vector>

#include "Nilf_application.h"
#include "Nilf_programme.h"
#include "boites.h"

struct TDemarrage {
    int Code = -1;
    std::vector<TBoiteVue> Boites;
};

// Starts the program; `pendant` runs from its event loop once the main window is shown, `avant`
// once the windows exist. The message boxes that come up meanwhile are noted and closed.
inline TDemarrage Demarrer(const std::function<void()>& pendant, const std::function<void()>& avant = {})
{
    int argc = 1;
    char nom[] = "nilfrac";
    char* argv[] = {nom, nullptr};
    TDemarrage d;
    d.Code = ProgrammeNilfrac(argc, argv, [&] {
        new TGuetteurBoites(d.Boites, Application);
        if (avant)
            avant();
        QTimer::singleShot(0, Application, pendant);
    });
    return d;
}
