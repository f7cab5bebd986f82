// A stop request seen inside a long computation. A thread whose work may be
// abandoned registers the flag its owner sets to stop it (TSurveillance);
// the library's long loops call Verifier() between passes and blocks of
// work, which throws ArretDemande once the flag is set. Threads with no flag
// (the UI thread, the tests' own) are never stopped.
//
// Like a failed allocation, ArretDemande leaves every operand as it was and
// frees what the operation had made; its largest blocks go back to the system
// only once the thread ends (Differes), so that the stop is reported first.
// Verifier costs one thread-local load and one relaxed atomic load: it is
// called every few milliseconds of work at most.
#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <new>

#include "Nilf_differes.h"

// The operation in progress was abandoned: its thread was asked to stop.
class ArretDemande : public std::exception {
public:
    const char* what() const noexcept override { return "calcul abandonné sur demande d'arrêt"; }
};

namespace arret {

// The calling thread's flag, or null.
inline thread_local const std::atomic<bool>* Drapeau = nullptr;

// Blocks given back while a stopped operation unwinds, kept until the thread
// ends (Nilf_differes.h).
using differes::Differes;

// Registers a flag for the calling thread while it lives (null: none), then
// puts the previous one back.
class TSurveillance {
public:
    explicit TSurveillance(const std::atomic<bool>* drapeau) noexcept : FAncien(Drapeau)
    {
        Drapeau = drapeau;
    }
    ~TSurveillance() { Drapeau = FAncien; }
    TSurveillance(const TSurveillance&) = delete;
    TSurveillance& operator=(const TSurveillance&) = delete;

private:
    const std::atomic<bool>* FAncien;
};

// Throws ArretDemande when the calling thread's flag is set.
inline void Verifier()
{
    const std::atomic<bool>* d = Drapeau;
    if (d != nullptr && d->load(std::memory_order_relaxed))
        throw ArretDemande();
}

// Elements of a long loop between two checks: 2^20 cells or limbs take a few
// milliseconds in the slowest loop that checks this way (a few ns each), so a
// stop is seen well within a tenth of a second; a loop shorter than one block
// never checks at all.
constexpr std::size_t Bloc = std::size_t{1} << 20;

// Blocks from this size on are kept: below it, giving the pages back costs
// little beside the rest of a stop (not a tuned size: any from some megabytes
// to some hundreds does).
constexpr std::size_t GrosBloc = std::size_t{64} << 20;

// Whether a block of `octets` freed now should go to Differes instead: a
// large one, freed while an exception unwinds on a thread asked to stop.
inline bool AGarder(std::size_t octets) noexcept
{
    const std::atomic<bool>* d = Drapeau;
    return octets >= GrosBloc && d != nullptr && d->load(std::memory_order_relaxed)
           && std::uncaught_exceptions() > 0;
}

// A check for a stretch of work over n elements: only from one block on.
inline void VerifierSi(std::size_t n)
{
    if (n >= Bloc)
        Verifier();
}

// f(debut, fin) over [0, n) block by block, with a check between two blocks.
template <class F>
void ParBlocs(std::size_t n, F&& f)
{
    for (std::size_t debut = 0; debut < n; debut += Bloc) {
        if (debut != 0)
            Verifier();
        f(debut, n - debut < Bloc ? n : debut + Bloc);
    }
}

}  // namespace arret
