// What the transforms of one prime are made of: the transforms themselves
// (portable, Nilf_ntt_transformees.cpp; AVX2, Nilf_ntt_avx2.cpp), the
// pointwise steps (Nilf_ntt_ponctuel.cpp, and their AVX2 forms), and the
// switch between the two kinds for one prime at one length (Transformeur).
//
// Values stay in [0, 4p) in the forward transform and in [0, 2p) in the
// inverse (4p < 2^32).
#pragma once

#include <cstddef>

#include "Nilf_arret.h"
#include "Nilf_ntt_corps.h"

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

// Forward transform of block s of S elements (natural order in, bit-reversed
// order out), and its inverse, on values of the prime of r.
void AvantScalaire(u32* a, std::size_t S, std::size_t s, const Racines& r);
void ArriereScalaire(u32* a, std::size_t S, std::size_t s, const Racines& r);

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

// Whether the processor runs AVX2.
bool Avx2Disponible();

#ifdef NILF_AVX2
// The same with AVX2 (eight lanes), for a processor that has it; the whole
// transform of T elements.
void AvantAvx2(u32* a, std::size_t T, const Racines& r, const Premier& pr);
void ArriereAvx2(u32* a, std::size_t T, const Racines& r, const Premier& pr);
void ChargerAvx2(u32* f, std::size_t T, const Limbe* x, std::size_t n, u32 c, const Premier& pr);
void ProduitPointAvx2(u32* f, const u32* g, std::size_t T, const Premier& pr);
void ProduitAjouterAvx2(u32* acc, const u32* f, const u32* g, std::size_t T, bool premier,
                        const Premier& pr);
void CarrePointAvx2(u32* f, std::size_t T, u32 c, const Premier& pr);
#endif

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
            return AvantAvx2(d, T, avant, pr);
#endif
        AvantScalaire(d, T, 0, avant);
    }
    void Arriere(u32* d) const
    {
#ifdef NILF_AVX2
        if (avx2)
            return ArriereAvx2(d, T, arriere, pr);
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

}  // namespace ntt
