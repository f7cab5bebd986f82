// The string table's look-up, and its entries with their markers filled
// (Nilf_chaines.h).
#include "Nilf_chaines.h"

Texte LoadStr(int numero)
{
    for (std::size_t i = 0; i < NombreDeChaines; ++i)
        if (TableDesChaines[i].Numero == numero)
            return TableDesChaines[i].Texte;
    return Texte();
}

Texte FormatStr(int numero, std::initializer_list<Texte> valeurs)
{
    const Texte modele = LoadStr(numero);
    Texte sortie;
    sortie.reserve(modele.size());
    for (std::size_t i = 0; i < modele.size(); ++i) {
        const char16_t c = modele[i];
        if (c == u'%' && i + 1 < modele.size() && modele[i + 1] >= u'1' && modele[i + 1] <= u'9') {
            const std::size_t k = static_cast<std::size_t>(modele[i + 1] - u'1');
            if (k < valeurs.size()) {
                sortie += valeurs.begin()[k];
                ++i;
                continue;
            }
        }
        sortie += c;
    }
    return sortie;
}
