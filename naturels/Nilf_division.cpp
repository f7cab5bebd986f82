// Division with remainder. A divisor that fits in 64 bits takes one pass
// over the dividend's cells, sixteen digits at a time; a longer one goes
// through limbs of nine digits (Nilf_division_limbes.cpp).
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "Nilf_arret.h"
#include "Nilf_exception.h"
#include "Nilf_groupes.h"
#include "Nilf_interne.h"
#include "Nilf_limbes.h"

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr int ErreurDivision = 202;
constexpr int Groupe = 16;
constexpr u64 DixPuissance16 = 10'000'000'000'000'000ull;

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

// Division of a two-word number by a fixed word with a precomputed
// reciprocal (Möller and Granlund, "Improved division by invariant
// integers", 2011): no hardware division in the loop.
class DiviseurMot {
public:
    explicit DiviseurMot(u64 d)
        : FDecalage(std::countl_zero(d)),
          FD(d << FDecalage),
          FV(static_cast<u64>(~u128{0} / FD))  // floor((2^128 - 1) / d) - 2^64
    {
    }

    // (r 10^16 + g) / d for r < d: the quotient, and r becomes the
    // remainder. r is kept shifted left by the normalising shift.
    u64 Etape(u64& rDecale, u64 g) const
    {
        const u128 u = static_cast<u128>(rDecale) * DixPuissance16 + (static_cast<u128>(g) << FDecalage);
        const u64 u1 = static_cast<u64>(u >> 64), u0 = static_cast<u64>(u);
        u128 q = static_cast<u128>(FV) * u1 + u;
        u64 q1 = static_cast<u64>(q >> 64) + 1;
        const u64 q0 = static_cast<u64>(q);
        u64 r = u0 - q1 * FD;
        if (r > q0) {
            --q1;
            r += FD;
        }
        if (r >= FD) {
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

// The value of b's cells when it fits in 64 bits.
bool ValeurMot(const TVecteur& b, u64& valeur)
{
    if (b.size() > 20)
        return false;
    u128 v = 0;
    for (std::size_t i = b.size(); i > 0; --i)
        v = v * 10 + static_cast<u64>(b[i - 1]);
    if (v >> 64)
        return false;
    valeur = static_cast<u64>(v);
    return true;
}

_div_t<Naturel, Naturel> DiviserParMot(const TVecteur& a, std::size_t n, u64 d)
{
    Naturel quot(n, 0);
    signed char* q = NaturelInterne::Cellules(quot).data();
    const signed char* c = a.data();
    const DiviseurMot diviseur(d);
    u64 r = 0;
    // The top group (n mod 16 cells), then whole groups down to the units.
    std::size_t pos = n - n % Groupe;
    if (pos < n) {
        u64 g = 0;
        for (std::size_t i = n; i > pos; --i)
            g = g * 10 + static_cast<u64>(c[i - 1]);
        u64 v = diviseur.Etape(r, g);
        for (std::size_t i = pos; i < n; ++i, v /= 10)
            q[i] = static_cast<signed char>(v % 10);
    }
    for (std::size_t bloc = 0; pos > 0;) {
        pos -= Groupe;
        Ecrire16(diviseur.Etape(r, Lire16(c + pos)), q + pos);
        if (++bloc == arret::Bloc / Groupe && pos > 0) {
            bloc = 0;
            arret::Verifier();
        }
    }
    quot.Normaliser();
    r = diviseur.Reste(r);
    std::size_t chiffres = 0;
    for (u64 t = r; t != 0; t /= 10)
        ++chiffres;
    Naturel rem(chiffres, 0);
    signed char* cr = NaturelInterne::Cellules(rem).data();
    for (std::size_t i = 0; i < chiffres; ++i, r /= 10)
        cr[i] = static_cast<signed char>(r % 10);
    return _div_t<Naturel, Naturel>{quot, rem};
}

}  // namespace

_div_t<Naturel, Naturel> Diviser(const Naturel& a, Naturel b)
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
        return _div_t<Naturel, Naturel>{Naturel(), rem};
    }
    u64 d;
    if (ValeurMot(vb, d))
        return DiviserParMot(va, n, d);

    using limbes::Limbe;
    const std::size_t nl = limbes::NbLimbes(n), ml = limbes::NbLimbes(m);
    std::vector<Limbe> u(nl), v(ml), q(nl - ml + 1), r(ml);
    limbes::DepuisCellules(va.data(), n, u.data());
    limbes::DepuisCellules(vb.data(), m, v.data());
    limbes::Diviser(u.data(), nl, v.data(), ml, q.data(), r.data());
    std::vector<Limbe>().swap(u);
    Naturel quot = DepuisLimbes(q.data(), q.size());
    return _div_t<Naturel, Naturel>{quot, DepuisLimbes(r.data(), r.size())};
}
