// Fast scans over UTF-16 text, eight code units at a time where the processor allows,
// and over one-byte (Latin-1) text, sixteen at a time.
#pragma once

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Whether every code unit of [p, p + n) is below U+0100 (Latin-1).
inline bool ToutLatin(const char16_t* p, std::size_t n)
{
    char16_t ou = 0;
    for (std::size_t i = 0; i < n; ++i)
        ou |= p[i];
    return ou < 0x100;
}

// Number of ASCII digits at the start of [p, p + n).
inline std::size_t LongueurChiffres(const char16_t* p, std::size_t n)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_set1_epi16('0');
    const __m128i neuf = _mm_set1_epi16(9);
    // v - '0' <= 9 (unsigned) exactly when the saturated v - '0' - 9 is zero.
    auto excedent = [&](std::size_t k) {
        return _mm_subs_epu16(_mm_sub_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k)), zero), neuf);
    };
    // Thirty-two at a time while all are digits.
    for (; i + 32 <= n; i += 32) {
        const __m128i e = _mm_or_si128(_mm_or_si128(excedent(i), excedent(i + 8)),
                                       _mm_or_si128(excedent(i + 16), excedent(i + 24)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(e, _mm_setzero_si128())) != 0xFFFF)
            break;
    }
    for (; i + 8 <= n; i += 8) {
        const int chiffres = _mm_movemask_epi8(_mm_cmpeq_epi16(excedent(i), _mm_setzero_si128()));
        if (chiffres != 0xFFFF)
            return i + static_cast<std::size_t>(__builtin_ctz(~chiffres & 0xFFFF)) / 2;
    }
#endif
    while (i < n && static_cast<char16_t>(p[i] - u'0') <= 9)
        ++i;
    return i;
}

inline std::size_t LongueurChiffres(const unsigned char* p, std::size_t n)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i neuf = _mm_set1_epi8(9);
    auto excedent = [&](std::size_t k) {
        return _mm_subs_epu8(_mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k)), zero), neuf);
    };
    for (; i + 64 <= n; i += 64) {
        const __m128i e = _mm_or_si128(_mm_or_si128(excedent(i), excedent(i + 16)),
                                       _mm_or_si128(excedent(i + 32), excedent(i + 48)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(e, _mm_setzero_si128())) != 0xFFFF)
            break;
    }
    for (; i + 16 <= n; i += 16) {
        const int chiffres = _mm_movemask_epi8(_mm_cmpeq_epi8(excedent(i), _mm_setzero_si128()));
        if (chiffres != 0xFFFF)
            return i + static_cast<std::size_t>(__builtin_ctz(~chiffres & 0xFFFF));
    }
#endif
    while (i < n && static_cast<unsigned char>(p[i] - '0') <= 9)
        ++i;
    return i;
}

// First '\r' or '\n' of [p, e), or e.
inline const char16_t* ChercherSaut(const char16_t* p, const char16_t* e)
{
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi16('\r');
    const __m128i lf = _mm_set1_epi16('\n');
    for (; e - p >= 8; p += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int m = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(v, cr), _mm_cmpeq_epi16(v, lf)));
        if (m)
            return p + __builtin_ctz(m) / 2;
    }
#endif
    while (p < e && *p != u'\r' && *p != u'\n')
        ++p;
    return p;
}

inline const unsigned char* ChercherSaut(const unsigned char* p, const unsigned char* e)
{
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; e - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int m = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
        if (m)
            return p + __builtin_ctz(m);
    }
#endif
    while (p < e && *p != '\r' && *p != '\n')
        ++p;
    return p;
}
