// The residues of a convolution modulo the three primes joined into limbs.
#pragma once

#include <cstddef>

#include "Nilf_ntt_corps.h"

namespace ntt {

// r[0..nc] from c1, c2, c3 [0..nc), each coefficient's residues joined
// (Garner) and carried into base 10^9, in fils + 1 ranges, the others on
// threads of their own.
void Recomposer(const u32* c1, const u32* c2, const u32* c3, std::size_t nc, Limbe* r, int fils);

}  // namespace ntt
