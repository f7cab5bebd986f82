// The check's exact way (Nilf_verification.h), for a line whose digits add
// up to at most seuils::VerificationExacte: the numbers read as Naturel, the
// sum of the terms compared with n/d, the reduced sum and difference of a
// wrong line, and whether an exact line is the greedy decomposition. No
// toolkit.
#pragma once

#include <string_view>
#include <vector>

#include "Nilf_naturels.h"
#include "Nilf_verification_lecture.h"

namespace verification {

// The numbers of a line read the exact way.
struct TNombresExacts {
    Naturel N, D;
    std::vector<Naturel> Termes;
};

// Reads the text (Lire) into `nombres` and `lu`, every term's key 0. O(the
// text's length).
template <class C>
void LireExact(const std::vector<std::basic_string_view<C>>& morceaux, TNombresExacts& nombres, TLu& lu);

extern template void LireExact(const std::vector<std::string_view>&, TNombresExacts&, TLu&);
extern template void LireExact(const std::vector<std::u16string_view>&, TNombresExacts&, TLu&);

// The verdict of a readable line from its numbers, v.Verdict being Repetee
// when two terms are equal, else Exacte: the sum a/b of the k terms
// (a/b + 1/x = (ax + b)/(bx), from 0/1), compared as a d = n b. Repetee:
// SommeJuste set. A wrong sum: SommeFausse, the sum and |n/d - a/b| reduced.
// Exacte: Glouton, each term against ceil(D / N) of what remains N/D.
// O(k) products, sums and divisions of numbers below the threshold.
void ConclureExact(const TNombresExacts& nombres, TVerification& v);

}  // namespace verification
