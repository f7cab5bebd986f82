// The threads a product's transforms and passes take, as far as the
// process's cores go.
#pragma once

#include <cstddef>

#include "Nilf_parallele.h"

namespace ntt {

// Threads besides this one for a transform of `longueur` coefficients: from
// SeuilParallele on, one per SeuilParallele coefficients less one, as far
// as the cores the process may use go (parallele::FilsEnPlus).
int Fils(std::size_t longueur);

}  // namespace ntt
