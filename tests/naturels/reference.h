// The step-by-step product and division on decimal cells, kept as the
// reference that the fast ones must match cell for cell.
#pragma once

#include "Nilf_naturels.h"

// Sum over the cells b_i of b, from the units up, of MultiplierChiffre(a,
// b_i) shifted by i cells.
Naturel ProduitPasAPas(const Naturel& a, Naturel b);

// Doubling the divisor up past the dividend, then halving it back down,
// subtracting where it fits.
nilfrac::_div_t<Naturel, Naturel> DiviserPasAPas(const Naturel& a, Naturel b);
