// What the transforms of one prime are made of: the transforms' passes and
// cache blocks (portable, Nilf_ntt_transformees.cpp; AVX2,
// Nilf_ntt_avx2.cpp), the recursion that joins them (here, one for both
// kinds, its cache block a template parameter), the pointwise steps
// (Nilf_ntt_ponctuel.cpp, and their AVX2 forms), and the switch between the
// two kinds for one prime at one length (Transformeur).
//
// Values stay in [0, 4p) in the forward transform and in [0, 2p) in the
// inverse (4p < 2^32).
#pragma once

#include <algorithm>
#include <cstddef>

#include "Nilf_arret.h"
#include "Nilf_ntt_corps.h"
#include "Nilf_parallele.h"
#include "Nilf_seuils.h"

#if defined(__x86_64__) || defined(__i386__)
#define NILF_AVX2 1
#endif

namespace ntt {

// A stop is seen inside a long transform, at the levels of its recursion
// whose blocks hold a few million values (some milliseconds of work each).
inline void VerifierSiLong(std::size_t S)
{
    arret::VerifierSi(2 * S);
}

// The size of the blocks below which a transform of T on `parts` threads
// goes block by block, each level dividing the blocks by `radix` (2 for the
// portable transforms, 4 for AVX2's): the levels above are passes split in
// ranges, until there are at least four blocks per thread (so that they
// share out evenly) or the blocks are no longer than `bloc`, which the
// recursion finishes in the cache. O(log T).
inline std::size_t TailleBlocsEnParties(std::size_t T, int parts, std::size_t radix, std::size_t bloc)
{
    std::size_t S = T, blocs = 1;
    while (blocs < 4 * static_cast<std::size_t>(parts) && S > bloc) {
        S /= radix;
        blocs *= radix;
    }
    return S;
}

// The pieces of the portable transforms: one level (half h, twiddle s) over
// a[0..2h); every level of block s of S elements, held in the cache; range p
// of `parts` of the pass of the level whose blocks have S elements (`blocs`
// of them). Forward (natural order in, bit-reversed order out) or Inverse.
template <bool Inverse>
void PasseScalaire(u32* a, std::size_t h, std::size_t s, const Racines& r);
template <bool Inverse>
void FinirBlocScalaire(u32* a, std::size_t S, std::size_t s, const Racines& r);
template <bool Inverse>
void PasseEnTrancheScalaire(u32* a, std::size_t S, std::size_t blocs, int p, int parts, const Racines& r);

// f[i] = x[i] c R^-1 for i < n, zero up to T.
void ChargerScalaire(u32* f, std::size_t T, const Limbe* x, std::size_t n, u32 c, const Premier& pr);
// f[i] = f[i] g[i] R^-1.
void ProduitPointScalaire(u32* f, const u32* g, std::size_t T, const Premier& pr);
// acc[i] = (acc[i] +) f[i] g[i] R^-1, in [0, 2p); the sum begins at this
// pair when `premier`.
void ProduitAjouterScalaire(u32* acc, const u32* f, const u32* g, std::size_t T, bool premier,
                            const Premier& pr);
// f[i] = f[i] f[i] k R^-2.
void CarrePointScalaire(u32* f, std::size_t T, u32 k, const Premier& pr);

#ifdef NILF_AVX2
// The same with AVX2 (eight lanes), for a processor that has it, two levels
// at a time: halves 2q (twiddle W[J]) then q over a[0..4q); every level of
// a block; range p of a pass.
template <bool Inverse>
void PasseAvx2(u32* a, std::size_t q, std::size_t J, const Racines& r, const Premier& pr);
template <bool Inverse>
void FinirBlocAvx2(u32* a, std::size_t S, std::size_t s, const Racines& r, const Premier& pr);
template <bool Inverse>
void PasseEnTrancheAvx2(u32* a, std::size_t S, std::size_t blocs, int p, int parts, const Racines& r,
                        const Premier& pr);
void ChargerAvx2(u32* f, std::size_t T, const Limbe* x, std::size_t n, u32 c, const Premier& pr);
void ProduitPointAvx2(u32* f, const u32* g, std::size_t T, const Premier& pr);
void ProduitAjouterAvx2(u32* acc, const u32* f, const u32* g, std::size_t T, bool premier,
                        const Premier& pr);
void CarrePointAvx2(u32* f, std::size_t T, u32 c, const Premier& pr);
#endif

// Block s of S elements of the level where blocks have S, transformed with
// radix 2 (portable) or 4 (AVX2) until a block has at most Bloc elements,
// finished then in the cache. A stop is seen between two sub-blocks.
template <std::size_t Radix, bool Inverse, std::size_t Bloc>
void Recursif(u32* a, std::size_t S, std::size_t s, const Racines& r, const Premier& pr)
{
    if (S <= Bloc) {
#ifdef NILF_AVX2
        if constexpr (Radix == 4)
            return FinirBlocAvx2<Inverse>(a, S, s, r, pr);
        else
#endif
            return FinirBlocScalaire<Inverse>(a, S, s, r);
    }
    const std::size_t q = S / Radix;
    const auto passe = [&] {
#ifdef NILF_AVX2
        if constexpr (Radix == 4)
            return PasseAvx2<Inverse>(a, q, s, r, pr);
        else
#endif
            return PasseScalaire<Inverse>(a, q, s, r);
    };
    if constexpr (!Inverse)
        passe();
    for (std::size_t i = 0; i < Radix; ++i) {
        if (Radix == 4 || i == (Inverse ? 1 : 0))
            VerifierSiLong(S);
        Recursif<Radix, Inverse, Bloc>(a + i * q, q, Radix * s + i, r, pr);
    }
    if constexpr (Inverse) {
        if constexpr (Radix == 4)
            VerifierSiLong(S);
        passe();
    }
}

// The forward transform of T elements (natural order in, bit-reversed order
// out) or its Inverse, on values of the prime pr (roots r), portable (Radix
// 2) or with AVX2 (4), on `parts` threads (this one and others): the top
// levels as passes split in ranges, then the blocks below them shared out,
// whole; a block of at most Bloc elements is finished in one piece in the
// cache. Bloc is the product's (Nilf_seuils.h) or another the calibration
// times.
template <std::size_t Radix, bool Inverse, std::size_t Bloc>
void Transformer(u32* a, std::size_t T, const Racines& r, const Premier& pr, int parts)
{
    if (parts <= 1)
        return Recursif<Radix, Inverse, Bloc>(a, T, 0, r, pr);
    const std::size_t bas = TailleBlocsEnParties(T, parts, Radix, Bloc);
    const auto passe = [&](std::size_t S) {
        parallele::EnParties(parts, [&](int p) {
#ifdef NILF_AVX2
            if constexpr (Radix == 4)
                return PasseEnTrancheAvx2<Inverse>(a, S, T / S, p, parts, r, pr);
            else
#endif
                return PasseEnTrancheScalaire<Inverse>(a, S, T / S, p, parts, r);
        });
    };
    if constexpr (!Inverse)
        for (std::size_t S = T; S > bas; S /= Radix)
            passe(S);
    parallele::EnParties(parts, [&](int p) {
        const std::size_t blocs = T / bas;
        for (std::size_t j = parallele::Borne(blocs, p, parts); j < parallele::Borne(blocs, p + 1, parts); ++j)
            Recursif<Radix, Inverse, Bloc>(a + j * bas, bas, j, r, pr);
    });
    if constexpr (Inverse)
        for (std::size_t S = bas * Radix; S <= T; S *= Radix)
            passe(S);
}

// The loads and transforms of one prime at one length.
// The loads, transforms and pointwise steps of one prime at one length, on
// `parts` threads (the transforms split as above, the pointwise steps in
// ranges of whole vectors from parallele::Minimum values on).
struct Transformeur {
    const Premier& pr;
    std::size_t T;
    bool avx2;
    int parts;
    Racines avant, arriere;
    u32 echelle;  // R^2 / T: loaded with it, a factor comes out scaled by R / T

    Transformeur(int indice, std::size_t t, bool simd, int fils = 1)
        : pr(Premiers[indice]), T(t), avx2(simd), parts(fils), avant(TableDe(indice, false).Pour(t / 2)),
          arriere(TableDe(indice, true).Pour(t / 2))
    {
        const u32 inverseT = PuissanceMod((pr.p + 1) / 2, static_cast<u64>(Log2Entier(T)), pr.p);
        echelle = static_cast<u32>(static_cast<u64>(pr.r2) * inverseT % pr.p);
    }
    // f(debut, fin) over [0, n) in ranges of whole vectors, on the threads.
    template <class F>
    void EnTranches(std::size_t n, const F& f) const
    {
        if (parts <= 1 || n < parallele::Minimum)
            return f(std::size_t{0}, n);
        parallele::EnParties(parts, [&](int p) {
            const std::size_t debut = parallele::Borne(n / 64, p, parts) * 64;
            const std::size_t fin = p + 1 == parts ? n : parallele::Borne(n / 64, p + 1, parts) * 64;
            f(debut, fin);
        });
    }
    // d[0..T) = x[0..n) c R^-1, zero past n.
    void Charger(u32* d, const Limbe* x, std::size_t n, u32 c) const
    {
        EnTranches(T, [&](std::size_t debut, std::size_t fin) {
            const std::size_t m = n > debut ? std::min(n, fin) - debut : 0;
#ifdef NILF_AVX2
            if (avx2)
                return ChargerAvx2(d + debut, fin - debut, x + debut, m, c, pr);
#endif
            ChargerScalaire(d + debut, fin - debut, x + debut, m, c, pr);
        });
    }
    void Avant(u32* d) const
    {
#ifdef NILF_AVX2
        if (avx2)
            return Transformer<4, false, seuils::BlocAvx2>(d, T, avant, pr, parts);
#endif
        Transformer<2, false, seuils::BlocScalaire>(d, T, avant, pr, parts);
    }
    void Arriere(u32* d) const
    {
#ifdef NILF_AVX2
        if (avx2)
            return Transformer<4, true, seuils::BlocAvx2>(d, T, arriere, pr, parts);
#endif
        Transformer<2, true, seuils::BlocScalaire>(d, T, arriere, pr, parts);
    }
    // f[0..T) = f f c R^-2.
    void CarrePoint(u32* f, u32 c) const
    {
        EnTranches(T, [&](std::size_t debut, std::size_t fin) {
#ifdef NILF_AVX2
            if (avx2)
                return CarrePointAvx2(f + debut, fin - debut, c, pr);
#endif
            CarrePointScalaire(f + debut, fin - debut, c, pr);
        });
    }
    // f[0..T) = f g R^-1.
    void ProduitPoint(u32* f, const u32* g) const
    {
        EnTranches(T, [&](std::size_t debut, std::size_t fin) {
#ifdef NILF_AVX2
            if (avx2)
                return ProduitPointAvx2(f + debut, g + debut, fin - debut, pr);
#endif
            ProduitPointScalaire(f + debut, g + debut, fin - debut, pr);
        });
    }
    // acc[0..n) = (acc +) f g R^-1; the sum begins here when `premier`.
    void ProduitAjouter(u32* acc, const u32* f, const u32* g, std::size_t n, bool premier) const
    {
        EnTranches(n, [&](std::size_t debut, std::size_t fin) {
#ifdef NILF_AVX2
            if (avx2)
                return ProduitAjouterAvx2(acc + debut, f + debut, g + debut, fin - debut, premier, pr);
#endif
            ProduitAjouterScalaire(acc + debut, f + debut, g + debut, fin - debut, premier, pr);
        });
    }
    // d[0..n) = d R / T R^-1.
    void Echelonner(u32* d, std::size_t n) const
    {
        EnTranches(n, [&](std::size_t debut, std::size_t fin) {
#ifdef NILF_AVX2
            if (avx2)
                return ChargerAvx2(d + debut, fin - debut, d + debut, fin - debut, echelle, pr);
#endif
            ChargerScalaire(d + debut, fin - debut, d + debut, fin - debut, echelle, pr);
        });
    }
};

}  // namespace ntt
