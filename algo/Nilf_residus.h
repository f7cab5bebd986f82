// Residues of decimal numbers modulo primes of 61 bits, read from their
// digits' text: the arithmetic of the check's modular way
// (Nilf_verification.h).
#pragma once

#include <cstddef>
#include <cstdint>

namespace residus {

// A prime p, 2^60 <= p < 2^61, with what Montgomery's product needs
// (R = 2^64): Mont(a, b) = a b / R mod p, for a < 5p and b < p, is below 2p
// (since 5p < R).
struct TPremier {
    std::uint64_t P = 0;
    std::uint64_t Inverse = 0;  // -1/p mod 2^64
    std::uint64_t R2 = 0;       // R^2 mod p
    // R 10^t mod p, t = 0 ... 16: Mont(r, Puissances[t]) = 10^t r mod p.
    std::uint64_t Puissances[17] = {};

    explicit TPremier(std::uint64_t p = 0);

    std::uint64_t Mont(std::uint64_t a, std::uint64_t b) const noexcept
    {
        const unsigned __int128 t = static_cast<unsigned __int128>(a) * b;
        const std::uint64_t m = static_cast<std::uint64_t>(t) * Inverse;
        return static_cast<std::uint64_t>((t + static_cast<unsigned __int128>(m) * P) >> 64);
    }
    // a mod p for a < 5p.
    std::uint64_t Reduire(std::uint64_t a) const noexcept
    {
        while (a >= P)
            a -= P;
        return a;
    }
    // a b mod p, for a, b < p.
    std::uint64_t Produit(std::uint64_t a, std::uint64_t b) const noexcept
    {
        return Reduire(Mont(Mont(a, b), R2));
    }
    // 10^e mod p.
    std::uint64_t Puissance10(std::uint64_t e) const noexcept;
};

// The most primes a check uses at once.
constexpr std::size_t PremiersMax = 16;

// The residues of one number, mod K primes, while its digits are read: r_j
// below 5 p_j (TPremier::Reduire gives the residue).
struct TResidus {
    std::uint64_t R[PremiersMax] = {};
};

// Reads the digits at s[0 .. n) from the first, stopping at the first
// code unit that is not a decimal digit: r becomes r 10^c + (the c digits
// read) mod each of the K primes; returns c. One pass: 16 digits checked
// and converted at once, and for 128 digits 10 multiplications a prime
// (one reduction of a 128-bit sum). C: char or char16_t.
template <class C>
std::size_t Lire(const C* s, std::size_t n, const TPremier* premiers, std::size_t k,
                 TResidus& r) noexcept;

// The same over a long run of digits, in ranges on the team of threads
// when there are many (Nilf_parallele.h): the first parallele::Minimum
// limbs' worth of digits alone, then rounds of at most a few million
// digits a thread, and at most as many in all as were read before, until a
// range meets the end of the digits: what is read past it is less than
// the number. A stop is seen between rounds (ArretDemande, r then
// unspecified).
template <class C>
std::size_t LireLong(const C* s, std::size_t n, const TPremier* premiers, std::size_t k,
                     TResidus& r);

}  // namespace residus
