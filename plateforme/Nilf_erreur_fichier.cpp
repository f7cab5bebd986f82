#include "Nilf_erreur_fichier.h"

#include "Nilf_chaines.h"

Texte RaisonErreurFichier(TErreurFichier genre, int code)
{
    if (genre == TErreurFichier::Autre) {
        Texte t = LoadStr(121);
        const std::size_t i = t.find(u"%1");
        const std::string n = std::to_string(code);
        if (i != Texte::npos)
            t.replace(i, 2, Texte(n.begin(), n.end()));
        return t;
    }
    return LoadStr(114 + static_cast<int>(genre));
}
