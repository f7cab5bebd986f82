// Whether a display can be opened, on Linux and other X11 or Wayland desktops:
// the variables that name one.
#include <cstdio>
#include <cstdlib>

#include "Nilf_application.h"

namespace {

bool Defini(const char* variable)
{
    const char* valeur = std::getenv(variable);
    return valeur != nullptr && *valeur != '\0';
}

}  // namespace

bool TApplication::AffichageDisponible()
{
    // With QT_QPA_PLATFORM the toolkit is told where to draw (offscreen, for instance).
    if (Defini("QT_QPA_PLATFORM") || Defini("DISPLAY") || Defini("WAYLAND_DISPLAY"))
        return true;
    std::fputs("Nilfrac : aucun affichage graphique n'est disponible (ni DISPLAY ni WAYLAND_DISPLAY "
               "n'est défini).\nLancez Nilfrac depuis une session graphique, ou par exemple sous "
               "xvfb-run.\n",
               stderr);
    return false;
}
