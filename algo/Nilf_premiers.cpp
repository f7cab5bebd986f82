// The Miller-Rabin test on 64-bit numbers, and the draw of a prime
// (Nilf_premiers.h).
#include "Nilf_premiers.h"

namespace premiers {

using u128 = unsigned __int128;

bool EstPremier(std::uint64_t n) noexcept
{
    static constexpr std::uint64_t Petits[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
    if (n < 2)
        return false;
    for (std::uint64_t q : Petits) {
        if (n == q)
            return true;
        if (n % q == 0)
            return false;
    }
    if (n < 53 * 53)
        return true;
    // n - 1 = d 2^s, d odd.
    std::uint64_t d = n - 1;
    int s = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++s;
    }
    auto puissance = [n](std::uint64_t a, std::uint64_t e) {
        std::uint64_t r = 1;
        a %= n;
        while (e != 0) {
            if (e & 1)
                r = static_cast<std::uint64_t>(static_cast<u128>(r) * a % n);
            a = static_cast<std::uint64_t>(static_cast<u128>(a) * a % n);
            e >>= 1;
        }
        return r;
    };
    static constexpr std::uint64_t Bases[] = {2, 325, 9375, 28178, 450775, 9780504, 1795265022};
    for (std::uint64_t a : Bases) {
        if (a % n == 0)
            continue;
        std::uint64_t x = puissance(a, d);
        if (x == 1 || x == n - 1)
            continue;
        bool temoin = true;
        for (int i = 1; i < s && temoin; ++i) {
            x = static_cast<std::uint64_t>(static_cast<u128>(x) * x % n);
            if (x == n - 1)
                temoin = false;
        }
        if (temoin)
            return false;
    }
    return true;
}

std::uint64_t TirerPremier(std::mt19937_64& alea) noexcept
{
    for (;;) {
        const std::uint64_t n = (std::uint64_t{1} << 60) | (alea() >> 4);
        if (EstPremier(n))
            return n;
    }
}

}  // namespace premiers
