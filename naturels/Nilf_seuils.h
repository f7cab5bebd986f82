// Every tuned size of the arithmetic: where the product and the division
// change method (in limbs of nine digits), the transforms' cache blocks,
// where work goes on threads, where the check changes way. bench/arith's
// calibration (`nilf_calibrage`) times each size it can on both sides in
// several rounds (each figure the median of its rounds) and prints the
// others beside them with how they were chosen.
#pragma once

#include <cstddef>

namespace seuils {

// Shorter operand below this: schoolbook (vectorised, it keeps up with one
// level of Karatsuba up to here).
constexpr std::size_t Karatsuba = 160;
// Shorter operand from this on: transforms; Karatsuba in between, where a
// transform would be padded to nearly twice the product's length.
constexpr std::size_t Ntt = 448;
// Divisor and quotient both at least this long: Newton reciprocal.
constexpr std::size_t Newton = 100;
// Reciprocals up to this length by long division.
constexpr std::size_t Reciproque = 60;

// Values of a transform finished as one block in the cache (its recursion
// goes by passes over the whole data above): AVX2's kernel, the portable one.
constexpr std::size_t BlocAvx2 = std::size_t{1} << 12;
constexpr std::size_t BlocScalaire = std::size_t{1} << 12;

// Coefficients of a transform per thread it runs on (one thread below twice
// this): a pass over them takes some tens of microseconds, handing a part to
// a team thread and waking it a few. Set by whole-process timing
// (bench/decompose), not by the calibration.
constexpr std::size_t TransformeeParFil = std::size_t{1} << 16;

// Elements (limbs) from which a pass over limbs or cells goes in ranges on
// threads (parallele::Minimum): handing a part to a team thread and waking
// it costs some microseconds, tens under Wine. Set by whole-process timing
// (bench/decompose), not by the calibration.
constexpr std::size_t Parallele = std::size_t{1} << 16;

// The check of a result (algo/Nilf_verification.h) takes the exact way
// for texts of at most this many characters, the modular way above: there
// the exact way's products of the whole sum cost more than drawing the
// primes (some tens of microseconds). Timed on greedy results and on
// splittings 1/a = 1/(a+1) + 1/(a(a+1)) with nilfrac-verification.
constexpr std::size_t VerificationExacte = 2048;

}  // namespace seuils
