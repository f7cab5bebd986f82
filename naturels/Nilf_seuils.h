// Where the product and the division change method, in limbs of nine
// digits. Chosen with bench/arith's calibration (`nilf_calibrage`), which
// times each method on both sides of these sizes.
#pragma once

#include <cstddef>

namespace seuils {

// Shorter operand below this: schoolbook.
constexpr std::size_t Karatsuba = 40;
// Shorter operand from this on: transforms (Karatsuba in between).
constexpr std::size_t Ntt = 120;
// Divisor and quotient both at least this long: Newton reciprocal.
constexpr std::size_t Newton = 300;
// Reciprocals up to this length by long division.
constexpr std::size_t Reciproque = 60;

}  // namespace seuils
