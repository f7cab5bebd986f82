// What the units of the number library share behind the public interface:
// direct access to a number's cells and the size check made before every
// allocation.
#pragma once

#include <cstddef>

#include "Nilf_naturels.h"

struct NaturelInterne {
    static TVecteur& Cellules(const Naturel& n) { return *n.FVecteur; }
};

// Throws TailleExcessive when a vector of `n` cells would pass the limit.
void VerifierTaille(std::size_t n);

// Number of cells of `v` once its high-order zero cells are left out.
inline std::size_t ChiffresSignificatifs(const TVecteur& v)
{
    std::size_t n = v.size();
    while (n > 0 && v[n - 1] == 0)
        --n;
    return n;
}
