// The primes of the check's modular way (Nilf_verification_modulaire.h):
// whether a 64-bit number is prime, by the Miller-Rabin test with a set of
// bases that is exact below 2^64, and a prime drawn uniformly in
// [2^60, 2^61).
#pragma once

#include <cstdint>
#include <random>

namespace premiers {

// Whether n (odd or even, any 64-bit value) is prime: trial division by
// small primes, then Miller-Rabin with bases 2, 325, 9375, 28178, 450775,
// 9780504, 1795265022, which no composite below 2^64 passes.
bool EstPremier(std::uint64_t n) noexcept;

// A prime drawn uniformly among those of [2^60, 2^61): uniform 61-bit
// numbers until one is prime (about 21 odd draws on average).
std::uint64_t TirerPremier(std::mt19937_64& alea) noexcept;

}  // namespace premiers
