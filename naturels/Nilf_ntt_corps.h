// The fields of the transforms: three primes p < 2^30 with p - 1 divisible
// by 2^24, Montgomery arithmetic modulo each (R = 2^32), and the tables of
// roots of unity that every transform length shares.
//
// Block s of a level (blocks counted from 0 at that level) uses the twiddle
// W[s] = w^bitrev(s), w a root of unity of the transform's order: one table
// serves every length, and W[x + y] = W[x] W[y] when x and y have no bit in
// common, which builds the table and extends it past its stored part.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "Nilf_limbes.h"
#include "Nilf_ntt.h"

namespace ntt {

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

inline u32 PuissanceMod(u64 b, u64 e, u32 p)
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
inline constexpr Premier Premiers[3] = {FairePremier(P1, 11), FairePremier(P2, 3), FairePremier(P3, 3)};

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

inline int Log2Entier(std::size_t n)
{
    int k = 0;
    while ((std::size_t{1} << k) < n)
        ++k;
    return k;
}

// Montgomery form of x mod p, at compile time.
constexpr u32 FormeMontgomery(u64 x, u32 p)
{
    return static_cast<u32>((x % p) * ((u64{1} << 32) % p) % p);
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

// The table of one prime (0, 1, 2) and direction, made once.
Table& TableDe(int premier, bool inverse);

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

}  // namespace ntt
