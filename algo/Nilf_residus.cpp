// Residues of decimal numbers modulo primes of 61 bits (Nilf_residus.h):
// the primes' constants, and the pass over the digits.
#include "Nilf_residus.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Nilf_arret.h"
#include "Nilf_parallele.h"

namespace residus {

namespace {

using u128 = unsigned __int128;

std::uint64_t ModLent(u128 a, std::uint64_t p)
{
    return static_cast<std::uint64_t>(a % p);
}

// Whether the 8 bytes of v (in memory order) are all ASCII digits.
inline bool HuitChiffres(std::uint64_t v) noexcept
{
    return (((v & 0xF0F0F0F0F0F0F0F0ull) | (((v + 0x0606060606060606ull) & 0xF0F0F0F0F0F0F0F0ull) >> 4))
            == 0x3333333333333333ull);
}

// The value of 8 ASCII digits, the first in memory the most significant (a
// little-endian load): pairs, then groups of four, then the whole.
inline std::uint64_t ValeurHuit(std::uint64_t v) noexcept
{
    v -= 0x3030303030303030ull;
    v = v * 10 + (v >> 8);
    v = (((v & 0x000000FF000000FFull) * (100 + (1000000ull << 32)))
         + (((v >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32))))
        >> 32;
    return v;
}

// 8 code units at s as the bytes of a word (in memory order); a unit above
// 0xFF becomes a byte that is no digit.
inline std::uint64_t Charger(const char* s) noexcept
{
    std::uint64_t v;
    std::memcpy(&v, s, 8);
    return v;
}
inline std::uint64_t Charger(const char16_t* s) noexcept
{
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) {
        const std::uint64_t c = s[i] > 0xFF ? 0xFF : s[i];
        v |= c << (8 * i);
    }
    return v;
}

// The value of the 16 code units at s when all are decimal digits, the
// first the most significant; false otherwise.
inline bool Seize(const char16_t* s, std::uint64_t& v) noexcept
{
    const std::uint64_t a = Charger(s);
    const std::uint64_t b = Charger(s + 8);
    v = ValeurHuit(a) * 100000000ull + ValeurHuit(b);
    return HuitChiffres(a) && HuitChiffres(b);
}
#if defined(__SSE2__)
// On 16 bytes at once: the digits' values by pairs, fours, eights (pmaddwd
// with 10, 100, 10000 and 1), each digit checked at most 9 once '0' is taken away.
inline bool Seize(const char* s, std::uint64_t& v) noexcept
{
    const __m128i x = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)), _mm_set1_epi8('0'));
    const __m128i neuf = _mm_set1_epi8(9);
    const bool chiffres = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(x, neuf), neuf)) == 0xFFFF;
    const __m128i zero = _mm_setzero_si128();
    const __m128i dix = _mm_set1_epi32(0x0001000A);  // (10, 1) in each pair of 16-bit lanes
    const __m128i deux = _mm_packs_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(x, zero), dix),
                                         _mm_madd_epi16(_mm_unpackhi_epi8(x, zero), dix));
    const __m128i quatre = _mm_madd_epi16(deux, _mm_set1_epi32(0x00010064));  // (100, 1)
    const __m128i huit = _mm_madd_epi16(_mm_packs_epi32(quatre, quatre), _mm_set1_epi32(0x00012710));  // (10000, 1)
    const std::uint64_t a = static_cast<std::uint32_t>(_mm_cvtsi128_si32(huit));
    const std::uint64_t b = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(huit, 4)));
    v = a * 100000000ull + b;
    return chiffres;
}
#else
inline bool Seize(const char* s, std::uint64_t& v) noexcept
{
    const std::uint64_t a = Charger(s);
    const std::uint64_t b = Charger(s + 8);
    v = ValeurHuit(a) * 100000000ull + ValeurHuit(b);
    return HuitChiffres(a) && HuitChiffres(b);
}
#endif

template <class C>
inline bool Chiffre(C c) noexcept
{
    return c >= C('0') && c <= C('9');
}

}  // namespace

TPremier::TPremier(std::uint64_t p) : P(p)
{
    if (p == 0)
        return;
    // Newton's iteration for 1/p mod 2^64: each step doubles the correct bits.
    std::uint64_t x = p;  // correct to 3 bits (p odd)
    for (int i = 0; i < 5; ++i)
        x *= 2 - p * x;
    Inverse = 0 - x;
    const std::uint64_t r = ModLent(u128{1} << 64, p);
    R2 = ModLent(static_cast<u128>(r) * r, p);
    std::uint64_t t = r;
    for (int i = 0; i <= 16; ++i) {
        Puissances[i] = t;
        t = ModLent(static_cast<u128>(t) * 10, p);
    }
}

std::uint64_t TPremier::Puissance10(std::uint64_t e) const noexcept
{
    // In Montgomery's form: x R mod p stands for x.
    std::uint64_t resultat = Puissances[0];  // 1
    std::uint64_t base = Puissances[1];      // 10
    while (e != 0) {
        if (e & 1)
            resultat = Reduire(Mont(resultat, base));
        base = Reduire(Mont(base, base));
        e >>= 1;
    }
    return Reduire(Mont(resultat, 1));
}

namespace {

// Lire for K primes known at compile time: the residues and the primes'
// constants in registers, not reloaded after each store.
template <std::size_t K, class C>
std::size_t LireK(const C* s, std::size_t n, const TPremier* premiers, TResidus& residus) noexcept
{
    // c[j][t] = R 10^(16 t) mod p_j, t = 1 ... 8.
    std::uint64_t r[K], p[K], inv[K], c[K][9];
    for (std::size_t j = 0; j < K; ++j) {
        const TPremier& q = premiers[j];
        r[j] = residus.R[j];
        p[j] = q.P;
        inv[j] = q.Inverse;
        c[j][1] = q.Puissances[16];
        for (int t = 2; t <= 8; ++t)
            c[j][t] = q.Reduire(q.Mont(c[j][t - 1], c[j][1]));
    }
    auto mont = [&](std::size_t j, std::uint64_t a, std::uint64_t b) {
        const unsigned __int128 t = static_cast<unsigned __int128>(a) * b;
        const std::uint64_t m = static_cast<std::uint64_t>(t) * inv[j];
        return static_cast<std::uint64_t>((t + static_cast<unsigned __int128>(m) * p[j]) >> 64);
    };
    std::size_t i = 0;
    // 128 digits at a time, in eight values u_0 ... u_7 of 16 digits, the
    // first the most significant: S = r R 10^128 + sum_t<7 u_t R 10^(16 (7 - t))
    // summed on 128 bits, one reduction (S + m p) / R for all, then + u_7;
    // 10 multiplications a prime instead of 24 by Montgomery's products one
    // by one. With r < 5p, u_t < 10^16 < 2^54 and p < 2^61: S < p (5p + 7 2^54
    // ... ) < p 2^63.4 < R p (no overflow: S + m p < 2^126), so the reduction
    // is below S / R + p < 1.8p, and r stays below 5p.
    while (n - i >= 128) {
        std::uint64_t u[8];
        bool chiffres = true;
        for (int t = 0; t < 8; ++t)
            chiffres = Seize(s + i + 16 * t, u[t]) && chiffres;
        if (!chiffres)
            break;
        for (std::size_t j = 0; j < K; ++j) {
            unsigned __int128 somme = static_cast<unsigned __int128>(r[j]) * c[j][8];
            for (int t = 0; t < 7; ++t)
                somme += static_cast<unsigned __int128>(u[t]) * c[j][7 - t];
            const std::uint64_t m = static_cast<std::uint64_t>(somme) * inv[j];
            r[j] = static_cast<std::uint64_t>((somme + static_cast<unsigned __int128>(m) * p[j]) >> 64) + u[7];
        }
        i += 128;
    }
    // 32 digits at a time: r = r 10^32 + u 10^16 + v, the two products
    // independent, so that each prime's chain waits on one product per 32
    // digits. r < 5p throughout: Mont(a, b) < 2p for a < 5p, b < p (5p < R),
    // and u, v < 10^16 < p.
    while (n - i >= 32) {
        std::uint64_t u, v;
        if (!(Seize(s + i, u) && Seize(s + i + 16, v)))
            break;
        for (std::size_t j = 0; j < K; ++j)
            r[j] = mont(j, r[j], c[j][2]) + mont(j, u, c[j][1]) + v;
        i += 32;
    }
    while (n - i >= 16) {
        std::uint64_t v;
        if (!Seize(s + i, v))
            break;
        for (std::size_t j = 0; j < K; ++j)
            r[j] = mont(j, r[j], c[j][1]) + v;
        i += 16;
    }
    for (std::size_t j = 0; j < K; ++j)
        residus.R[j] = r[j];
    return i;
}

template <std::size_t K, class C>
std::size_t LireParK(const C* s, std::size_t n, const TPremier* premiers, std::size_t k,
                     TResidus& r) noexcept
{
    if constexpr (K <= PremiersMax) {
        if (k == K)
            return LireK<K>(s, n, premiers, r);
        return LireParK<K + 1>(s, n, premiers, k, r);
    }
    return 0;
}

}  // namespace

template <class C>
std::size_t Lire(const C* s, std::size_t n, const TPremier* premiers, std::size_t k,
                 TResidus& r) noexcept
{
    std::size_t i = LireParK<1>(s, n, premiers, k, r);
    // The last digits, fewer than 16 before a non-digit or the end.
    std::size_t t = 0;
    std::uint64_t v = 0;
    while (i + t < n && t < 16 && Chiffre(s[i + t])) {
        v = v * 10 + static_cast<std::uint64_t>(s[i + t] - C('0'));
        ++t;
    }
    if (t != 0) {
        for (std::size_t j = 0; j < k; ++j)
            r.R[j] = premiers[j].Mont(r.R[j], premiers[j].Puissances[t]) + v;
        i += t;
        // 16 digits read by this loop (a run that the words' test refused):
        // go on.
        if (t == 16)
            return i + Lire(s + i, n - i, premiers, k, r);
    }
    return i;
}

template std::size_t Lire(const char*, std::size_t, const TPremier*, std::size_t, TResidus&) noexcept;
template std::size_t Lire(const char16_t*, std::size_t, const TPremier*, std::size_t,
                          TResidus&) noexcept;

template <class C>
std::size_t LireLong(const C* s, std::size_t n, const TPremier* premiers, std::size_t k,
                     TResidus& r)
{
    // Digits a range of a round takes: some milliseconds of work.
    constexpr std::size_t ParPartie = 4 * arret::Bloc;
    constexpr std::size_t Minimum = parallele::Minimum * 9;
    // Alone first, up to Minimum digits: most numbers end there, and the
    // ranges of a round past a number's end are read for nothing.
    static_assert(Minimum / parallele::PartiesMax >= 16);
    const std::size_t premier = std::min(n, Minimum);
    std::size_t lus = Lire(s, premier, premiers, k, r);
    if (lus < premier)
        return lus;
    while (lus < n) {
        const std::size_t reste = n - lus;
        const int parts = reste < Minimum ? 1 : parallele::Parties(reste / 9);
        if (parts <= 1) {
            // One block at a time, a stop checked between two.
            const std::size_t bloc = std::min(reste, arret::Bloc);
            const std::size_t c = Lire(s + lus, bloc, premiers, k, r);
            lus += c;
            if (c < bloc)
                return lus;
            arret::VerifierSi(n);
            continue;
        }
        // A round reads at most as many digits as were read before it: what
        // it reads past the number's end is less than the number itself.
        const std::size_t partie =
            std::min(ParPartie, std::min(reste, lus) / static_cast<std::size_t>(parts));
        TResidus residus[parallele::PartiesMax];
        std::size_t longueurs[parallele::PartiesMax];
        parallele::EnParties(parts, [&](int p) {
            const std::size_t debut = lus + partie * static_cast<std::size_t>(p);
            residus[p] = TResidus();
            longueurs[p] = Lire(s + debut, partie, premiers, k, residus[p]);
        });
        // r = r 10^c + r_p for each range in turn, up to the first that met a non-digit.
        for (int p = 0; p < parts; ++p) {
            const std::size_t c = longueurs[p];
            for (std::size_t j = 0; j < k; ++j) {
                const TPremier& q = premiers[j];
                const std::uint64_t facteur = q.Reduire(q.Mont(q.Puissance10(c), q.R2));  // 10^c R
                r.R[j] = q.Mont(q.Reduire(r.R[j]), facteur) + q.Reduire(residus[p].R[j]);
            }
            lus += c;
            if (c < partie)
                return lus;
        }
    }
    return lus;
}

template std::size_t LireLong(const char*, std::size_t, const TPremier*, std::size_t, TResidus&);
template std::size_t LireLong(const char16_t*, std::size_t, const TPremier*, std::size_t, TResidus&);

}  // namespace residus
