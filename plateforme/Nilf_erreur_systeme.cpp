// A system error code in French, with its name (Nilf_erreur_systeme.h); each
// system's codes are in a file of its own.
#include "Nilf_erreur_systeme.h"

#include <string>

#include "Nilf_chaines.h"

namespace {

Texte Avec(const TErreurSysteme& e)
{
    Texte t = e.Texte;
    t += u" (";
    for (const char* c = e.Nom; *c; ++c)
        t += static_cast<char16_t>(*c);
    t += u')';
    return t;
}

}  // namespace

Texte TexteErreurSysteme(int code)
{
    for (std::size_t i = 0; i < NombreErreursSysteme; ++i)
        if (ErreursSysteme[i].Code == code)
            return Avec(ErreursSysteme[i]);
    return FormatStr(Chaine::ErreurSystemeInconnue, {DepuisUtf8(std::to_string(code))});
}
