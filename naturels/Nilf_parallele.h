// Work split in a few parts run at once: part 0 on the calling thread, the
// others on the process's team of threads, watching the caller's stop flag.
#pragma once

#include <atomic>
#include <cstddef>

#include "Nilf_arret.h"
#include "Nilf_equipe.h"
#include "Nilf_seuils.h"

namespace parallele {

// Elements (limbs) from which a pass over limbs or cells goes in ranges on
// threads (Nilf_seuils.h).
constexpr std::size_t Minimum = seuils::Parallele;

// The most parts a piece of work is split in (the caller's thread and the
// others); a bound of the arrays that hold each part's figures.
constexpr int PartiesMax = 16;

// Parts for a pass over n elements: one below Minimum, otherwise one per
// thread to be had (at most PartiesMax), each of Minimum / 2 elements at
// least, so that a part's hand-over stays small beside its range's work.
int Parties(std::size_t n);

// Where range k of `parts` ranges of [0, n) begins (k = parts: n).
constexpr std::size_t Borne(std::size_t n, int k, int parts)
{
    return n * static_cast<std::size_t>(k) / static_cast<std::size_t>(parts);
}

// Threads besides the caller's that a long operation may start: one per
// core the process may use besides its own (its affinity and CPU quota,
// CoeursDisponibles), at most PartiesMax - 1, none once
// ntt::UtiliserFils(false).
int FilsEnPlus();

// f(0), f(1), ..., f(parts - 1), 1 <= parts <= PartiesMax: part 0 and any
// part no thread can be had for on the calling thread, the others on the
// process's team of threads (Nilf_equipe.h). A part that sees a stop leaves
// its work unfinished; once every part is back the caller checks its flag
// (ArretDemande). f may throw only ArretDemande on the other threads:
// whatever it needs is made ready first.
template <class F>
void EnParties(int parts, const F& f)
{
    struct Lot final : equipe::TLot {
        Lot(const F& f, const std::atomic<bool>* drapeau) : FF(f), FDrapeau(drapeau) {}
        void Executer(int k) noexcept override
        {
            const arret::TSurveillance surveillance(FDrapeau);
            try {
                FF(k);
            } catch (const ArretDemande&) {
            }
            differes::FinDuFil();
        }
        const F& FF;
        const std::atomic<bool>* FDrapeau;
    } lot(f, arret::Drapeau);
    const int lances = parts > 1 ? equipe::Partager(lot, 1, parts, PartiesMax - 1) : 0;
    try {
        f(0);
        for (int k = lances + 1; k < parts; ++k)
            f(k);
    } catch (...) {
        lot.Attendre(lances);
        throw;
    }
    lot.Attendre(lances);
    arret::Verifier();
}

// Before a block of `octets` bytes is freed: from Minimum limbs' worth on,
// its pages are given back in ranges on threads (RendrePages), so that the
// release, one thread's work, finds little left to unmap. Its contents are
// lost. Never throws.
void RendreAvantLiberation(void* bloc, std::size_t octets) noexcept;

}  // namespace parallele
