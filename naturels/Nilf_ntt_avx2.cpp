// The transforms' pieces and the pointwise steps with AVX2 (eight lanes), for
// a processor that has it (chosen at run time). The recursion
// (Nilf_ntt_noyaux.h) takes two levels per pass over the data until a block
// fits in the cache, then finishes the block here; the three last levels of a
// block are done within registers.
#include "Nilf_ntt_noyaux.h"

#include "Nilf_parallele.h"

#include <algorithm>
#include <cstring>

#ifdef NILF_AVX2
#include <immintrin.h>

#define CIBLE_AVX2 __attribute__((target("avx2")))

namespace ntt {
namespace {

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
// Only the elements i of [debut, fin) of each quarter (multiples of 8), when
// the pass is split in ranges.
template <bool Inverse>
CIBLE_AVX2 void Radix4(u32* a, std::size_t q, std::size_t J, const Racines& r, const Constantes& k,
                       std::size_t debut = 0, std::size_t finPasse = ~std::size_t{0})
{
    const Tw t1 = Diffuser(r, J), t2 = Diffuser(r, 2 * J), t3 = Diffuser(r, 2 * J + 1);
    finPasse = std::min(q, finPasse);
    // A long pass goes block by block, with a check between two.
    for (std::size_t bloc = debut; bloc < finPasse; bloc += arret::Bloc) {
        if (bloc != debut)
            arret::Verifier();
        const std::size_t fin = std::min(finPasse, bloc + arret::Bloc);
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

CIBLE_AVX2 Constantes ConstantesDe(const Premier& pr)
{
    return Constantes{_mm256_set1_epi32(static_cast<int>(pr.p)),
                      _mm256_set1_epi32(static_cast<int>(2 * pr.p)),
                      _mm256_set1_epi32(static_cast<int>(pr.pinv))};
}

}  // namespace

template <bool Inverse>
CIBLE_AVX2 void PasseAvx2(u32* a, std::size_t q, std::size_t J, const Racines& r, const Premier& pr)
{
    Radix4<Inverse>(a, q, J, r, ConstantesDe(pr));
}

template <bool Inverse>
CIBLE_AVX2 void FinirBlocAvx2(u32* a, std::size_t S, std::size_t s, const Racines& r, const Premier& pr)
{
    if constexpr (Inverse)
        ArriereBloc(a, S, s, r, ConstantesDe(pr));
    else
        AvantBloc(a, S, s, r, ConstantesDe(pr));
}

template <bool Inverse>
CIBLE_AVX2 void PasseEnTrancheAvx2(u32* a, std::size_t S, std::size_t blocs, int p, int parts,
                                   const Racines& r, const Premier& pr)
{
    const Constantes k = ConstantesDe(pr);
    const std::size_t q = S / 4;
    const std::size_t debut = parallele::Borne(q / 8, p, parts) * 8;
    const std::size_t fin = parallele::Borne(q / 8, p + 1, parts) * 8;
    for (std::size_t j = 0; j < blocs; ++j)
        Radix4<Inverse>(a + j * S, q, j, r, k, debut, fin);
}

template void PasseAvx2<false>(u32*, std::size_t, std::size_t, const Racines&, const Premier&);
template void PasseAvx2<true>(u32*, std::size_t, std::size_t, const Racines&, const Premier&);
template void FinirBlocAvx2<false>(u32*, std::size_t, std::size_t, const Racines&, const Premier&);
template void FinirBlocAvx2<true>(u32*, std::size_t, std::size_t, const Racines&, const Premier&);
template void PasseEnTrancheAvx2<false>(u32*, std::size_t, std::size_t, int, int, const Racines&,
                                        const Premier&);
template void PasseEnTrancheAvx2<true>(u32*, std::size_t, std::size_t, int, int, const Racines&,
                                       const Premier&);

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

}  // namespace ntt
#endif
