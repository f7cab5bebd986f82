// The three primes of a product on threads of their own, as far as the
// process's cores go.
#pragma once

#include <cstddef>

#include "Nilf_parallele.h"

namespace ntt {

// Threads besides this one for a product whose transforms have `longueur`
// coefficients: one per prime past SeuilParallele, as far as the cores go.
int Fils(std::size_t longueur);

// premier(0), premier(1), premier(2): with two threads, each takes one prime;
// with one, it takes the third prime while this thread does the first two.
// Everything premier needs is made ready first, so that nothing else can
// fail inside a thread; a stop is seen once every thread is joined.
template <class F>
void ParPremiers(int fils, const F& premier)
{
    parallele::EnParties(fils + 1, [&](int k) {
        if (k != 0)
            return premier(3 - k);
        for (int i = 0; i < 3 - fils; ++i)
            premier(i);
    });
}

}  // namespace ntt
