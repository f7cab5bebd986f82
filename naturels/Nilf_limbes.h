// Arithmetic on limbs of nine decimal digits (base 10^9, least significant
// limb first), the working form of the fast product and division. Numbers
// move between their one-digit cells and limbs in one pass each way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Nilf_comptes.h"
#include "Nilf_parallele.h"

namespace limbes {

using Limbe = std::uint32_t;
// The limbs' allocator: counted in the program's account, and a long
// block's pages given back on threads before the block is freed
// (parallele::RendreAvantLiberation).
template <class T>
struct AllocateurLimbes : AllocateurCompte<T, Proprietaire::Limbes> {
    AllocateurLimbes() = default;
    template <class U>
    AllocateurLimbes(const AllocateurLimbes<U>&) noexcept {}
    template <class U>
    struct rebind {
        using other = AllocateurLimbes<U>;
    };
    void deallocate(T* p, std::size_t n) noexcept
    {
        parallele::RendreAvantLiberation(p, n * sizeof(T));
        AllocateurCompte<T, Proprietaire::Limbes>::deallocate(p, n);
    }
    template <class U>
    bool operator==(const AllocateurLimbes<U>&) const noexcept { return true; }
};

// Limbs of a number inside a product or a division: counted in the
// program's account, and left unwritten when made without a value.
using Vecteur = std::vector<Limbe, AllocateurLimbes<Limbe>>;
constexpr Limbe Base = 1'000'000'000;
constexpr int ChiffresParLimbe = 9;

constexpr std::size_t NbLimbes(std::size_t chiffres)
{
    return (chiffres + ChiffresParLimbe - 1) / ChiffresParLimbe;
}

// Reads `n` cells (units first, each 0..9) into NbLimbes(n) limbs.
void DepuisCellules(const signed char* cellules, std::size_t n, Limbe* l);
// Writes `n` cells from the limbs l[0..NbLimbes(n)).
void VersCellules(const Limbe* l, signed char* cellules, std::size_t n);
// Number of decimal digits of the value of l[0..nl) (0 for zero).
std::size_t NbChiffres(const Limbe* l, std::size_t nl);

// r[0..na+nb) = a × b. r must not overlap a or b; a and b may be the same.
void Multiplier(const Limbe* a, std::size_t na, const Limbe* b, std::size_t nb, Limbe* r);

// Bytes of work space Multiplier takes at its peak, besides its operands and
// r, by the program's account (limbs and transforms): the transforms' (see
// ntt::OctetsTravail), Karatsuba's past the longest operand the transforms
// take; 0 for the short ways, whose work space is a few kB. O(log n).
std::size_t OctetsMultiplier(std::size_t na, std::size_t nb, bool carre);

// The ways the product is computed, for the calibration benchmark and the
// tests; Multiplier chooses among them by the thresholds of Nilf_seuils.h.
void MultiplierEcole(const Limbe* a, std::size_t na, const Limbe* b, std::size_t nb, Limbe* r);
void MultiplierKaratsuba(const Limbe* a, std::size_t na, const Limbe* b, std::size_t nb,
                         Limbe* r);

// x[0..n) += y[0..m) (m <= n); returns the carry out of x[n-1].
Limbe Ajouter(Limbe* x, std::size_t n, const Limbe* y, std::size_t m);
// x[0..n) -= y[0..m) (m <= n); returns the borrow out of x[n-1].
Limbe Soustraire(Limbe* x, std::size_t n, const Limbe* y, std::size_t m);
// Compares x[0..n) and y[0..m) by value: negative, zero or positive.
int Comparer(const Limbe* x, std::size_t n, const Limbe* y, std::size_t m);
// Length of x[0..n) without its high-order zero limbs.
inline std::size_t Significatifs(const Limbe* x, std::size_t n)
{
    while (n > 0 && x[n - 1] == 0)
        --n;
    return n;
}

// Quotient and remainder of u[0..n) by v[0..m), v[m-1] != 0, m >= 2,
// n >= m: q receives n - m + 1 limbs, r receives m limbs.
void Diviser(const Limbe* u, std::size_t n, const Limbe* v, std::size_t m, Limbe* q, Limbe* r);
// Knuth's long division (algorithm D), the way Diviser takes for short
// divisors or short quotients.
void DiviserLongue(const Limbe* u, std::size_t n, const Limbe* v, std::size_t m, Limbe* q,
                   Limbe* r);
// From a Newton reciprocal of v and the fast product, in a few products of
// the operands' length: the way for long divisors with long quotients.
void DiviserNewton(const Limbe* u, std::size_t n, const Limbe* v, std::size_t m, Limbe* q,
                   Limbe* r);

}  // namespace limbes
