// Garner's recombination of the three residues of each coefficient, and the
// carries into base 10^9, in ranges on threads.
#include "Nilf_ntt_recomposition.h"

#include <algorithm>
#include <atomic>

#include "Nilf_arret.h"
#include "Nilf_parallele.h"

namespace ntt {
namespace {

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

}  // namespace

// range begins (it dies within a few limbs).
void Recomposer(const u32* c1, const u32* c2, const u32* c3, std::size_t nc, Limbe* r, int fils)
{
    const int parts = fils + 1;
    std::size_t bornes[parallele::PartiesMax + 1];
    u64 retenues[parallele::PartiesMax] = {};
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

}  // namespace ntt
