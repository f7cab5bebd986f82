// The check's modular way (Nilf_verification.h), for a line too long for
// the exact way: K primes drawn at random among those of [2^60, 2^61)
// (Nilf_premiers.h), each number reduced modulo them in one pass over its
// digits (Nilf_residus.h), the sum of the terms compared with n/d modulo
// each. Its error bound, and so K, are derived in Nilf_verification.h. No
// toolkit.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Nilf_verification_lecture.h"

namespace verification {

// Reads the text (Lire) into `lu` modulo k primes (2 <= k <=
// residus::PremiersMax) drawn anew, distinct, from the system's entropy and
// the clock; every term's key its residue mod the first prime. A prime that
// divides d or a term is replaced by a fresh one and the text read again.
// Returns whether a d = n b mod every prime (the sum of the terms is n/d
// mod each), which means nothing when the text is unreadable. One pass over
// the digits (10 multiplications a prime per 128 digits, parallel for long
// numbers), another each time a prime had to be replaced.
template <class C>
bool LireModulaire(const std::vector<std::basic_string_view<C>>& morceaux, std::size_t k, TLu& lu);

extern template bool LireModulaire(const std::vector<std::string_view>&, std::size_t, TLu&);
extern template bool LireModulaire(const std::vector<std::u16string_view>&, std::size_t, TLu&);

}  // namespace verification
