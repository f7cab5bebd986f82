// What the units of the number library share behind the public interface:
// direct access to a number's cells, the size check made before every
// allocation, and numbers made back from limbs.
#pragma once

#include <cstddef>

#include "Nilf_limbes.h"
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

// The value of the limbs l[0..nl) as a new number of its digits' cell count,
// or of `auMoins` cells when that is more (high-order zeros).
inline Naturel DepuisLimbes(const limbes::Limbe* l, std::size_t nl, std::size_t auMoins = 0)
{
    const std::size_t chiffres = limbes::NbChiffres(l, nl);
    Naturel r(chiffres > auMoins ? chiffres : auMoins, 0);
    limbes::VersCellules(l, NaturelInterne::Cellules(r).data(), chiffres);
    return r;
}
