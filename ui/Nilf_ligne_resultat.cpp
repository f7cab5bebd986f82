// The result around a place of the memo (Nilf_ligne_resultat.h).
#include "Nilf_ligne_resultat.h"

#include <string>

#include "Nilf_verification.h"

namespace {

// Blanks as the check reads them: any code unit at or below U+0020.
bool Blanc(char16_t c) { return c <= u' '; }

// The few characters that end paragraph k, blanks after them left out, and those that begin
// it, blanks before them left out: all that Continue looks at of a line.
constexpr std::size_t Bout = 4;

std::u16string Fin(const TTexteMemo& t, std::size_t k)
{
    const std::size_t debut = t.DebutPara(k);
    std::size_t fin = t.FinPara(k);
    while (fin > debut && Blanc(t[fin - 1]))
        --fin;
    return t.Extraire(fin - std::min(Bout, fin - debut), fin);
}

std::u16string Debut(const TTexteMemo& t, std::size_t k)
{
    std::size_t debut = t.DebutPara(k);
    const std::size_t fin = t.FinPara(k);
    while (debut < fin && Blanc(t[debut]))
        ++debut;
    return t.Extraire(debut, debut + std::min(Bout, fin - debut));
}

bool Continue(const TTexteMemo& t, std::size_t k)
{
    return verification::Continue(Fin(t, k - 1), Debut(t, k));
}

}  // namespace

TPlage ResultatAutour(const TTexteMemo& t, std::size_t pos)
{
    std::size_t premier = t.ParaDe(std::min(pos, t.Taille()));
    std::size_t dernier = premier;
    while (premier > 0 && Continue(t, premier))
        --premier;
    while (dernier + 1 < t.NbParagraphes() && Continue(t, dernier + 1))
        ++dernier;
    return {t.DebutPara(premier), t.FinPara(dernier)};
}
