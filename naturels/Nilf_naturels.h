// Arbitrary-precision natural numbers stored as decimal digits, one digit per
// cell, units digit first. A Naturel is a handle on a TVecteur shared between
// copies by a (non-atomic) reference count: copying is cheap, and operations
// that change a number in place are seen by every handle that shares it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "Nilf_comptes.h"
#include "Nilf_texte.h"

// Raised when a number would need more cells than Naturel::TailleMaximale().
// It is a std::bad_alloc, like a failed allocation: callers treat both as
// exhausted memory.
class TailleExcessive : public std::bad_alloc {
public:
    const char* what() const noexcept override;
};

// The digit cells of a number and the count of handles that refer to them.
// Their memory is counted in the program's account (Nilf_comptes.h), and
// cells added without a value are left as they are.
using TCellules = std::vector<signed char, AllocateurCompte<signed char, Proprietaire::Nombres>>;
class TVecteur : public TCellules {
public:
    using TCellules::TCellules;

    std::int64_t Compte = 1;
};

class Naturel {
public:
    // Zero: an empty vector.
    Naturel();
    // The decimal digits of `v` (v >= 0; a negative value is refused with
    // std::invalid_argument).
    explicit Naturel(std::int64_t v);
    // Parses decimal text: surrounding code units <= U+0020 are trimmed and
    // leading zeros dropped; any other non-digit makes the whole number zero.
    // The result is normalised. Fails only for want of memory (a run of
    // digits longer than TailleMaximale()).
    explicit Naturel(const Texte& texte);
    // `n` cells all equal to `c` (with c = 0: an unnormalised zero area).
    Naturel(std::size_t n, signed char c);

    Naturel(const Naturel& autre);
    Naturel& operator=(const Naturel& autre);
    ~Naturel();
    // Deep copy: a vector of its own, shared with no other handle, with all of
    // the source's cells, high-order zeros included (a plain copy shares the
    // source's). O(cells); fails only for want of memory (TailleExcessive
    // beyond TailleMaximale()).
    [[nodiscard]] static Naturel Copie(const Naturel& source);

    // Number of cells, high-order zeros included.
    std::size_t NbChiffres() const { return FVecteur->size(); }
    // Removes high-order zero cells in place (seen by every sharer).
    void Normaliser();
    // Decimal text; high-order zero cells print as leading '0's.
    Texte EnTexte() const;
    // Appends the characters of EnTexte() to `texte`, one byte each (ASCII),
    // with no text of its own in between. O(cells); from parallele::Minimum
    // limbs' worth of cells on, in ranges on every core the process may use,
    // the text's fresh pages included. On a failure (std::bad_alloc) or a
    // stop `texte` is unchanged.
    void AjouterTexte(std::string& texte) const;

    // True when this value is below b's. Normalises both in place.
    bool operator<(Naturel b);
    // Sum; neither operand nor the result is normalised.
    Naturel operator+(Naturel b) const;
    // Difference, with as many cells as the normalised first operand; error
    // 201 when b is greater. Normalises both operands in place.
    Naturel operator-(Naturel b);
    // Product: the same value and cells as adding, for each cell b_i of b from
    // the units up, MultiplierChiffre(*this, b_i) shifted by i cells: with na
    // and nb cells, max(na + nb - 1, digits of the value) cells, so a zero a
    // times a b of nb cells gives nb - 1 zero cells, and an empty b none.
    // Refused before any work (TailleExcessive) when the value could pass
    // TailleMaximale(): when the operands' significant digits add up to more.
    // Neither operand is normalised or changed. Schoolbook on limbs of nine
    // digits, Karatsuba, then from about 4000 digits number-theoretic
    // transforms (n log n) modulo three primes, taken in turn, each
    // transform and pass on every core the process may use; past 2^24
    // limbs of result, pieces of transforms. Work space, in bytes per
    // digit of the result (the product's cells, 1 per digit, not
    // included): 0.89 of limbs (both operands and the product) and, for
    // the transforms, the three primes' residues (1.3 to 2.1) and one
    // prime's work area (0.45 to 0.9, less for a square), whatever the
    // number of threads; the work space is given back before the product's
    // cells are written. naturels::OctetsProduit (Nilf_occupation.h) gives
    // the figure of given lengths.
    Naturel operator*(Naturel b) const;

    // In place: multiplies by 10^k by inserting k zero cells at the units end;
    // nothing when k <= 0.
    Naturel& Decaler(std::int64_t k);
    // In place: multiplies by 2, then normalises.
    Naturel& Doubler();
    // In place: divides by 2 rounding down, then normalises; `reste`, when
    // given, receives whether the number was odd.
    Naturel& Diviser2(bool* reste = nullptr);

    // Largest number of cells of one digit vector. Every operation that
    // makes or grows a vector (parsing included) checks it before allocating
    // and throws TailleExcessive (a std::bad_alloc) when the result would be
    // longer; a failed allocation throws std::bad_alloc. Either way nothing
    // leaks and the operands keep their values. The default, 2^56 cells, is
    // no cap: it passes any machine's memory (a 64-bit process addresses at
    // most 2^57 bytes), so memory is what bounds a number; it only keeps
    // every count of bytes derived from a length (a few dozen per cell at
    // most) inside 64 bits. Lengths, positions and counts are 64-bit
    // throughout. Tests lower it to reach the limit cheaply; it is one
    // setting for all threads.
    static constexpr std::size_t TailleMaximaleParDefaut = std::size_t{1} << 56;
    static void DefinirTailleMaximale(std::size_t n);
    static std::size_t TailleMaximale();

private:
    void Liberer();

    TVecteur* FVecteur;

    friend Naturel MultiplierChiffre(const Naturel& a, unsigned char c);
    friend struct NaturelInterne;  // the library's other units
    friend struct AccesNaturel;  // tests only
};

namespace nilfrac {
// Quotient and remainder of a division. In the program's namespace: at global
// scope a name that begins with an underscore belongs to the C library (whose
// <stdlib.h> declares a struct _div_t on Windows).
template <class Q, class R>
struct _div_t {
    Q quot;
    R rem;
};
}  // namespace nilfrac

// Whether a = 0 (no significant digit); a is not changed. O(cells).
bool EstNul(const Naturel& a) noexcept;

// -1, 0 or 1 as a < b, a = b or a > b, by their significant digits; neither
// is changed. O(cells).
int Comparer(const Naturel& a, const Naturel& b) noexcept;

// a's value when it fits in 64 bits: true, and `valeur` receives it; a is not
// changed. O(cells).
bool EnMot(const Naturel& a, std::uint64_t& valeur) noexcept;

// a × c for one digit c (0..9), as a new unnormalised number of a's cell count
// (plus one cell for a final carry).
Naturel MultiplierChiffre(const Naturel& a, unsigned char c);

// a × k, with the same cells as a * k, for k d = a + c (the caller's to
// ensure, unchecked: the greedy step's Den × k, where k Num = Den + m). When
// d and c < d are short (d at most about 1.8e10) it is computed as d k² - c k:
// a square, which costs about two thirds of a product of two long numbers,
// and one pass over its limbs. Otherwise it is a * k. Same failures and size
// checks as operator*.
Naturel MultiplierParQuotient(const Naturel& a, const Naturel& k, const Naturel& d,
                              const Naturel& c);
// The same by the square's way, from a's cell count alone (a's cells may be
// gone, as after a division of a in place): for QuotientParCarre(d), c < d,
// and k, a of `cellulesA` significant cells, both non-zero.
Naturel MultiplierParQuotient(std::size_t cellulesA, const Naturel& k, const Naturel& d,
                              const Naturel& c);
// Whether MultiplierParQuotient takes the square's way for this d (and any c < d).
bool QuotientParCarre(const Naturel& d);

// quot = floor(a / b), rem = a - b × quot, both normalised. Normalises b in
// place; error 202 when b is zero, raised before anything is allocated. a is
// never changed, not even normalised. One pass over a's digits when b fits in
// 64 bits, with no memory but the quotient's cells (1 byte per digit of a);
// otherwise long division on 9-digit limbs (0.44 bytes per digit of a and of
// the quotient, and of b), and for long divisors with long quotients a Newton
// reciprocal built on the fast product.
nilfrac::_div_t<Naturel, Naturel> Diviser(const Naturel& a, Naturel b);

// In place, for an a that the caller holds alone (its vector shared with no
// other handle) and a b that fits in 64 bits: a becomes floor(a / b),
// normalised, and `reste` receives a mod b, in one pass over a's cells with
// no allocation. False, with nothing changed, when a is shared or b is zero
// or longer than a word. A stop (ArretDemande) puts a back as it was first.
// a keeps its vector's room: MultiplierAjouterEnPlace(a, b, reste) makes it
// the dividend again.
bool DiviserEnPlace(Naturel& a, const Naturel& b, std::uint64_t& reste);
// In place: a = a m + c, m a number that fits in 64 bits, for a result
// within the room of a's vector (a number whose cells a division in place
// or RetirerUnEnPlace left smaller). O(cells), no allocation; normalised.
void MultiplierAjouterEnPlace(Naturel& a, const Naturel& m, std::uint64_t c) noexcept;
// In place: a + 1 (one more cell only when every cell is 9), and a - 1 for
// a >= 1, normalised; O(1) but for a run of 9s or 0s at the units end.
void AjouterUnEnPlace(Naturel& a);
void RetirerUnEnPlace(Naturel& a) noexcept;
