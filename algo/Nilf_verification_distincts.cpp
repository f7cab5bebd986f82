// The distinctness of a result line's terms (Nilf_verification_distincts.h).
#include "Nilf_verification_distincts.h"

#include <algorithm>

#include "Nilf_arret.h"

namespace verification {

namespace {

// -1, 0, 1 as the n digits at a compare with those at b.
template <class C>
int ComparerChiffres(const std::vector<std::basic_string_view<C>>& morceaux,
                     const std::vector<std::uint64_t>& debuts, std::uint64_t a, std::uint64_t b,
                     std::uint64_t n)
{
    auto situer = [&](std::uint64_t place, std::size_t& i, std::size_t& j) {
        i = static_cast<std::size_t>(std::upper_bound(debuts.begin(), debuts.end(), place) - debuts.begin()) - 1;
        j = static_cast<std::size_t>(place - debuts[i]);
    };
    std::size_t ia, ja, ib, jb;
    situer(a, ia, ja);
    situer(b, ib, jb);
    std::uint64_t compares = 0;
    while (n > 0) {
        while (ja == morceaux[ia].size()) {
            ++ia;
            ja = 0;
        }
        while (jb == morceaux[ib].size()) {
            ++ib;
            jb = 0;
        }
        const std::size_t pas = static_cast<std::size_t>(
            std::min<std::uint64_t>({n, morceaux[ia].size() - ja, morceaux[ib].size() - jb, arret::Bloc}));
        const auto va = morceaux[ia].substr(ja, pas);
        const auto vb = morceaux[ib].substr(jb, pas);
        const int r = va.compare(vb);
        if (r != 0)
            return r < 0 ? -1 : 1;
        ja += pas;
        jb += pas;
        n -= pas;
        compares += pas;
        if (compares >= arret::Bloc) {
            compares = 0;
            arret::Verifier();
        }
    }
    return 0;
}

}  // namespace

template <class C>
bool ChercherEgaux(const std::vector<std::basic_string_view<C>>& morceaux, const std::vector<TTerme>& termes,
                   std::size_t& premier, std::size_t& second)
{
    std::vector<std::uint64_t> debuts;
    std::uint64_t place = 0;
    for (const auto& m : morceaux) {
        debuts.push_back(place);
        place += m.size();
    }
    std::vector<std::size_t> ordre(termes.size());
    for (std::size_t i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    std::sort(ordre.begin(), ordre.end(), [&](std::size_t x, std::size_t y) {
        const TTerme& a = termes[x];
        const TTerme& b = termes[y];
        if (a.Longueur != b.Longueur)
            return a.Longueur < b.Longueur;
        if (a.Cle != b.Cle)
            return a.Cle < b.Cle;
        return x < y;
    });
    bool trouve = false;
    for (std::size_t debut = 0; debut < ordre.size();) {
        std::size_t fin = debut + 1;
        while (fin < ordre.size() && termes[ordre[fin]].Longueur == termes[ordre[debut]].Longueur
               && termes[ordre[fin]].Cle == termes[ordre[debut]].Cle)
            ++fin;
        // The run [debut, fin) shares length and key: digits decide. Sorted by
        // digits then place, equal numbers are side by side, the first two
        // of each group the earliest pair of its value.
        const std::uint64_t n = termes[ordre[debut]].Longueur;
        if (fin - debut > 1) {
            std::sort(ordre.begin() + static_cast<std::ptrdiff_t>(debut),
                      ordre.begin() + static_cast<std::ptrdiff_t>(fin), [&](std::size_t x, std::size_t y) {
                          const int r = ComparerChiffres(morceaux, debuts, termes[x].Debut, termes[y].Debut, n);
                          return r != 0 ? r < 0 : x < y;
                      });
            for (std::size_t x = debut; x + 1 < fin; ++x) {
                if (ComparerChiffres(morceaux, debuts, termes[ordre[x]].Debut, termes[ordre[x + 1]].Debut, n) != 0)
                    continue;
                const std::size_t i = ordre[x] + 1;
                const std::size_t j = ordre[x + 1] + 1;
                if (!trouve || j < second) {
                    premier = i;
                    second = j;
                }
                trouve = true;
                // The rest of this group pairs with later terms only.
                while (x + 1 < fin
                       && ComparerChiffres(morceaux, debuts, termes[ordre[x]].Debut, termes[ordre[x + 1]].Debut, n) == 0)
                    ++x;
            }
        }
        debut = fin;
    }
    return trouve;
}

template bool ChercherEgaux(const std::vector<std::string_view>&, const std::vector<TTerme>&, std::size_t&,
                            std::size_t&);
template bool ChercherEgaux(const std::vector<std::u16string_view>&, const std::vector<TTerme>&, std::size_t&,
                            std::size_t&);

}  // namespace verification
