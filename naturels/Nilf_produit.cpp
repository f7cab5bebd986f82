// The product of two numbers: computed on limbs of nine digits, and given
// the cells that adding the shifted one-digit products, cell of b by cell of
// b from the units up, would leave.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Nilf_arret.h"
#include "Nilf_interne.h"
#include "Nilf_limbes.h"
#include "Nilf_parallele.h"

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

namespace {

// Words d with d B <= 2^64 (B = 10^9): d x + carry < d B fits in a word for
// a limb x and a carry below d.
constexpr std::uint64_t MotLimbeMax = ~std::uint64_t{0} / limbes::Base;

// The value of b's cells when it is at most MotLimbeMax.
bool ValeurCourte(const TVecteur& b, std::uint64_t& valeur)
{
    return ValeurMot(b, valeur) && valeur <= MotLimbeMax;
}

// z[debut..fin) = d z - c k over those limbs (k[i] = 0 from m on), with no
// carry coming in; returns the two carries going out. From the units up: the
// product's, cd < d, so d z_i + cd < d B; the difference's, cs <= c + 1, so
// c k_i + cs <= c B + 1 (one of them taken back when a limb borrows).
// c <= d <= MotLimbeMax.
std::pair<std::uint64_t, std::uint64_t> MultiplierSoustraireTranche(
    limbes::Limbe* z, std::size_t debut, std::size_t fin, std::uint64_t d, const limbes::Limbe* k,
    std::size_t m, std::uint64_t c)
{
    constexpr std::uint64_t B = limbes::Base;
    std::uint64_t cd = 0, cs = 0;
    arret::ParBlocs(fin - debut, [&](std::size_t a, std::size_t b) {
        for (std::size_t i = debut + a; i < debut + b; ++i) {
            const std::uint64_t t = d * z[i] + cd;
            cd = t / B;
            std::uint64_t bas = t - cd * B;
            const std::uint64_t s = (i < m ? c * k[i] : 0) + cs;
            cs = s / B;
            const std::uint64_t sBas = s - cs * B;
            if (bas < sBas) {
                bas += B;
                ++cs;
            }
            z[i] = static_cast<limbes::Limbe>(bas - sBas);
        }
    });
    return {cd, cs};
}

// z[0..n) = d z[0..n) - c k[0..m), m < n, for a difference that is >= 0 and
// fits in n limbs. From parallele::Minimum limbs on, in ranges on threads: each range's
// outgoing carries are then added and taken where the next range begins,
// modulo B^n (the whole difference fits, so what passes the top cancels).
void MultiplierSoustraire(limbes::Limbe* z, std::size_t n, std::uint64_t d, const limbes::Limbe* k,
                          std::size_t m, std::uint64_t c)
{
    constexpr std::uint64_t B = limbes::Base;
    const int parts = parallele::Parties(n);
    std::size_t bornes[parallele::PartiesMax + 1];
    std::pair<std::uint64_t, std::uint64_t> retenues[parallele::PartiesMax];
    for (int p = 0; p <= parts; ++p)
        bornes[p] = parallele::Borne(n, p, parts);
    const auto tranche = [&](int p) {
        retenues[p] = MultiplierSoustraireTranche(z, bornes[p], bornes[p + 1], d, k, m, c);
    };
    if (parts == 1)
        tranche(0);  // no check after it: a pass shorter than a block never checks
    else
        parallele::EnParties(parts, tranche);
    for (int p = 0; p + 1 < parts; ++p) {
        std::uint64_t ajout = retenues[p].first;
        for (std::size_t i = bornes[p + 1]; ajout != 0 && i < n; ++i) {
            const std::uint64_t t = z[i] + ajout;
            ajout = t / B;
            z[i] = static_cast<limbes::Limbe>(t - ajout * B);
        }
        std::uint64_t retrait = retenues[p].second;
        for (std::size_t i = bornes[p + 1]; retrait != 0 && i < n; ++i) {
            // z_i - retrait, with retrait <= c + 1 < B: one borrow at most past the first limb.
            const std::uint64_t r = retrait % B, haut = retrait / B;
            if (z[i] >= r) {
                z[i] = static_cast<limbes::Limbe>(z[i] - r);
                retrait = haut;
            } else {
                z[i] = static_cast<limbes::Limbe>(z[i] + B - r);
                retrait = haut + 1;
            }
        }
    }
}

// With k d = a + c: a k = (k d - c) k = d k^2 - c k, one square and one pass
// over its limbs. A square takes one forward transform where a product takes
// two, about two thirds of the product's time on long numbers; the pass costs
// a few percent of it. Only a's cell counts are read: na cells, sa of them
// significant.
Naturel ParQuotient(std::size_t na, std::size_t sa, const TVecteur& y, std::uint64_t vd,
                    std::uint64_t vc)
{
    const std::size_t base = na + y.size() - 1;
    VerifierTaille(base);
    const std::size_t sk = ChiffresSignificatifs(y);
    VerifierTaille(sa + sk);

    using limbes::Limbe;
    const std::size_t lk = limbes::NbLimbes(sk);
    limbes::Vecteur ek(lk);  // all written
    arret::VerifierSi(lk);
    // d k^2 < B^2 B^(2 lk) (d < B^2): two limbs more than the square.
    limbes::Vecteur z(2 * lk + 2);
    arret::VerifierSi(2 * lk);
    limbes::DepuisCellules(y.data(), sk, ek.data());
    limbes::Multiplier(ek.data(), lk, ek.data(), lk, z.data());
    z[2 * lk] = z[2 * lk + 1] = 0;
    MultiplierSoustraire(z.data(), z.size(), vd, ek.data(), lk, vc);
    limbes::Vecteur().swap(ek);
    return DepuisLimbes(z.data(), z.size(), base);
}

}  // namespace

bool QuotientParCarre(const Naturel& d)
{
    std::uint64_t v = 0;
    return ValeurCourte(NaturelInterne::Cellules(d), v) && v != 0;
}

Naturel MultiplierParQuotient(const Naturel& a, const Naturel& k, const Naturel& d,
                              const Naturel& c)
{
    const TVecteur& x = NaturelInterne::Cellules(a);
    const TVecteur& y = NaturelInterne::Cellules(k);
    std::uint64_t vd = 0, vc = 0;
    if (x.empty() || y.empty() || !ValeurCourte(NaturelInterne::Cellules(d), vd) || vd == 0
        || !ValeurMot(NaturelInterne::Cellules(c), vc) || vc >= vd)
        return a * k;
    const std::size_t sa = ChiffresSignificatifs(x);
    if (sa == 0 || ChiffresSignificatifs(y) == 0)
        return a * k;
    return ParQuotient(x.size(), sa, y, vd, vc);
}

Naturel MultiplierParQuotient(std::size_t cellulesA, const Naturel& k, const Naturel& d,
                              const Naturel& c)
{
    std::uint64_t vd = 0, vc = 0;
    ValeurCourte(NaturelInterne::Cellules(d), vd);
    ValeurMot(NaturelInterne::Cellules(c), vc);
    return ParQuotient(cellulesA, cellulesA, NaturelInterne::Cellules(k), vd, vc);
}
