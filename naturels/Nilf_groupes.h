// Eight decimal cells (units first, each 0..9) read as one number or written
// from one, eight digits at a time in a 64-bit word.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace groupes {

inline std::uint32_t Lire8(const signed char* c)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t x;
        std::memcpy(&x, c, 8);
        x = (x & 0x00FF00FF00FF00FFull) + ((x >> 8) & 0x00FF00FF00FF00FFull) * 10;
        x = (x & 0x0000FFFF0000FFFFull) + ((x >> 16) & 0x0000FFFF0000FFFFull) * 100;
        return static_cast<std::uint32_t>((x & 0xFFFFFFFFull) + (x >> 32) * 10000);
    } else {
        std::uint32_t v = 0;
        for (int i = 7; i >= 0; --i)
            v = v * 10 + static_cast<std::uint32_t>(c[i]);
        return v;
    }
}

// The eight digits of v < 10^8.
inline void Ecrire8(std::uint32_t v, signed char* c)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t x = (v % 10000) | (static_cast<std::uint64_t>(v / 10000) << 32);
        // x / 100 in each 32-bit lane (exact below 43699), then / 10 in each
        // 16-bit lane (exact below 179).
        const std::uint64_t centaines = ((x * 5243) >> 19) & 0x0000007F0000007Full;
        x -= centaines * 100;
        std::uint64_t y = x | (centaines << 16);
        const std::uint64_t dizaines = ((y * 103) >> 10) & 0x000F000F000F000Full;
        y -= dizaines * 10;
        const std::uint64_t z = y | (dizaines << 8);
        std::memcpy(c, &z, 8);
    } else {
        for (int i = 0; i < 8; ++i, v /= 10)
            c[i] = static_cast<signed char>(v % 10);
    }
}

}  // namespace groupes
