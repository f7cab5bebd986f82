// The product of two numbers: computed on limbs of nine digits, and given
// the cells that adding the shifted one-digit products, cell of b by cell of
// b from the units up, would leave.
#include <vector>

#include "Nilf_arret.h"
#include "Nilf_interne.h"
#include "Nilf_limbes.h"

// With na cells in a and nb >= 1 in b, the accumulator after the cell i of b
// holds a × (b mod 10^(i+1)) on max(cells so far, cells of the shifted
// one-digit product) cells, one more when that value needs it; the shifted
// product has i + na cells, one more when a × b_i carries out of a's cells.
// Over all i that is na + nb - 1 cells, or more when the value needs them:
// a carry out of a × b_top already makes a × b >= 10^(na+nb-1). The value
// has at most sa + sb digits (sa, sb: the operands' significant cells), so
// the size check counts that many before any work: a product that could pass
// the limit is refused at once, not after its work.
Naturel Naturel::operator*(Naturel b) const
{
    const TVecteur& x = *FVecteur;
    const TVecteur& y = *b.FVecteur;
    const std::size_t na = x.size(), nb = y.size();
    if (nb == 0)
        return Naturel();
    const std::size_t base = na + nb - 1;
    VerifierTaille(base);
    const std::size_t sa = ChiffresSignificatifs(x), sb = ChiffresSignificatifs(y);
    if (sa == 0 || sb == 0)
        return Naturel(base, 0);
    VerifierTaille(sa + sb);

    using limbes::Limbe;
    const std::size_t la = limbes::NbLimbes(sa), lb = limbes::NbLimbes(sb);
    const bool carre = &x == &y;
    // Each fresh area costs its first touch of every page: a stop is seen between them.
    limbes::Vecteur ea(la), eb(carre ? 0 : lb);  // all written
    arret::VerifierSi(la + lb);
    limbes::Vecteur produit(la + lb);
    arret::VerifierSi(la + lb);
    limbes::DepuisCellules(x.data(), sa, ea.data());
    if (!carre)
        limbes::DepuisCellules(y.data(), sb, eb.data());
    limbes::Multiplier(ea.data(), la, carre ? ea.data() : eb.data(), lb, produit.data());
    limbes::Vecteur().swap(ea);
    limbes::Vecteur().swap(eb);

    return DepuisLimbes(produit.data(), produit.size(), base);
}
