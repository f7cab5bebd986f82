// Division with remainder. A divisor that fits in 64 bits takes one pass
// over the dividend's cells, sixteen digits at a time; a longer one goes
// through limbs of nine digits (Nilf_division_limbes.cpp).
//
// The one-word pass costs about what reading and writing the cells costs:
// with AVX2 the cells go to and from words 32 and 64 at a time, and the
// chain from one group's remainder to the next is a few multiplications.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "Nilf_arret.h"
#include "Nilf_exception.h"
#include "Nilf_groupes.h"
#include "Nilf_interne.h"
#include "Nilf_limbes.h"
#include "Nilf_ntt.h"


namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr int ErreurDivision = 202;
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

// The quotient's cells of a's top n cells by the divisor, into q; returns
// the remainder: the top group (n mod 16 cells) first, then the whole
// groups from the top down. The chain from one group's remainder to the
// next is the only serial work: the cells' conversions to and from words
// do not depend on it and overlap it.
template <class D>
u64 DiviserCellules(const signed char* c, std::size_t n, const D& diviseur, signed char* q)
{
    u64 r = 0;
    std::size_t pos = n - n % Groupe;
    if (pos < n) {
        u64 g = 0;
        for (std::size_t i = n; i > pos; --i)
            g = g * 10 + static_cast<u64>(c[i - 1]);
        u64 v = diviseur.Etape(r, g);
        for (std::size_t i = pos; i < n; ++i, v /= 10)
            q[i] = static_cast<signed char>(v % 10);
    }
    // Block by block from the top (a block is a whole number of groups), with a stop check
    // between two.
    static_assert(arret::Bloc % (4 * Groupe) == 0);
    while (pos > 0) {
        const std::size_t bas = pos > arret::Bloc ? pos - arret::Bloc : 0;
#if defined(__x86_64__) || defined(__i386__)
        if (ntt::Avx2())
            GroupesAvx2(c + bas, pos - bas, diviseur, r, q + bas);
        else
#endif
            GroupesPortable(c + bas, pos - bas, diviseur, r, q + bas);
        pos = bas;
        if (pos > 0)
            arret::Verifier();
    }
    return diviseur.Reste(r);
}

nilfrac::_div_t<Naturel, Naturel> DiviserParMot(const TVecteur& a, std::size_t n, u64 d)
{
    Naturel quot = NaturelInterne::AEcrire(n);  // every cell is written
    signed char* q = NaturelInterne::Cellules(quot).data();
    u64 r = d <= DiviseurPetit::Limite ? DiviserCellules(a.data(), n, DiviseurPetit(d), q)
                                       : DiviserCellules(a.data(), n, DiviseurMot(d), q);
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
        throw Exception::CreateRes(ErreurDivision);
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
