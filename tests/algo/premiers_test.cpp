// The primes of the check's modular way: the primality test on the numbers that
// catch its usual faults, and the draw.
#include <gtest/gtest.h>

#include <random>

#include "Nilf_premiers.h"

namespace {

// Every branch of the test: the small primes and their multiples, the end of trial
// division (53^2), composites that pass Miller-Rabin for some bases (strong pseudoprimes
// to 2, 3, 5, 7 and to the first nine primes, a Carmichael number), and the extremes of
// 64 bits (a product of two primes near 2^32, 2^64 - 1, the largest prime below 2^64).
TEST(Premiers, PrimalityOnPseudoprimesAndTheEndsOf64Bits)
{
    const struct {
        std::uint64_t n;
        bool premier;
    } cas[] = {
        {0, false},
        {1, false},
        {2, true},
        {47, true},
        {49, false},
        {53, true},
        {2047, false},                  // 23 89, a strong pseudoprime to 2
        {561, false},                   // Carmichael
        {2809, false},                  // 53^2
        {2819, true},
        {3215031751, false},            // 151 751 28351: strong to 2, 3, 5, 7
        {3825123056546413051, false},   // strong to the primes 2 to 23
        {2305843009213693951, true},    // 2^61 - 1
        {18446743979220271189u, false}, // 4294967291 4294967279
        {18446744073709551615u, false}, // 2^64 - 1
        {18446744073709551557u, true},  // 2^64 - 59
    };
    for (const auto& c : cas)
        EXPECT_EQ(premiers::EstPremier(c.n), c.premier) << c.n;
}

TEST(Premiers, DrawnPrimesAreIn2To60And2To61)
{
    std::mt19937_64 alea(29);
    std::uint64_t precedent = 0;
    for (int i = 0; i < 20; ++i) {
        const std::uint64_t p = premiers::TirerPremier(alea);
        EXPECT_GE(p, std::uint64_t{1} << 60);
        EXPECT_LT(p, std::uint64_t{1} << 61);
        EXPECT_TRUE(premiers::EstPremier(p)) << p;
        EXPECT_NE(p, precedent);
        precedent = p;
    }
}

}  // namespace
