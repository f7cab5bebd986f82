// Eight decimal cells (units first, each 0..9) read as one number or written
// from one, eight digits at a time in a 64-bit word.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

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

#if defined(__x86_64__) || defined(__i386__)
// With AVX2 (callers check the processor): 32 cells as two sixteen-digit
// words, and eight words below 10^8 as 64 cells.
// The two groups of 32 cells: within each 128-bit half, pairs of cells
// joined as c0 + 10 c1, pairs of those by 100, packed to 16 bits and joined
// by 10^4 (the group's low and high eight digits), then lo + 10^8 hi.
[[gnu::target("avx2")]] inline void Lire32(const signed char* c, std::uint64_t& bas, std::uint64_t& haut)
{
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c));
    const __m256i deux = _mm256_maddubs_epi16(x, _mm256_set1_epi16(0x0A01));  // bytes 1, 10
    const __m256i quatre = _mm256_madd_epi16(deux, _mm256_set1_epi32(0x00640001));  // 1, 100
    const __m256i huit = _mm256_madd_epi16(_mm256_packus_epi32(quatre, quatre),
                                           _mm256_set1_epi32(0x27100001));  // 1, 10^4
    const __m256i v = _mm256_add_epi64(
        _mm256_and_si256(huit, _mm256_set1_epi64x(0xFFFFFFFF)),
        _mm256_mul_epu32(_mm256_srli_epi64(huit, 32), _mm256_set1_epi64x(100'000'000)));
    bas = static_cast<std::uint64_t>(_mm256_extract_epi64(v, 0));
    haut = static_cast<std::uint64_t>(_mm256_extract_epi64(v, 2));
}

// The 64 cells of eight words below 10^8 (units first): each v split as
// abcd 10^4 + efgh into 16-bit lanes, each of those as 100 H + L, then H
// and L as 10 t + u.
[[gnu::target("avx2")]] inline void Ecrire64(__m256i v, signed char* c)
{
    const __m256i magique = _mm256_set1_epi32(static_cast<int>(0xD1B71759));  // 2^45 / 10^4, up
    const __m256i pairs = _mm256_srli_epi64(_mm256_mul_epu32(v, magique), 45);
    const __m256i impairs =
        _mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(v, 32), magique), 45);
    const __m256i abcd = _mm256_or_si256(pairs, _mm256_slli_epi64(impairs, 32));
    const __m256i efgh = _mm256_sub_epi32(v, _mm256_mullo_epi32(abcd, _mm256_set1_epi32(10000)));
    const __m256i x = _mm256_or_si256(efgh, _mm256_slli_epi32(abcd, 16));
    // x / 100 = (x 5243) >> 19 for x < 43699; x / 10 = (x 103) >> 10 for x < 179.
    const __m256i h = _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(5243)), 3);
    const __m256i l = _mm256_sub_epi16(x, _mm256_mullo_epi16(h, _mm256_set1_epi16(100)));
    const __m256i dix = _mm256_set1_epi16(10), m10 = _mm256_set1_epi16(103);
    const __m256i ht = _mm256_srli_epi16(_mm256_mullo_epi16(h, m10), 10);
    const __m256i lt = _mm256_srli_epi16(_mm256_mullo_epi16(l, m10), 10);
    const __m256i A = _mm256_or_si256(_mm256_sub_epi16(l, _mm256_mullo_epi16(lt, dix)),
                                      _mm256_slli_epi16(lt, 8));
    const __m256i B = _mm256_or_si256(_mm256_sub_epi16(h, _mm256_mullo_epi16(ht, dix)),
                                      _mm256_slli_epi16(ht, 8));
    const __m256i bas = _mm256_unpacklo_epi16(A, B);   // words 0, 1 | 4, 5
    const __m256i haut = _mm256_unpackhi_epi16(A, B);  // words 2, 3 | 6, 7
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(c), _mm256_permute2x128_si256(bas, haut, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(c + 32),
                        _mm256_permute2x128_si256(bas, haut, 0x31));
}
#endif

}  // namespace groupes
