// The repeated terms of the splitting and pairing methods
// (Nilf_multiensemble.h).
#include "Nilf_multiensemble.h"

#include <limits>

#include "Nilf_budget.h"

namespace {

std::uint64_t Saturer(unsigned __int128 v)
{
    constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    return v > max ? max : static_cast<std::uint64_t>(v);
}

}  // namespace

void TMultiensemble::Ajouter(const Naturel& t, std::uint64_t fois)
{
    Naturel cle = t;
    cle.Normaliser();
    const auto [i, nouveau] = FTermes.try_emplace(cle, 0);
    std::uint64_t& n = i->second;
    if (nouveau)
        FDistincts += CaracteresTerme(i->first.NbChiffres());
    n = Saturer(static_cast<unsigned __int128>(n) + fois);
    FNombre = Saturer(static_cast<unsigned __int128>(FNombre) + fois);
    FCaracteres = Saturer(static_cast<unsigned __int128>(FCaracteres)
                          + static_cast<unsigned __int128>(fois) * CaracteresTerme(cle.NbChiffres()));
}

void TMultiensemble::Retirer(TTermes::iterator i, std::uint64_t fois)
{
    FNombre -= fois;
    FCaracteres -= fois * CaracteresTerme(i->first.NbChiffres());
    i->second -= fois;
    if (i->second == 0) {
        FDistincts -= CaracteresTerme(i->first.NbChiffres());
        FTermes.erase(i);
    }
}

std::size_t TMultiensemble::ChiffresMax() const
{
    return FTermes.empty() ? 0 : FTermes.rbegin()->first.NbChiffres();
}

std::vector<Naturel> TMultiensemble::Liste() const
{
    std::vector<Naturel> liste;
    liste.reserve(FTermes.size());
    for (const auto& [t, n] : FTermes)
        liste.push_back(t);
    return liste;
}

std::uint64_t Copies(const Naturel& x)
{
    std::uint64_t n = 0;
    if (!EnMot(x, n))
        throw BudgetDepasse();
    return n;
}
