// The portable transforms. The forward transform is a Cooley-Tukey transform
// on a natural-order input that leaves its output in bit-reversed order; the
// inverse undoes it butterfly by butterfly (Gentleman-Sande), so no
// reordering pass is needed and the pointwise product in between does not
// care about the order. The recursion (Nilf_ntt_noyaux.h) halves a block
// until it fits in the cache, then finishes the block here.
#include "Nilf_ntt_noyaux.h"

#include "Nilf_parallele.h"

namespace ntt {
namespace {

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

}  // namespace

template <bool Inverse>
void PasseScalaire(u32* a, std::size_t h, std::size_t s, const Racines& r)
{
    u32 w, wt;
    Racine(r, s, w, wt);
    arret::ParBlocs(h, [&](std::size_t debut, std::size_t fin) {
        for (std::size_t i = debut; i < fin; ++i) {
            if constexpr (Inverse)
                PapillonInverse(a[i], a[i + h], w, wt, r.p);
            else
                Papillon(a[i], a[i + h], w, wt, r.p);
        }
    });
}

template <bool Inverse>
void FinirBlocScalaire(u32* a, std::size_t S, std::size_t s, const Racines& r)
{
    u32 w, wt;
    if constexpr (Inverse) {
        for (std::size_t h = 1; h < S; h *= 2) {
            const std::size_t nb = S / (2 * h);
            for (std::size_t j = 0; j < nb; ++j) {
                Racine(r, s * nb + j, w, wt);
                u32* b = a + 2 * h * j;
                for (std::size_t i = 0; i < h; ++i)
                    PapillonInverse(b[i], b[i + h], w, wt, r.p);
            }
        }
    } else {
        for (std::size_t h = S / 2, base = s; h >= 1; h /= 2, base *= 2) {
            for (std::size_t j = 0; j < S / (2 * h); ++j) {
                Racine(r, base + j, w, wt);
                u32* b = a + 2 * h * j;
                for (std::size_t i = 0; i < h; ++i)
                    Papillon(b[i], b[i + h], w, wt, r.p);
            }
        }
    }
}

template <bool Inverse>
void PasseEnTrancheScalaire(u32* a, std::size_t S, std::size_t blocs, int p, int parts, const Racines& r)
{
    const std::size_t h = S / 2;
    const std::size_t debut = parallele::Borne(h, p, parts), fin = parallele::Borne(h, p + 1, parts);
    for (std::size_t j = 0; j < blocs; ++j) {
        u32 w, wt;
        Racine(r, j, w, wt);
        u32* b = a + j * S;
        arret::ParBlocs(fin - debut, [&](std::size_t d, std::size_t f) {
            for (std::size_t i = debut + d; i < debut + f; ++i) {
                if constexpr (Inverse)
                    PapillonInverse(b[i], b[i + h], w, wt, r.p);
                else
                    Papillon(b[i], b[i + h], w, wt, r.p);
            }
        });
    }
}

template void PasseScalaire<false>(u32*, std::size_t, std::size_t, const Racines&);
template void PasseScalaire<true>(u32*, std::size_t, std::size_t, const Racines&);
template void FinirBlocScalaire<false>(u32*, std::size_t, std::size_t, const Racines&);
template void FinirBlocScalaire<true>(u32*, std::size_t, std::size_t, const Racines&);
template void PasseEnTrancheScalaire<false>(u32*, std::size_t, std::size_t, int, int, const Racines&);
template void PasseEnTrancheScalaire<true>(u32*, std::size_t, std::size_t, int, int, const Racines&);

}  // namespace ntt
