// Product of long numbers by number-theoretic transforms: the limbs of both
// operands are convolved modulo three primes below 2^30 (exact integer
// arithmetic), and the three residues of each coefficient are joined by the
// Chinese remainder theorem and carried into base 10^9.
#pragma once

#include <cstddef>

#include "Nilf_limbes.h"

namespace ntt {

// Largest transform: na + nb - 1 may not pass it (2^24, set by the prime
// 754974721 = 45 * 2^24 + 1).
constexpr std::size_t LongueurMax = std::size_t{1} << 24;

// r[0..na+nb) = a × b, with na + nb - 1 <= LongueurMax. a and b may be the
// same (a square then costs two transforms per prime instead of three).
void Multiplier(const limbes::Limbe* a, std::size_t na, const limbes::Limbe* b, std::size_t nb,
                limbes::Limbe* r);

// Whether the AVX2 transforms are used (chosen at run time); tests and the
// benchmark can turn them off to check and time the portable ones.
bool Avx2();
void UtiliserAvx2(bool oui);
// Whether long transforms run the three primes on threads of their own
// (on by default, when the process may use more than one core: its
// affinity and its control group's CPU quota decide, not the machine).
void UtiliserFils(bool oui);

}  // namespace ntt
