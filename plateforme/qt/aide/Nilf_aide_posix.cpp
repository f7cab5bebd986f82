// Help on Linux and other desktops without a help viewer of their own: the
// program's help window.
#include "Nilf_aide.h"
#include "Nilf_aide_systeme.h"

std::unique_ptr<TAfficheurAide> AfficheurAideSysteme()
{
    return std::make_unique<TFenetreAide>();
}
