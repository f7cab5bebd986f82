// Number-theoretic transforms modulo three primes p < 2^30 with p - 1
// divisible by 2^24, in Montgomery arithmetic (R = 2^32).
//
// The forward transform is a Cooley-Tukey transform on a natural-order input
// that leaves its output in bit-reversed order; the inverse undoes it
// butterfly by butterfly (Gentleman-Sande), so no reordering pass is needed
// and the pointwise product in between does not care about the order. Block
// s of a level (blocks counted from 0 at that level) uses the twiddle
// W[s] = w^bitrev(s), w a root of unity of the transform's order: one table
// serves every length, and W[x + y] = W[x] W[y] when x and y have no bit in
// common, which builds the table and extends it past its stored part.
//
// Values stay in [0, 4p) in the forward transform and in [0, 2p) in the
// inverse (4p < 2^32). The recursion
// takes two levels per pass over the data until a block fits in the cache,
// then finishes the block there.
#include "Nilf_ntt.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "Nilf_arret.h"
#include "Nilf_coeurs.h"
#include "Nilf_comptes.h"
#include "Nilf_parallele.h"

#if defined(__x86_64__) || defined(__i386__)
#define NILF_AVX2 1
#include <immintrin.h>
#endif

namespace ntt {
namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;
using limbes::Base;
using limbes::Limbe;

// ---------------------------------------------------------------------------
// Primes and Montgomery arithmetic

constexpr u32 InverseModulo2p32(u32 p)
{
    u32 x = p;  // right to 3 bits for odd p; each step doubles them
    for (int i = 0; i < 5; ++i)
        x *= 2 - p * x;
    return x;
}

u32 PuissanceMod(u64 b, u64 e, u32 p)
{
    u64 r = 1;
    b %= p;
    while (e) {
        if (e & 1)
            r = r * b % p;
        b = b * b % p;
        e >>= 1;
    }
    return static_cast<u32>(r);
}

struct Premier {
    u32 p;
    u32 generateur;  // of the multiplicative group
    u32 pinv;        // p^-1 mod 2^32
    u32 r1;          // R mod p: 1 in Montgomery form
    u32 r2;          // R^2 mod p
};

constexpr Premier FairePremier(u32 p, u32 g)
{
    const u64 r1 = (u64{1} << 32) % p;
    return Premier{p, g, InverseModulo2p32(p), static_cast<u32>(r1),
                   static_cast<u32>(r1 * r1 % p)};
}

constexpr u32 P1 = 754974721;  // 45 * 2^24 + 1
constexpr u32 P2 = 469762049;  // 7 * 2^26 + 1
constexpr u32 P3 = 167772161;  // 5 * 2^25 + 1
constexpr Premier Premiers[3] = {FairePremier(P1, 11), FairePremier(P2, 3), FairePremier(P3, 3)};

// a b R^-1 mod p in (0, 2p), for a < 2^32 and a b < p 2^32 (b < p, or both
// below 2p); bt = b p^-1 mod 2^32.
inline u32 Mont(u32 a, u32 b, u32 bt, u32 p)
{
    const u64 ab = static_cast<u64>(a) * b;
    const u32 m = a * bt;
    const u64 mp = static_cast<u64>(m) * p;
    return static_cast<u32>(ab >> 32) - static_cast<u32>(mp >> 32) + p;
}

inline u32 Reduire(u32 x, u32 m)
{
    return x >= m ? x - m : x;
}

int Log2Entier(std::size_t n)
{
    int k = 0;
    while ((std::size_t{1} << k) < n)
        ++k;
    return k;
}

// ---------------------------------------------------------------------------
// Twiddle tables

// Entries kept for good: 2^17 per prime and direction (6 MB in all, filled
// only as far as the longest transform so far). Past them, an entry is the
// product of a stored one and one of the "high" table.
constexpr int BitsTable = 17;
constexpr std::size_t TailleTable = std::size_t{1} << BitsTable;
constexpr std::size_t MasqueTable = TailleTable - 1;
constexpr std::size_t TailleHaute = (LongueurMax / 2) >> BitsTable;
constexpr std::size_t Marge = 8;  // vector loads may read a little past an entry

struct Racines {
    const u32* w;   // W[i] in Montgomery form, i < TailleTable
    const u32* wt;  // W[i] p^-1 mod 2^32
    const u32* h;   // W[m 2^BitsTable], m < TailleHaute
    const u32* ht;
    u32 p;
    u32 pinv;
};

class Table {
public:
    Table(const Premier& pr, bool inverse)
        : FPremier(pr), FW(new u32[TailleTable + Marge]), FWt(new u32[TailleTable + Marge])
    {
        // The root of order 2^(k+2) for each k: W[2^k].
        for (int k = 0; k + 2 <= 24; ++k) {
            u32 r = PuissanceMod(pr.generateur, (pr.p - 1) >> (k + 2), pr.p);
            if (inverse)
                r = PuissanceMod(r, pr.p - 2, pr.p);
            FRacine[k] = VersMontgomery(r);
        }
        FW[0] = pr.r1;
        FWt[0] = pr.r1 * pr.pinv;
        for (std::size_t i = TailleTable; i < TailleTable + Marge; ++i)
            FW[i] = FWt[i] = 0;
        FRempli.store(1, std::memory_order_release);
        FH[0] = pr.r1;
        for (std::size_t t = 1; t < TailleHaute; t *= 2) {
            const u32 r = FRacine[BitsTable + Log2Entier(t)];
            for (std::size_t j = 0; j < t; ++j)
                FH[t + j] = Produit(FH[j], r);
        }
        for (std::size_t m = 0; m < TailleHaute; ++m)
            FHt[m] = FH[m] * pr.pinv;
    }

    // Makes entries [0, min(n, TailleTable)) ready.
    Racines Pour(std::size_t n)
    {
        if (n > TailleTable)
            n = TailleTable;
        if (FRempli.load(std::memory_order_acquire) < n) {
            std::lock_guard<std::mutex> verrou(FVerrou);
            std::size_t t = FRempli.load(std::memory_order_relaxed);
            for (; t < n; t *= 2) {
                const u32 r = FRacine[Log2Entier(t)];
                for (std::size_t j = 0; j < t; ++j) {
                    FW[t + j] = Produit(FW[j], r);
                    FWt[t + j] = FW[t + j] * FPremier.pinv;
                }
            }
            FRempli.store(t, std::memory_order_release);
        }
        return Racines{FW.get(), FWt.get(), FH, FHt, FPremier.p, FPremier.pinv};
    }

private:
    u32 VersMontgomery(u32 x) const
    {
        return Reduire(Mont(x, FPremier.r2, FPremier.r2 * FPremier.pinv, FPremier.p), FPremier.p);
    }
    u32 Produit(u32 a, u32 b) const
    {
        return Reduire(Mont(a, b, b * FPremier.pinv, FPremier.p), FPremier.p);
    }

    const Premier FPremier;
    u32 FRacine[23];
    std::unique_ptr<u32[]> FW, FWt;
    u32 FH[TailleHaute], FHt[TailleHaute];
    std::atomic<std::size_t> FRempli{0};
    std::mutex FVerrou;
};

Table& TableDe(int premier, bool inverse)
{
    static Table tables[6] = {
        Table(Premiers[0], false), Table(Premiers[0], true), Table(Premiers[1], false),
        Table(Premiers[1], true),  Table(Premiers[2], false), Table(Premiers[2], true),
    };
    return tables[2 * premier + (inverse ? 1 : 0)];
}

inline void Racine(const Racines& r, std::size_t i, u32& w, u32& wt)
{
    if (i < TailleTable) {
        w = r.w[i];
        wt = r.wt[i];
    } else {
        const std::size_t m = i >> BitsTable;
        w = Reduire(Mont(r.w[i & MasqueTable], r.h[m], r.ht[m], r.p), r.p);
        wt = w * r.pinv;
    }
}

// ---------------------------------------------------------------------------
// Portable transforms

// A stop is seen inside a long transform, at the levels of its recursion
// whose blocks hold a few million values (some milliseconds of work each).
inline void VerifierSiLong(std::size_t S)
{
    arret::VerifierSi(2 * S);
}

constexpr std::size_t BlocScalaire = 1 << 12;

// Forward butterflies take and give values in [0, 4p) (Harvey): one
// reduction each.
inline void Papillon(u32& x, u32& y, u32 w, u32 wt, u32 p)
{
    const u32 p2 = 2 * p;
    const u32 x0 = Reduire(x, p2);
    const u32 v = Mont(y, w, wt, p);
    y = x0 - v + p2;
    x = x0 + v;
}

inline void PapillonInverse(u32& x, u32& y, u32 w, u32 wt, u32 p)
{
    const u32 p2 = 2 * p;
    const u32 s = Reduire(x + y, p2);
    y = Mont(x - y + p2, w, wt, p);
    x = s;
}

// Every level of block s (of the level where blocks have S elements).
void AvantScalaire(u32* a, std::size_t S, std::size_t s, const Racines& r)
{
    u32 w, wt;
    if (S > BlocScalaire) {
        const std::size_t h = S / 2;
        Racine(r, s, w, wt);
        arret::ParBlocs(h, [&](std::size_t debut, std::size_t fin) {
            for (std::size_t i = debut; i < fin; ++i)
                Papillon(a[i], a[i + h], w, wt, r.p);
        });
        VerifierSiLong(S);
        AvantScalaire(a, h, 2 * s, r);
        AvantScalaire(a + h, h, 2 * s + 1, r);
        return;
    }
    for (std::size_t h = S / 2, base = s; h >= 1; h /= 2, base *= 2) {
        for (std::size_t j = 0; j < S / (2 * h); ++j) {
            Racine(r, base + j, w, wt);
            u32* b = a + 2 * h * j;
            for (std::size_t i = 0; i < h; ++i)
                Papillon(b[i], b[i + h], w, wt, r.p);
        }
    }
}

void ArriereScalaire(u32* a, std::size_t S, std::size_t s, const Racines& r)
{
    u32 w, wt;
    if (S > BlocScalaire) {
        const std::size_t h = S / 2;
        ArriereScalaire(a, h, 2 * s, r);
        VerifierSiLong(S);
        ArriereScalaire(a + h, h, 2 * s + 1, r);
        Racine(r, s, w, wt);
        arret::ParBlocs(h, [&](std::size_t debut, std::size_t fin) {
            for (std::size_t i = debut; i < fin; ++i)
                PapillonInverse(a[i], a[i + h], w, wt, r.p);
        });
        return;
    }
    for (std::size_t h = 1; h < S; h *= 2) {
        const std::size_t nb = S / (2 * h);
        for (std::size_t j = 0; j < nb; ++j) {
            Racine(r, s * nb + j, w, wt);
            u32* b = a + 2 * h * j;
            for (std::size_t i = 0; i < h; ++i)
                PapillonInverse(b[i], b[i + h], w, wt, r.p);
        }
    }
}

// f[i] = x[i] c R^-1 for i < n, zero up to T.
void ChargerScalaire(u32* f, std::size_t T, const Limbe* x, std::size_t n, u32 c, const Premier& pr)
{
    const u32 ct = c * pr.pinv;
    for (std::size_t i = 0; i < n; ++i)
        f[i] = Mont(x[i], c, ct, pr.p);
    std::memset(f + n, 0, (T - n) * sizeof(u32));
}

void ProduitPointScalaire(u32* f, const u32* g, std::size_t T, const Premier& pr)
{
    for (std::size_t i = 0; i < T; ++i) {
        const u32 a = Reduire(f[i], 2 * pr.p), b = Reduire(g[i], 2 * pr.p);
        f[i] = Mont(a, b, b * pr.pinv, pr.p);
    }
}

// acc[i] = (acc[i] +) f[i] g[i] R^-1, in [0, 2p); the sum begins at this
// pair when `premier`.
void ProduitAjouterScalaire(u32* acc, const u32* f, const u32* g, std::size_t T, bool premier,
                            const Premier& pr)
{
    const u32 p2 = 2 * pr.p;
    for (std::size_t i = 0; i < T; ++i) {
        const u32 a = Reduire(f[i], p2), b = Reduire(g[i], p2);
        const u32 m = Mont(a, b, b * pr.pinv, pr.p);
        acc[i] = premier ? m : Reduire(acc[i] + m, p2);
    }
}

void CarrePointScalaire(u32* f, std::size_t T, u32 k, const Premier& pr)
{
    const u32 kt = k * pr.pinv;
    for (std::size_t i = 0; i < T; ++i) {
        const u32 a = Reduire(f[i], 2 * pr.p);
        f[i] = Mont(Mont(a, a, a * pr.pinv, pr.p), k, kt, pr.p);
    }
}

// ---------------------------------------------------------------------------
// AVX2 transforms (eight lanes), chosen at run time

#ifdef NILF_AVX2
#define CIBLE_AVX2 __attribute__((target("avx2")))

constexpr std::size_t BlocAvx2 = 1 << 12;

struct Constantes {
    __m256i p, p2, pinv;
};

// As Mont, lane by lane; bo holds b's odd lanes in the even positions.
CIBLE_AVX2 inline __m256i MontV(__m256i a, __m256i b, __m256i bo, __m256i bt, __m256i p)
{
    const __m256i m = _mm256_mullo_epi32(a, bt);
    const __m256i abP = _mm256_mul_epu32(a, b);
    const __m256i abI = _mm256_mul_epu32(_mm256_srli_epi64(a, 32), bo);
    const __m256i mpP = _mm256_mul_epu32(m, p);
    const __m256i mpI = _mm256_mul_epu32(_mm256_srli_epi64(m, 32), p);
    const __m256i hab = _mm256_blend_epi32(_mm256_srli_epi64(abP, 32), abI, 0xAA);
    const __m256i hmp = _mm256_blend_epi32(_mm256_srli_epi64(mpP, 32), mpI, 0xAA);
    return _mm256_add_epi32(_mm256_sub_epi32(hab, hmp), p);
}

CIBLE_AVX2 inline __m256i ReduireV(__m256i x, __m256i m)
{
    return _mm256_min_epu32(x, _mm256_sub_epi32(x, m));
}

struct Tw {
    __m256i w, wo, wt;
};

CIBLE_AVX2 inline void PapillonV(__m256i& x, __m256i& y, const Tw& t, const Constantes& k)
{
    const __m256i x0 = ReduireV(x, k.p2);
    const __m256i v = MontV(y, t.w, t.wo, t.wt, k.p);
    y = _mm256_sub_epi32(_mm256_add_epi32(x0, k.p2), v);
    x = _mm256_add_epi32(x0, v);
}

CIBLE_AVX2 inline void PapillonInverseV(__m256i& x, __m256i& y, const Tw& t, const Constantes& k)
{
    const __m256i s = ReduireV(_mm256_add_epi32(x, y), k.p2);
    y = MontV(_mm256_sub_epi32(_mm256_add_epi32(x, k.p2), y), t.w, t.wo, t.wt, k.p);
    x = s;
}

CIBLE_AVX2 inline Tw Diffuser(const Racines& r, std::size_t i)
{
    u32 w, wt;
    Racine(r, i, w, wt);
    const __m256i v = _mm256_set1_epi32(static_cast<int>(w));
    return Tw{v, v, _mm256_set1_epi32(static_cast<int>(wt))};
}

// W[i..i+8) in lanes 0..7 (only the first two or four may be used).
CIBLE_AVX2 inline void Charger8(const Racines& r, std::size_t i, const Constantes& k, __m256i& w,
                                __m256i& wt)
{
    if (i < TailleTable) {
        w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r.w + i));
        wt = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r.wt + i));
    } else {
        const std::size_t m = i >> BitsTable;
        const __m256i bas = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r.w + (i & MasqueTable)));
        const __m256i h = _mm256_set1_epi32(static_cast<int>(r.h[m]));
        const __m256i ht = _mm256_set1_epi32(static_cast<int>(r.ht[m]));
        w = ReduireV(MontV(bas, h, h, ht, k.p), k.p);
        wt = _mm256_mullo_epi32(w, k.pinv);
    }
}

CIBLE_AVX2 inline Tw Arranger(__m256i w, __m256i wt, __m256i ordre, bool impairs)
{
    const __m256i a = _mm256_permutevar8x32_epi32(w, ordre);
    return Tw{a, impairs ? _mm256_srli_epi64(a, 32) : a, _mm256_permutevar8x32_epi32(wt, ordre)};
}

// The three last levels (halves 4, 2, 1) of two groups of eight elements,
// groups G and G + 1 of the level of half 4. The result is left in an order
// of its own inside the sixteen elements, which the inverse reads back.
CIBLE_AVX2 void FinAvant(u32* a, std::size_t G, const Racines& r, const Constantes& k)
{
    const __m256i ordre4 = _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1);
    const __m256i ordre2 = _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3);
    const __m256i ordre1 = _mm256_setr_epi32(0, 2, 1, 3, 4, 6, 5, 7);
    __m256i w, wt;
    const __m256i v0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a));
    const __m256i v1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + 8));
    __m256i x = _mm256_permute2x128_si256(v0, v1, 0x20);
    __m256i y = _mm256_permute2x128_si256(v0, v1, 0x31);
    Charger8(r, G, k, w, wt);
    PapillonV(x, y, Arranger(w, wt, ordre4, false), k);
    __m256i p = _mm256_unpacklo_epi64(x, y);
    __m256i q = _mm256_unpackhi_epi64(x, y);
    Charger8(r, 2 * G, k, w, wt);
    PapillonV(p, q, Arranger(w, wt, ordre2, false), k);
    __m256i e = _mm256_castps_si256(
        _mm256_shuffle_ps(_mm256_castsi256_ps(p), _mm256_castsi256_ps(q), 0x88));
    __m256i o = _mm256_castps_si256(
        _mm256_shuffle_ps(_mm256_castsi256_ps(p), _mm256_castsi256_ps(q), 0xDD));
    Charger8(r, 4 * G, k, w, wt);
    PapillonV(e, o, Arranger(w, wt, ordre1, true), k);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(a), e);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(a + 8), o);
}

CIBLE_AVX2 void FinArriere(u32* a, std::size_t G, const Racines& r, const Constantes& k)
{
    const __m256i ordre4 = _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1);
    const __m256i ordre2 = _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3);
    const __m256i ordre1 = _mm256_setr_epi32(0, 2, 1, 3, 4, 6, 5, 7);
    __m256i w, wt;
    __m256i e = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a));
    __m256i o = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + 8));
    Charger8(r, 4 * G, k, w, wt);
    PapillonInverseV(e, o, Arranger(w, wt, ordre1, true), k);
    __m256i p = _mm256_unpacklo_epi32(e, o);
    __m256i q = _mm256_unpackhi_epi32(e, o);
    Charger8(r, 2 * G, k, w, wt);
    PapillonInverseV(p, q, Arranger(w, wt, ordre2, false), k);
    __m256i x = _mm256_unpacklo_epi64(p, q);
    __m256i y = _mm256_unpackhi_epi64(p, q);
    Charger8(r, G, k, w, wt);
    PapillonInverseV(x, y, Arranger(w, wt, ordre4, false), k);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(a), _mm256_permute2x128_si256(x, y, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(a + 8), _mm256_permute2x128_si256(x, y, 0x31));
}

// Two levels of block J (4q elements): halves 2q (twiddle W[J]) then q
// (W[2J], W[2J + 1]); the inverse undoes them in the other order.
template <bool Inverse>
CIBLE_AVX2 void Radix4(u32* a, std::size_t q, std::size_t J, const Racines& r, const Constantes& k)
{
    const Tw t1 = Diffuser(r, J), t2 = Diffuser(r, 2 * J), t3 = Diffuser(r, 2 * J + 1);
    // A long pass goes block by block, with a check between two.
    for (std::size_t bloc = 0; bloc < q; bloc += arret::Bloc) {
        if (bloc != 0)
            arret::Verifier();
        const std::size_t fin = std::min(q, bloc + arret::Bloc);
        for (std::size_t i = bloc; i < fin; i += 8) {
            __m256i* p0 = reinterpret_cast<__m256i*>(a + i);
            __m256i* p1 = reinterpret_cast<__m256i*>(a + i + q);
            __m256i* p2 = reinterpret_cast<__m256i*>(a + i + 2 * q);
            __m256i* p3 = reinterpret_cast<__m256i*>(a + i + 3 * q);
            __m256i x0 = _mm256_loadu_si256(p0), x1 = _mm256_loadu_si256(p1);
            __m256i x2 = _mm256_loadu_si256(p2), x3 = _mm256_loadu_si256(p3);
            if constexpr (Inverse) {
                PapillonInverseV(x0, x1, t2, k);
                PapillonInverseV(x2, x3, t3, k);
                PapillonInverseV(x0, x2, t1, k);
                PapillonInverseV(x1, x3, t1, k);
            } else {
                PapillonV(x0, x2, t1, k);
                PapillonV(x1, x3, t1, k);
                PapillonV(x0, x1, t2, k);
                PapillonV(x2, x3, t3, k);
            }
            _mm256_storeu_si256(p0, x0);
            _mm256_storeu_si256(p1, x1);
            _mm256_storeu_si256(p2, x2);
            _mm256_storeu_si256(p3, x3);
        }
    }
}

// One level of half 8 on the blocks J0, J0 + 1, ... of sixteen elements.
CIBLE_AVX2 void Niveau8(u32* a, std::size_t nb, std::size_t J0, bool inverse, const Racines& r,
                        const Constantes& k)
{
    for (std::size_t j = 0; j < nb; ++j) {
        __m256i* p0 = reinterpret_cast<__m256i*>(a + 16 * j);
        __m256i* p1 = reinterpret_cast<__m256i*>(a + 16 * j + 8);
        __m256i x = _mm256_loadu_si256(p0), y = _mm256_loadu_si256(p1);
        const Tw t = Diffuser(r, J0 + j);
        if (inverse)
            PapillonInverseV(x, y, t, k);
        else
            PapillonV(x, y, t, k);
        _mm256_storeu_si256(p0, x);
        _mm256_storeu_si256(p1, y);
    }
}

// Every level of a block of S >= 16 elements held in the cache.
CIBLE_AVX2 void AvantBloc(u32* a, std::size_t S, std::size_t s, const Racines& r,
                          const Constantes& k)
{
    std::size_t h = S / 2, base = s, nb = 1;
    for (; h >= 16; h /= 4, base *= 4, nb *= 4)
        for (std::size_t j = 0; j < nb; ++j)
            Radix4<false>(a + 2 * h * j, h / 2, base + j, r, k);
    if (h == 8) {
        Niveau8(a, nb, base, false, r, k);
        base *= 2;
        nb *= 2;
    }
    for (std::size_t g = 0; g < nb; g += 2)
        FinAvant(a + 8 * g, base + g, r, k);
}

CIBLE_AVX2 void ArriereBloc(u32* a, std::size_t S, std::size_t s, const Racines& r,
                            const Constantes& k)
{
    const std::size_t groupes = S / 8;
    for (std::size_t g = 0; g < groupes; g += 2)
        FinArriere(a + 8 * g, s * groupes + g, r, k);
    std::size_t h = 8;
    if ((Log2Entier(S) - 3) % 2 == 1) {
        Niveau8(a, S / 16, s * (S / 16), true, r, k);
        h = 16;
    }
    for (; h < S; h *= 4) {
        const std::size_t nb = S / (4 * h);
        for (std::size_t j = 0; j < nb; ++j)
            Radix4<true>(a + 4 * h * j, h, s * nb + j, r, k);
    }
}

CIBLE_AVX2 void AvantAvx2(u32* a, std::size_t S, std::size_t s, const Racines& r,
                          const Constantes& k)
{
    if (S <= BlocAvx2) {
        AvantBloc(a, S, s, r, k);
        return;
    }
    const std::size_t q = S / 4;
    Radix4<false>(a, q, s, r, k);
    for (std::size_t i = 0; i < 4; ++i) {
        VerifierSiLong(S);
        AvantAvx2(a + i * q, q, 4 * s + i, r, k);
    }
}

CIBLE_AVX2 void ArriereAvx2(u32* a, std::size_t S, std::size_t s, const Racines& r,
                            const Constantes& k)
{
    if (S <= BlocAvx2) {
        ArriereBloc(a, S, s, r, k);
        return;
    }
    const std::size_t q = S / 4;
    for (std::size_t i = 0; i < 4; ++i) {
        VerifierSiLong(S);
        ArriereAvx2(a + i * q, q, 4 * s + i, r, k);
    }
    VerifierSiLong(S);
    Radix4<true>(a, q, s, r, k);
}

CIBLE_AVX2 Constantes ConstantesDe(const Premier& pr)
{
    return Constantes{_mm256_set1_epi32(static_cast<int>(pr.p)),
                      _mm256_set1_epi32(static_cast<int>(2 * pr.p)),
                      _mm256_set1_epi32(static_cast<int>(pr.pinv))};
}

CIBLE_AVX2 void ChargerAvx2(u32* f, std::size_t T, const Limbe* x, std::size_t n, u32 c,
                            const Premier& pr)
{
    const Constantes k = ConstantesDe(pr);
    const __m256i cv = _mm256_set1_epi32(static_cast<int>(c));
    const __m256i ct = _mm256_set1_epi32(static_cast<int>(c * pr.pinv));
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(f + i), MontV(v, cv, cv, ct, k.p));
    }
    for (; i < n; ++i)
        f[i] = Mont(x[i], c, c * pr.pinv, pr.p);
    std::memset(f + n, 0, (T - n) * sizeof(u32));
}

CIBLE_AVX2 void ProduitPointAvx2(u32* f, const u32* g, std::size_t T, const Premier& pr)
{
    const Constantes k = ConstantesDe(pr);
    for (std::size_t i = 0; i < T; i += 8) {
        const __m256i a = ReduireV(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(f + i)), k.p2);
        const __m256i b = ReduireV(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(g + i)), k.p2);
        const __m256i bt = _mm256_mullo_epi32(b, k.pinv);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(f + i),
                            MontV(a, b, _mm256_srli_epi64(b, 32), bt, k.p));
    }
}

CIBLE_AVX2 void ProduitAjouterAvx2(u32* acc, const u32* f, const u32* g, std::size_t T,
                                   bool premier, const Premier& pr)
{
    const Constantes k = ConstantesDe(pr);
    for (std::size_t i = 0; i < T; i += 8) {
        const __m256i a = ReduireV(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(f + i)), k.p2);
        const __m256i b = ReduireV(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(g + i)), k.p2);
        const __m256i bt = _mm256_mullo_epi32(b, k.pinv);
        __m256i m = MontV(a, b, _mm256_srli_epi64(b, 32), bt, k.p);
        if (!premier)
            m = ReduireV(_mm256_add_epi32(m, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(acc + i))),
                         k.p2);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(acc + i), m);
    }
}

CIBLE_AVX2 void CarrePointAvx2(u32* f, std::size_t T, u32 c, const Premier& pr)
{
    const Constantes k = ConstantesDe(pr);
    const __m256i cv = _mm256_set1_epi32(static_cast<int>(c));
    const __m256i ct = _mm256_set1_epi32(static_cast<int>(c * pr.pinv));
    for (std::size_t i = 0; i < T; i += 8) {
        const __m256i a = ReduireV(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(f + i)), k.p2);
        const __m256i at = _mm256_mullo_epi32(a, k.pinv);
        const __m256i c2 = MontV(a, a, _mm256_srli_epi64(a, 32), at, k.p);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(f + i), MontV(c2, cv, cv, ct, k.p));
    }
}

bool Avx2Disponible()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#else
bool Avx2Disponible()
{
    return false;
}
#endif

// -1 until the first product looks at the processor (a constant, so that
// it is set before any other unit's initialisation could multiply).
std::atomic<int> GAvx2{-1};
std::atomic<bool> GParallele{true};

// From this transform length on, the three primes run on threads of their
// own (a thread costs some tens of microseconds to start).
constexpr std::size_t SeuilParallele = std::size_t{1} << 18;

// The longest transform before a product splits into pieces.
std::atomic<std::size_t> GLongueur{LongueurMax};

// Threads besides this one for a product whose transforms have `longueur`
// coefficients: one per prime past SeuilParallele, as far as the cores go.
int Fils(std::size_t longueur)
{
    return longueur < SeuilParallele ? 0 : parallele::FilsEnPlus();
}

// ---------------------------------------------------------------------------
// Work space

struct Tampon {
    explicit Tampon(std::size_t n)
        : FDonnees(static_cast<u32*>(::operator new[](n * sizeof(u32), std::align_val_t{64}))),
          FOctets(n * sizeof(u32))
    {
        comptes::Prendre(Proprietaire::Transformees, FOctets);
    }
    ~Tampon()
    {
        comptes::Rendre(Proprietaire::Transformees, FOctets);
        if (arret::AGarder(FOctets))
            arret::Differes.Garder(FDonnees, [](void* p) { ::operator delete[](p, std::align_val_t{64}); });
        else
            ::operator delete[](FDonnees, std::align_val_t{64});
    }
    Tampon(const Tampon&) = delete;
    Tampon& operator=(const Tampon&) = delete;
    u32* get() const { return FDonnees; }

private:
    u32* FDonnees;
    std::size_t FOctets;
};

// The loads and transforms of one prime at one length.
struct Transformeur {
    const Premier& pr;
    std::size_t T;
    bool avx2;
    Racines avant, arriere;
    u32 echelle;  // R^2 / T: loaded with it, a factor comes out scaled by R / T

    Transformeur(int indice, std::size_t t, bool simd)
        : pr(Premiers[indice]), T(t), avx2(simd), avant(TableDe(indice, false).Pour(t / 2)),
          arriere(TableDe(indice, true).Pour(t / 2))
    {
        const u32 inverseT = PuissanceMod((pr.p + 1) / 2, static_cast<u64>(Log2Entier(T)), pr.p);
        echelle = static_cast<u32>(static_cast<u64>(pr.r2) * inverseT % pr.p);
    }
    // d[0..T) = x[0..n) c R^-1, zero past n.
    void Charger(u32* d, const Limbe* x, std::size_t n, u32 c) const
    {
#ifdef NILF_AVX2
        if (avx2)
            return ChargerAvx2(d, T, x, n, c, pr);
#endif
        ChargerScalaire(d, T, x, n, c, pr);
    }
    void Avant(u32* d) const
    {
#ifdef NILF_AVX2
        if (avx2)
            return AvantAvx2(d, T, 0, avant, ConstantesDe(pr));
#endif
        AvantScalaire(d, T, 0, avant);
    }
    void Arriere(u32* d) const
    {
#ifdef NILF_AVX2
        if (avx2)
            return ArriereAvx2(d, T, 0, arriere, ConstantesDe(pr));
#endif
        ArriereScalaire(d, T, 0, arriere);
    }
    // f[0..T) = f f c R^-2.
    void CarrePoint(u32* f, u32 c) const
    {
#ifdef NILF_AVX2
        if (avx2)
            return CarrePointAvx2(f, T, c, pr);
#endif
        CarrePointScalaire(f, T, c, pr);
    }
    // f[0..T) = f g R^-1.
    void ProduitPoint(u32* f, const u32* g) const
    {
#ifdef NILF_AVX2
        if (avx2)
            return ProduitPointAvx2(f, g, T, pr);
#endif
        ProduitPointScalaire(f, g, T, pr);
    }
    // acc[0..n) = (acc +) f g R^-1; the sum begins here when `premier`.
    void ProduitAjouter(u32* acc, const u32* f, const u32* g, std::size_t n, bool premier) const
    {
#ifdef NILF_AVX2
        if (avx2)
            return ProduitAjouterAvx2(acc, f, g, n, premier, pr);
#endif
        ProduitAjouterScalaire(acc, f, g, n, premier, pr);
    }
    // d[0..n) = d R / T R^-1.
    void Echelonner(u32* d, std::size_t n) const
    {
#ifdef NILF_AVX2
        if (avx2)
            return ChargerAvx2(d, n, d, n, echelle, pr);
#endif
        ChargerScalaire(d, n, d, n, echelle, pr);
    }
};

// The coefficients modulo p of the cyclic convolution of length T (a power
// of two >= 16) of x and y, in [0, 2p), into f; g is work space of T.
void Convoluer(int indice, const Limbe* x, std::size_t nx, const Limbe* y, std::size_t ny,
               std::size_t T, u32* f, u32* g, bool carre, bool avx2)
{
    const Transformeur tr(indice, T, avx2);
    // Scaled by R/T on loading, the result comes out of the inverse
    // transform free of the pointwise product's R^-1 and of the factor T.
    // A stop is seen between two transforms (tens of milliseconds at the longest).
    if (carre) {
        tr.Charger(f, x, nx, tr.pr.r1);
        tr.Avant(f);
        tr.CarrePoint(f, tr.echelle);
    } else {
        tr.Charger(f, x, nx, tr.echelle);
        tr.Avant(f);
        arret::Verifier();
        tr.Charger(g, y, ny, tr.pr.r1);
        tr.Avant(g);
        tr.ProduitPoint(f, g);
    }
    arret::Verifier();
    tr.Arriere(f);
}

// The pieces of a product longer than the longest transform: a cut into
// ka pieces A_i of P limbs, b (the shorter) into kb pieces B_j of P limbs
// (the last ones shorter, but b whole when kb = 1), and
// a b = sum of A_i B_j B^(P(i+j)). Each piece is transformed once; each
// product of two pieces has at most T coefficients, so a cyclic
// convolution of T gives it exactly, and the products of a diagonal
// s = i + j are summed in the transformed domain and transformed back
// once. Two shapes:
// - b whole (kb = 1, nb <= T): P = T + 1 - nb;
// - both cut: P = T/2.
// The B_j are kept; the A_i come one at a time, and A_i completes diagonal
// i and opens diagonal i + kb - 1: work space 2 kb T (kb pieces, kb - 1
// open diagonals and A_i). A square cut in pieces keeps its ka pieces
// instead and sums each diagonal at once: work space (ka + 1) T.
// The shape and T are those of least cost, counting T log T for a
// transform and T for a pointwise product.
struct Morceaux {
    std::size_t T = 0, P = 0, ka = 0, kb = 0;

    // na >= nb.
    Morceaux(std::size_t na, std::size_t nb, std::size_t longueur, bool carre)
    {
        double meilleur = 0;
        const auto retenir = [&](std::size_t t, std::size_t p, bool entier) {
            const std::size_t a = (na + p - 1) / p, b = entier ? 1 : (nb + p - 1) / p;
            const double avant = static_cast<double>(carre && !entier ? a : a + b);
            const double cout = static_cast<double>(t)
                                * ((avant + static_cast<double>(a + b) - 1) * Log2Entier(t)
                                   + static_cast<double>(a * b));
            if (T == 0 || cout < meilleur) {
                meilleur = cout;
                T = t;
                P = p;
                ka = a;
                kb = b;
            }
        };
        for (std::size_t t = 64; t <= longueur; t *= 2) {
            retenir(t, t / 2, false);
            if (nb < t)
                retenir(t, t + 1 - nb, true);
        }
    }
    // The square keeps all its pieces.
    bool Garde(bool carre) const { return carre && kb > 1; }
    // Work space of one prime.
    std::size_t Travail(bool carre) const { return (Garde(carre) ? ka + 1 : 2 * kb) * T; }
};


// As Convoluer for a product of any length, na >= nb: f receives the
// nc = na + nb - 1 coefficients modulo p, in [0, 2p); w is work space of
// m.Travail(carre). A stop is seen between two transforms.
void ConvoluerMorceaux(int indice, const Limbe* a, std::size_t na, const Limbe* b, std::size_t nb,
                       const Morceaux& m, u32* f, u32* w, bool carre, bool avx2)
{
    const Transformeur tr(indice, m.T, avx2);
    const std::size_t T = m.T, P = m.P, ka = m.ka, kb = m.kb, nc = na + nb - 1;
    const u32 p2 = 2 * tr.pr.p;
    // Diagonal s, transformed back in d, goes to f[s P..): added where an
    // earlier diagonal wrote (below `ecrit`), copied past it. Its values
    // past the product of its pieces are multiples of p.
    std::size_t ecrit = 0;
    const auto deposer = [&](u32* d, std::size_t s) {
        arret::Verifier();
        tr.Arriere(d);
        const std::size_t debut = s * P, n = std::min(T, nc - debut);
        const std::size_t commun = std::min(n, ecrit > debut ? ecrit - debut : 0);
        for (std::size_t t = 0; t < commun; ++t)
            f[debut + t] = Reduire(f[debut + t] + d[t], p2);
        std::memcpy(f + debut + commun, d + commun, (n - commun) * sizeof(u32));
        ecrit = std::max(ecrit, debut + n);
    };
    // d = the transform of piece i of x (x B^-(P i) mod B^P, or all of what
    // is left for the last piece), loaded with c.
    const auto piece = [&](u32* d, const Limbe* x, std::size_t n, std::size_t k, std::size_t i,
                           u32 c) {
        arret::Verifier();
        tr.Charger(d, x + i * P, i + 1 == k ? n - i * P : P, c);
        tr.Avant(d);
    };
    if (m.Garde(carre)) {
        // A square: its pieces as plain values (loaded with R); each diagonal
        // summed by bands that stay in the cache, so that memory sees each
        // piece read once and the diagonal written once, then scaled by
        // R^2 / T (the pointwise products took R^-1 off).
        u32* diagonale = w + ka * T;
        for (std::size_t i = 0; i < ka; ++i)
            piece(w + i * T, a, na, ka, i, tr.pr.r1);
        const std::size_t bande = std::min<std::size_t>(T, 1 << 12);
        for (std::size_t s = 0; s + 1 < 2 * ka; ++s) {
            const std::size_t i0 = s + 1 > ka ? s + 1 - ka : 0, i1 = std::min(s, ka - 1);
            for (std::size_t d = 0; d < T; d += bande) {
                if (d % arret::Bloc == 0)
                    arret::Verifier();
                for (std::size_t i = i0; i <= i1; ++i)
                    tr.ProduitAjouter(diagonale + d, w + i * T + d, w + (s - i) * T + d, bande,
                                      i == i0);
                tr.Echelonner(diagonale + d, bande);
            }
            deposer(diagonale, s);
        }
        return;
    }
    // The B_j loaded with R^2 / T, the A_i with R: each pointwise product
    // comes out scaled by 1 / T, which the inverse transform takes off.
    // Open diagonal s lives in slot s mod kb, past the B_j.
    u32* const B = w;
    const auto slot = [&](std::size_t s) { return w + (kb + s % kb) * T; };
    for (std::size_t j = 0; j < kb; ++j)
        piece(B + j * T, b, nb, kb, j, tr.echelle);
    for (std::size_t i = 0; i < ka; ++i) {
        // The slot of diagonal i + kb - 1, opened here: diagonal i - 1 is done.
        u32* const Ai = slot(i + kb - 1);
        piece(Ai, a, na, ka, i, tr.pr.r1);
        for (std::size_t j = 0; j + 1 < kb; ++j) {
            arret::Verifier();
            tr.ProduitAjouter(slot(i + j), Ai, B + j * T, T, i == 0);
        }
        tr.ProduitPoint(Ai, B + (kb - 1) * T);
        deposer(slot(i), i);
    }
    for (std::size_t s = ka; s + 1 < ka + kb; ++s)
        deposer(slot(s), s);
}

// Montgomery form of x mod p, at compile time.
constexpr u32 FormeMontgomery(u64 x, u32 p)
{
    return static_cast<u32>((x % p) * ((u64{1} << 32) % p) % p);
}

// Joins the residues of each coefficient (Garner) and carries the
// coefficients into base 10^9: r[0..nc] from c1, c2, c3 [0..nc).
// r[debut..fin) from c1, c2, c3 [debut..fin) with no carry coming in; returns
// the carry going out of r[fin - 1].
u64 RecomposerTranche(const u32* c1, const u32* c2, const u32* c3, std::size_t debut,
                      std::size_t fin, Limbe* r, const std::atomic<bool>* drapeau)
{
    const Premier& q2 = Premiers[1];
    const Premier& q3 = Premiers[2];
    // Montgomery forms of P1^-1 mod P2, P1 mod P3, (P1 P2)^-1 mod P3 and 1.
    constexpr u32 Inv12 = FormeMontgomery(221064492, P2);
    constexpr u32 P1m3 = FormeMontgomery(P1, P3);
    constexpr u32 Inv123 = FormeMontgomery(58587104, P3);
    constexpr u32 Un3 = FormeMontgomery(1, P3);
    const u32 inv12t = Inv12 * q2.pinv, p1m3t = P1m3 * q3.pinv, inv123t = Inv123 * q3.pinv,
              un3t = Un3 * q3.pinv;
    constexpr u64 P12 = u64{P1} * P2;    // 354658471880163329
    constexpr u64 P12Haut = P12 / Base;  // P12 = P12Haut 10^9 + P12Bas
    constexpr u64 P12Bas = P12 % Base;
    u64 retenue = 0;
    // Block by block: a stop leaves the range unfinished, and the caller sees the flag once
    // every range is joined.
    for (std::size_t bloc = debut; bloc < fin; bloc += arret::Bloc) {
        if (bloc != debut && drapeau && drapeau->load(std::memory_order_relaxed))
            return 0;
        const std::size_t finBloc = std::min(fin, bloc + arret::Bloc);
        for (std::size_t i = bloc; i < finBloc; ++i) {
            const u32 x1 = Reduire(c1[i], P1);
            const u32 x2 = Reduire(c2[i], P2);
            const u32 x3 = Reduire(c3[i], P3);
            // t2 = (x2 - x1) / P1 mod P2
            const u32 t2 = Reduire(Mont(x2 + P2 - Reduire(x1, P2), Inv12, inv12t, P2), P2);
            const u64 y = x1 + u64{P1} * t2;  // the coefficient mod P1 P2
            // t3 = (x3 - y) / (P1 P2) mod P3, from y mod P3 = x1 + P1 t2 mod P3
            const u32 y3 = Mont(x1, Un3, un3t, P3) + Mont(t2, P1m3, p1m3t, P3);  // (0, 4 P3)
            const u32 t3 = Reduire(Mont(x3 + 4 * P3 - y3, Inv123, inv123t, P3), P3);
            // coefficient = y + t3 P12 < P1 P2 P3 < 2^86
            const u64 s = y + t3 * P12Bas + retenue;
            const u64 q = s / Base;
            r[i] = static_cast<Limbe>(s - q * Base);
            retenue = q + t3 * P12Haut;
        }
    }
    return retenue;
}

// r[0..nc] from c1, c2, c3 [0..nc), in fils + 1 ranges, the others on
// threads of their own; then each range's carry is added where the next
// range begins (it dies within a few limbs).
void Recomposer(const u32* c1, const u32* c2, const u32* c3, std::size_t nc, Limbe* r, int fils)
{
    const int parts = fils + 1;
    std::size_t bornes[4];
    u64 retenues[3] = {};
    for (int k = 0; k <= parts; ++k)
        bornes[k] = parallele::Borne(nc, k, parts);
    const std::atomic<bool>* const drapeau = arret::Drapeau;
    const auto tranche = [&](int k) {
        retenues[k] = RecomposerTranche(c1, c2, c3, bornes[k], bornes[k + 1], r, drapeau);
    };
    parallele::EnParties(parts, tranche);
    r[nc] = 0;
    for (int k = 0; k < parts; ++k)
        for (std::size_t i = bornes[k + 1]; retenues[k] != 0; ++i) {
            const u64 t = r[i] + retenues[k];
            retenues[k] = t / Base;
            r[i] = static_cast<Limbe>(t - retenues[k] * Base);
        }
}

}  // namespace

bool Avx2()
{
    int choix = GAvx2.load(std::memory_order_relaxed);
    if (choix < 0) {
        choix = Avx2Disponible() ? 1 : 0;
        GAvx2.store(choix, std::memory_order_relaxed);
    }
    return choix == 1;
}

void UtiliserAvx2(bool oui)
{
    GAvx2.store(oui && Avx2Disponible() ? 1 : 0, std::memory_order_relaxed);
}

std::size_t OperandeMax()
{
    using u128 = unsigned __int128;
    constexpr u128 Produit = static_cast<u128>(u64{P1} * P2) * P3;
    constexpr u128 Carre = static_cast<u128>(Base - 1) * (Base - 1);
    return static_cast<std::size_t>(Produit / Carre);
}

void DefinirLongueurTransformee(std::size_t n)
{
    std::size_t t = 64;
    while (t < n && t < LongueurMax)
        t *= 2;
    GLongueur.store(t, std::memory_order_relaxed);
}

std::size_t LongueurTransformee()
{
    return GLongueur.load(std::memory_order_relaxed);
}

// premier(0), premier(1), premier(2): with two threads, each takes one prime;
// with one, it takes the third prime while this thread does the first two.
// Everything premier needs is made ready first, so that nothing else can
// fail inside a thread; a stop is seen once every thread is joined.
template <class F>
void ParPremiers(int fils, const F& premier)
{
    parallele::EnParties(fils + 1, [&](int k) {
        if (k != 0)
            return premier(3 - k);
        for (int i = 0; i < 3 - fils; ++i)
            premier(i);
    });
}

// The product in pieces, each prime on a thread of its own as far as the
// cores go (see Multiplier).
void MultiplierParMorceaux(const Limbe* a, std::size_t na, const Limbe* b, std::size_t nb, Limbe* r,
                           int fils)
{
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    const std::size_t nc = na + nb - 1;
    const bool carre = a == b && na == nb;
    const bool avx2 = Avx2();
    const Morceaux m(na, nb, LongueurTransformee(), carre);
    const std::size_t pas = (nc + 15) / 16 * 16;
    const std::size_t W = m.Travail(carre);
    Tampon residus(3 * pas);
    std::unique_ptr<Tampon> travail = std::make_unique<Tampon>((fils > 0 ? 3 : 1) * W);
    for (int i = 0; i < 3; ++i) {
        TableDe(i, false).Pour(m.T / 2);
        TableDe(i, true).Pour(m.T / 2);
    }
    const auto premier = [&](int i) {
        ConvoluerMorceaux(i, a, na, b, nb, m, residus.get() + i * pas,
                          travail->get() + (fils > 0 ? i : 0) * W, carre, avx2);
    };
    ParPremiers(fils, premier);
    arret::Verifier();  // first: a stop leaves the work space to the unwinding
    travail.reset();    // before the product's limbs are written
    Recomposer(residus.get(), residus.get() + pas, residus.get() + 2 * pas, nc, r, fils);
}

void Multiplier(const Limbe* a, std::size_t na, const Limbe* b, std::size_t nb, Limbe* r)
{
    const std::size_t nc = na + nb - 1;
    if (nc > LongueurTransformee())
        return MultiplierParMorceaux(a, na, b, nb, r, Fils(nc));
    std::size_t T = 16;
    while (T < nc)
        T *= 2;
    // When the product just passes a power of two, a cyclic convolution of
    // half the length folds its e top coefficients onto the bottom ones;
    // those top coefficients depend only on the top e limbs of a and b, so
    // a transform of about 2e gives them exactly, and unfolds the rest.
    std::size_t Tc = T, e = 0, Ts = 0;
    if (T >= 64) {
        const std::size_t ep = nc - T / 2;
        std::size_t ts = 16;
        while (ts < 2 * ep - 1)
            ts *= 2;
        if (ts <= T / 4 && ep < std::min(na, nb)) {
            Tc = T / 2;
            e = ep;
            Ts = ts;
        }
    }
    const bool carre = a == b && na == nb;
    const bool avx2 = Avx2();
    // Long transforms: one prime per thread, as far as the cores go. All the
    // memory and the twiddle tables are made ready first, so that nothing
    // can fail inside a thread.
    const int fils = Fils(Tc);
    const std::size_t pas = (Tc + e + 15) / 16 * 16;  // one prime's residues
    const std::size_t W = carre ? Ts : Tc;           // one prime's work space
    Tampon residus(3 * pas);
    std::unique_ptr<Tampon> travail = std::make_unique<Tampon>((fils > 0 ? 3 : 1) * W);
    for (int i = 0; i < 3; ++i) {
        TableDe(i, false).Pour(Tc / 2);
        TableDe(i, true).Pour(Tc / 2);
    }
    const auto premier = [&](int i) {
        u32* f = residus.get() + i * pas;
        u32* g = travail->get() + (fils > 0 ? i : 0) * W;
        Convoluer(i, a, na, b, nb, Tc, f, g, carre, avx2);
        if (e == 0)
            return;
        u32* haut = g;  // the top convolution, 2e - 1 coefficients
        Convoluer(i, a + na - e, e, b + nb - e, e, Ts, haut, carre ? nullptr : g + Ts, carre, avx2);
        const u32 p2 = 2 * Premiers[i].p;
        for (std::size_t k = 0; k < e; ++k) {
            const u32 h = haut[e - 1 + k];
            f[k] = Reduire(f[k] + p2 - h, p2);
            f[Tc + k] = h;
        }
    };
    ParPremiers(fils, premier);
    arret::Verifier();  // first: a stop leaves the work space to the unwinding
    travail.reset();    // before the product's limbs are written
    Recomposer(residus.get(), residus.get() + pas, residus.get() + 2 * pas, nc, r, fils);
}

void UtiliserFils(bool oui)
{
    GParallele.store(oui, std::memory_order_relaxed);
}

}  // namespace ntt

int parallele::Parties(std::size_t n)
{
    return n < Minimum ? 1 : 1 + FilsEnPlus();
}

int parallele::FilsEnPlus()
{
    if (!ntt::GParallele.load(std::memory_order_relaxed))
        return 0;
    static const unsigned coeurs = CoeursDisponibles();  // reads a few files
    return std::min<int>(2, static_cast<int>(coeurs) - 1);
}
