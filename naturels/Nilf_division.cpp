// Division with remainder. A divisor that fits in 64 bits takes one pass
// over the dividend's cells, sixteen digits at a time; a longer one goes
// through limbs of nine digits (Nilf_division_limbes.cpp). The pass that
// undoes the one-word division in place, the cells times the word plus the
// remainder, shares its groups of cells and is here too (Nilf_interne.h).
//
// The one-word pass costs about what reading and writing the cells costs:
// with AVX2 the cells go to and from words 32 and 64 at a time, and the
// chain from one group's remainder to the next is a few multiplications.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "Nilf_arret.h"
#include "Nilf_chaines.h"
#include "Nilf_exception.h"
#include "Nilf_groupes.h"
#include "Nilf_interne.h"
#include "Nilf_limbes.h"
#include "Nilf_parallele.h"
#include "Nilf_processeur.h"

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr int Groupe = 16;
constexpr u64 DixPuissance16 = 10'000'000'000'000'000ull;

// The quotient of r 10^16 + g by a fixed word d, for r < d, r becoming the
// remainder. Both ways take no hardware division in the loop.
//
// Small divisors (d 10^16 <= 2^64, numerators of the greedy steps): u = r
// 10^16 + g fits in one word, and with v = floor((2^64 - 1) / d), floor(u v /
// 2^64) is floor(u / d) or one less, since u v / 2^64 > u / d - u / 2^64.
class DiviseurPetit {
public:
    static constexpr u64 Limite = 1844;  // floor(2^64 / 10^16)

    explicit DiviseurPetit(u64 d) : FD(d), FV(~u64{0} / d) {}

    u64 Etape(u64& r, u64 g) const
    {
        const u64 u = r * DixPuissance16 + g;
        const u64 q = static_cast<u64>((static_cast<u128>(u) * FV) >> 64);
        const u64 reste = u - q * FD;
        // Without a branch: the correction follows the digits, which no predictor guesses.
        const u64 c = reste >= FD ? 1 : 0;
        r = reste - (FD & (0 - c));
        return q + c;
    }

    u64 Reste(u64 r) const { return r; }
    u64 Etat(u64 reste) const { return reste; }

private:
    u64 FD;
    u64 FV;
};

// Any word, with a precomputed reciprocal of the normalised divisor (Möller
// and Granlund, "Improved division by invariant integers", 2011); r is kept
// shifted left by the normalising shift.
class DiviseurMot {
public:
    explicit DiviseurMot(u64 d)
        : FDecalage(std::countl_zero(d)),
          FD(d << FDecalage),
          FV(static_cast<u64>(~u128{0} / FD))  // floor((2^128 - 1) / d) - 2^64
    {
    }

    u64 Etape(u64& rDecale, u64 g) const
    {
        const u128 u = static_cast<u128>(rDecale) * DixPuissance16 + (static_cast<u128>(g) << FDecalage);
        const u64 u1 = static_cast<u64>(u >> 64), u0 = static_cast<u64>(u);
        u128 q = static_cast<u128>(FV) * u1 + u;
        u64 q1 = static_cast<u64>(q >> 64) + 1;
        const u64 q0 = static_cast<u64>(q);
        u64 r = u0 - q1 * FD;
        // The first correction follows the digits (no branch); the second is rare.
        const u64 masque = 0 - static_cast<u64>(r > q0);
        q1 += masque;
        r += FD & masque;
        if (r >= FD) [[unlikely]] {
            ++q1;
            r -= FD;
        }
        rDecale = r;
        return q1;
    }

    u64 Reste(u64 rDecale) const { return rDecale >> FDecalage; }
    u64 Etat(u64 reste) const { return reste << FDecalage; }

private:
    int FDecalage;
    u64 FD;
    u64 FV;
};

// Sixteen cells (units first) as one number, and back.
u64 Lire16(const signed char* c)
{
    return groupes::Lire8(c) + static_cast<u64>(groupes::Lire8(c + 8)) * 100'000'000;
}

void Ecrire16(u64 v, signed char* c)
{
    groupes::Ecrire8(static_cast<std::uint32_t>(v % 100'000'000), c);
    groupes::Ecrire8(static_cast<std::uint32_t>(v / 100'000'000), c + 8);
}

// The whole groups of c[0..pos) (pos a multiple of 16) from the top down,
// the remainder r coming in and going out.
template <class D>
void GroupesPortable(const signed char* c, std::size_t pos, const D& diviseur, u64& r,
                     signed char* q)
{
    while (pos > 0) {
        pos -= Groupe;
        Ecrire16(diviseur.Etape(r, Lire16(c + pos)), q + pos);
    }
}

#if defined(__x86_64__) || defined(__i386__)
#define CIBLE_AVX2 __attribute__((target("avx2")))

// As GroupesPortable, four groups per step. The quotient's half-words of
// one step are written as cells in the next, once their stores have left
// (a vector load right after them would wait for them).
template <class D>
CIBLE_AVX2 void GroupesAvx2(const signed char* c, std::size_t pos, const D& diviseur, u64& r,
                            signed char* q)
{
    alignas(32) std::uint32_t h[2][8];
    signed char* enAttente = nullptr;  // where h[1 - pair] goes
    int pair = 0;
    const auto moities = [](u64 v, std::uint32_t* m) {
        const u64 haut = v / 100'000'000;
        m[0] = static_cast<std::uint32_t>(v - haut * 100'000'000);
        m[1] = static_cast<std::uint32_t>(haut);
    };
    u64 u = r;
    for (; pos >= 4 * Groupe; pos -= 4 * Groupe) {
        const signed char* g = c + pos - 4 * Groupe;
        u64 g0, g1, g2, g3;
        groupes::Lire32(g, g0, g1);
        groupes::Lire32(g + 32, g2, g3);
        std::uint32_t* m = h[pair];
        moities(diviseur.Etape(u, g3), m + 6);
        moities(diviseur.Etape(u, g2), m + 4);
        moities(diviseur.Etape(u, g1), m + 2);
        moities(diviseur.Etape(u, g0), m);
        if (enAttente)
            groupes::Ecrire64(_mm256_load_si256(reinterpret_cast<const __m256i*>(h[1 - pair])), enAttente);
        enAttente = q + pos - 4 * Groupe;
        pair = 1 - pair;
    }
    if (enAttente)
        groupes::Ecrire64(_mm256_load_si256(reinterpret_cast<const __m256i*>(h[1 - pair])), enAttente);
    r = u;
    GroupesPortable(c, pos, diviseur, r, q);
}

#endif

// c[0..n) = c[0..n) m + r in place, for a result that fits in n cells: sixteen
// cells at a time from the units up, the carry below m + 1. For m <= 1844
// each step fits in one word (t < 10^16 m + m <= 1.8441 10^19 < 2^64).
// Nothing is allocated and nothing is checked: it undoes a division.
template <class Mot>
Mot MultiplierAjouterGroupes(signed char* c, std::size_t n, u64 m, Mot retenue) noexcept
{
    std::size_t i = 0;
    for (; i + Groupe <= n; i += Groupe) {
        const Mot t = static_cast<Mot>(Lire16(c + i)) * m + retenue;
        retenue = t / DixPuissance16;
        Ecrire16(static_cast<u64>(t - retenue * DixPuissance16), c + i);
    }
    for (; i < n; ++i) {
        const Mot t = static_cast<Mot>(c[i]) * m + retenue;
        retenue = t / 10;
        c[i] = static_cast<signed char>(t - retenue * 10);
    }
    return retenue;
}

// Range k of `parts` over n cells: [bornes[k], bornes[k + 1]), whole groups
// but the top one's.
void BornesDeGroupes(std::size_t n, int parts, std::size_t* bornes)
{
    for (int k = 0; k < parts; ++k)
        bornes[k] = Groupe * parallele::Borne(n / Groupe, k, parts);
    bornes[parts] = n;
}

// c[0..n) m + r, whose carry out of the top cell is returned.
u128 MultiplierAjouterSerie(signed char* c, std::size_t n, u64 m, u64 r) noexcept
{
    if (m <= DiviseurPetit::Limite && r <= m)
        return MultiplierAjouterGroupes<u64>(c, n, m, r);
    return MultiplierAjouterGroupes<u128>(c, n, m, r);
}

}  // namespace

// The same from parallele::Minimum limbs' worth of cells on, in ranges of
// whole groups on threads: each range's cells times m with no carry coming
// in, its carry going out (at most m) kept apart, then added where the next
// range begins (it dies within a few cells).
// No stop is checked.
void MultiplierAjouterCellules(signed char* c, std::size_t n, u64 m, u64 r) noexcept
{
    const int parts = parallele::Parties(n / limbes::ChiffresParLimbe);
    if (parts == 1) {
        MultiplierAjouterSerie(c, n, m, r);
        return;
    }
    std::size_t bornes[parallele::PartiesMax + 1];
    BornesDeGroupes(n, parts, bornes);
    u128 retenues[parallele::PartiesMax] = {};
    const auto tranche = [&](int k) {
        retenues[k] = MultiplierAjouterSerie(c + bornes[k], bornes[k + 1] - bornes[k], m, k == 0 ? r : 0);
    };
    try {
        parallele::EnParties(parts, tranche);
    } catch (...) {
        // A stop seen at the end: every range is done all the same.
    }
    for (int k = 0; k + 1 < parts; ++k) {
        u128 ajout = retenues[k];
        for (std::size_t i = bornes[k + 1]; ajout != 0 && i < n; ++i) {
            const u128 t = static_cast<u128>(c[i]) + ajout;
            ajout = t / 10;
            c[i] = static_cast<signed char>(t - ajout * 10);
        }
    }
}

namespace {

// The quotient's cells of a's top n cells by the divisor d, into q, with
// the remainder `reste` coming in (below d: the value divided is reste 10^n
// plus the cells'); returns the remainder: the top group (n mod 16 cells)
// first, then the whole groups from the top down. The chain from one group's
// remainder to the next is the only serial work: the cells' conversions to
// and from words do not depend on it and overlap it. q may be c itself:
// each group is read before its quotient is written. When `verifier`, a stop
// is seen between two blocks, and with q = c it puts the dividend's top cells
// back (q d + r over the cells done, for a remainder coming in of 0) first.
template <class D>
u64 DiviserCellules(const signed char* c, std::size_t n, const D& diviseur, u64 d, signed char* q,
                    u64 reste = 0, bool verifier = true)
{
    u64 r = diviseur.Etat(reste);
    std::size_t pos = n - n % Groupe;
    if (pos < n) {
        u64 g = 0;
        for (std::size_t i = n; i > pos; --i)
            g = g * 10 + static_cast<u64>(c[i - 1]);
        // The top group alone: r 10^(n - pos) + g, in one step of sixteen digits.
        u64 v = 0;
        if (r == 0) {
            v = diviseur.Etape(r, g);
        } else {
            u128 u = static_cast<u128>(diviseur.Reste(r));
            for (std::size_t i = pos; i < n; ++i)
                u *= 10;
            u += g;
            v = static_cast<u64>(u / d);
            r = diviseur.Etat(static_cast<u64>(u % d));
        }
        for (std::size_t i = pos; i < n; ++i, v /= 10)
            q[i] = static_cast<signed char>(v % 10);
    }
    // Block by block from the top (a block is a whole number of groups), with a stop check
    // between two.
    static_assert(arret::Bloc % (4 * Groupe) == 0);
    while (pos > 0) {
        const std::size_t bas = pos > arret::Bloc ? pos - arret::Bloc : 0;
#if defined(__x86_64__) || defined(__i386__)
        if (processeur::Avx2())
            GroupesAvx2(c + bas, pos - bas, diviseur, r, q + bas);
        else
#endif
            GroupesPortable(c + bas, pos - bas, diviseur, r, q + bas);
        pos = bas;
        if (pos > 0 && verifier) {
            try {
                arret::Verifier();
            } catch (const ArretDemande&) {
                if (q == c)
                    MultiplierAjouterCellules(q + pos, n - pos, d, diviseur.Reste(r));
                throw;
            }
        }
    }
    return diviseur.Reste(r);
}

// The value of c[0..n) modulo d, from the top down, with a stop check
// between two blocks (nothing is written).
template <class D>
u64 ResteCellules(const signed char* c, std::size_t n, const D& diviseur, u64 d)
{
    u128 u = 0;
    std::size_t pos = n - n % Groupe;
    for (std::size_t i = n; i > pos; --i)
        u = u * 10 + static_cast<u64>(c[i - 1]);
    u64 r = diviseur.Etat(static_cast<u64>(u % d));
    arret::ParBlocs(pos, [&](std::size_t debut, std::size_t fin) {
        // Blocks counted from the top.
        const std::size_t haut = pos - debut, bas = pos - fin;
        for (std::size_t p = haut; p > bas; p -= Groupe)
            (void)diviseur.Etape(r, Lire16(c + p - Groupe));
    });
    return diviseur.Reste(r);
}

// 10^e mod d.
u64 DixPuissanceMod(std::size_t e, u64 d)
{
    u128 r = 1 % d, b = 10 % d;
    for (; e != 0; e >>= 1) {
        if (e & 1)
            r = r * b % d;
        b = b * b % d;
    }
    return static_cast<u64>(r);
}

// DiviserCellules over n cells in ranges of whole groups on threads, from
// parallele::Minimum limbs' worth of cells on: first each range's value
// modulo d (all but the lowest), from which the remainder coming into each
// range follows, top range first; then every range's quotient at once. A
// stop is seen in the first pass, and in the second only on one thread (the
// ranges are then short enough: a tenth of a second at the longest).
template <class D>
u64 DiviserCellulesEnTranches(const signed char* c, std::size_t n, const D& diviseur, u64 d,
                              signed char* q)
{
    const int parts = parallele::Parties(n / limbes::ChiffresParLimbe);
    if (parts == 1)
        return DiviserCellules(c, n, diviseur, d, q);
    std::size_t bornes[parallele::PartiesMax + 1];
    BornesDeGroupes(n, parts, bornes);
    u64 restes[parallele::PartiesMax] = {};
    parallele::EnParties(parts, [&](int k) {
        if (k > 0)
            restes[k] = ResteCellules(c + bornes[k], bornes[k + 1] - bornes[k], diviseur, d);
    });
    u64 entrants[parallele::PartiesMax] = {};
    for (int k = parts - 1; k > 0; --k) {
        const u128 v = static_cast<u128>(entrants[k]) * DixPuissanceMod(bornes[k + 1] - bornes[k], d)
                       + restes[k];
        entrants[k - 1] = static_cast<u64>(v % d);
    }
    u64 reste = 0;
    try {
        parallele::EnParties(parts, [&](int k) {
            const u64 r = DiviserCellules(c + bornes[k], bornes[k + 1] - bornes[k], diviseur, d,
                                          q + bornes[k], entrants[k], false);
            if (k == 0)
                reste = r;
        });
    } catch (const ArretDemande&) {
        // Seen once every range is done: in place, the dividend is put back whole.
        if (q == c)
            MultiplierAjouterCellules(q, n, d, reste);
        throw;
    }
    return reste;
}

}  // namespace

u64 DiviserCellulesMot(const signed char* c, std::size_t n, u64 d, signed char* q)
{
    return d <= DiviseurPetit::Limite ? DiviserCellulesEnTranches(c, n, DiviseurPetit(d), d, q)
                                      : DiviserCellulesEnTranches(c, n, DiviseurMot(d), d, q);
}

namespace {

nilfrac::_div_t<Naturel, Naturel> DiviserParMot(const TVecteur& a, std::size_t n, u64 d)
{
    Naturel quot = NaturelInterne::AEcrire(n);  // every cell is written
    signed char* q = NaturelInterne::Cellules(quot).data();
    u64 r = DiviserCellulesMot(a.data(), n, d, q);
    quot.Normaliser();
    std::size_t chiffres = 0;
    for (u64 t = r; t != 0; t /= 10)
        ++chiffres;
    Naturel rem(chiffres, 0);
    signed char* cr = NaturelInterne::Cellules(rem).data();
    for (std::size_t i = 0; i < chiffres; ++i, r /= 10)
        cr[i] = static_cast<signed char>(r % 10);
    return nilfrac::_div_t<Naturel, Naturel>{quot, rem};
}

}  // namespace

nilfrac::_div_t<Naturel, Naturel> Diviser(const Naturel& a, Naturel b)
{
    b.Normaliser();
    const TVecteur& vb = NaturelInterne::Cellules(b);
    if (vb.empty())
        throw Exception::CreateRes(Chaine::ErreurDivision);
    const TVecteur& va = NaturelInterne::Cellules(a);
    const std::size_t n = ChiffresSignificatifs(va);
    const std::size_t m = vb.size();
    if (n < m) {
        Naturel rem(n, 0);
        std::copy(va.begin(), va.begin() + static_cast<std::ptrdiff_t>(n),
                  NaturelInterne::Cellules(rem).begin());
        return nilfrac::_div_t<Naturel, Naturel>{Naturel(), rem};
    }
    u64 d;
    if (ValeurMot(vb, d))
        return DiviserParMot(va, n, d);

    using limbes::Limbe;
    const std::size_t nl = limbes::NbLimbes(n), ml = limbes::NbLimbes(m);
    limbes::Vecteur u(nl), v(ml), q(nl - ml + 1), r(ml);  // all written
    limbes::DepuisCellules(va.data(), n, u.data());
    limbes::DepuisCellules(vb.data(), m, v.data());
    limbes::Diviser(u.data(), nl, v.data(), ml, q.data(), r.data());
    limbes::Vecteur().swap(u);
    Naturel quot = DepuisLimbes(q.data(), q.size());
    return nilfrac::_div_t<Naturel, Naturel>{quot, DepuisLimbes(r.data(), r.size())};
}
