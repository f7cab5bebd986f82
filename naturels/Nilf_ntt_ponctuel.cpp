// The portable pointwise steps of the transforms: loading limbs into a
// prime's Montgomery form, products, sums of products and squares.
#include <cstring>

#include "Nilf_ntt_noyaux.h"

namespace ntt {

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
}  // namespace ntt
