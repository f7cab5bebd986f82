// The team of threads (Nilf_equipe.h): its threads, the parts handed out to
// them and waited for, and the team's state across fork and exit.
#include "Nilf_equipe.h"

#include <atomic>
#include <bit>
#include <mutex>
#include <new>
#include <thread>

#include "Nilf_equipe_mot.h"
#include "Nilf_fin.h"
#include "Nilf_fourche.h"

namespace equipe {

// One team thread. Lot and Part are written by the caller that took the
// thread off the idle set, then Signal is raised (release): the thread reads
// them after it sees Signal move (acquire), and the next caller writes them
// only after the thread is back in the idle set, by which time it has read
// them; a null Lot tells the thread to end (Arreter). Signal and Fini count
// the parts handed to it and those it finished, modulo 2^32: it has at most
// one part at a time, so Fini trails Signal by one at most.
struct TOuvrier {
    TLot* Lot = nullptr;
    int Part = 0;
    int Indice = 0;  // its bit in the idle set
    std::atomic<std::uint32_t> Signal{0};
    std::atomic<std::uint32_t> Fini{0};
    // The thread sleeps (or is about to) on Signal; callers sleep on Fini.
    // Each side raises its flag, then reads the other's word again, before
    // sleeping; the other writes its word, then reads the flag (all
    // sequentially consistent): at least one of the two sees the other, so a
    // wake-up is never lost, and none is made when nobody sleeps.
    std::atomic<bool> Dort{false};
    std::atomic<int> Guetteurs{0};
    std::thread Fil;  // joined only by Arreter
};

namespace {

// Sleeps on mot until pret(), drapeau raised while it may sleep. No spinning
// first: a product's passes follow one another within some tens of
// microseconds, yet spinning that long before sleeping gained nothing under
// Wine (25/693551, 15 cores: 50 us 1.00 times the time of none) and cost
// Linux cores the work needed (27/18294823, 15 cores: 1.09 times).
template <class Pret, class Drapeau>
void Guetter(const std::atomic<std::uint32_t>& mot, const Pret& pret, Drapeau& drapeau) noexcept
{
    if (pret())
        return;
    for (;;) {
        drapeau.Lever();
        const std::uint32_t vu = mot.load(std::memory_order_seq_cst);
        if (pret()) {
            drapeau.Baisser();
            return;
        }
        AttendreMot(mot, vu);
        drapeau.Baisser();
        if (pret())
            return;
    }
}

// Tous[0..NbTous) were started; Libres has bit i set while Tous[i] is idle.
// A thread is in Libres from the moment its part is over, before its caller
// hears of it, so that a caller that hands out again at once finds it there.
// M guards NbTous and Tous (and a thread's start). Once Fermee is set (the
// process ends), no part is handed out: callers run all of theirs.
struct TEquipe {
    std::mutex M;
    TOuvrier* Tous[TailleMax] = {};
    int NbTous = 0;
    std::atomic<std::uint64_t> Libres{0};
    std::atomic<bool> Fermee{false};
};

TEquipe& Equipe();

void Boucle(TOuvrier* o)
{
    TEquipe& e = Equipe();
    struct {
        TOuvrier* O;
        void Lever() { O->Dort.store(true, std::memory_order_seq_cst); }
        void Baisser() { O->Dort.store(false, std::memory_order_relaxed); }
    } dort{o};
    for (std::uint32_t servies = 0;;) {
        Guetter(o->Signal, [&] { return o->Signal.load(std::memory_order_acquire) != servies; }, dort);
        ++servies;
        if (o->Lot == nullptr)
            return;
        o->Lot->Executer(o->Part);
        e.Libres.fetch_or(std::uint64_t{1} << o->Indice, std::memory_order_release);
        o->Fini.store(servies, std::memory_order_seq_cst);
        if (o->Guetteurs.load(std::memory_order_seq_cst) != 0)
            ReveillerMot(o->Fini);
    }
}

// Around a fork: the team's lock held, so that the child's copy of the team is
// whole; the child, which has none of the threads, starts with an empty team
// (its old workers' records stay behind, unused).
void AvantFourche()
{
    Equipe().M.lock();
}

void ApresFourcheParent()
{
    Equipe().M.unlock();
}

void ApresFourcheEnfant()
{
    TEquipe& e = Equipe();
    e.Libres.store(0, std::memory_order_relaxed);
    e.NbTous = 0;
    e.M.unlock();
}

// At the process's end where the system wants no thread left then (Nilf_fin.h):
// the team closed, then each thread taken off the idle set once its part is
// over (a run may still be handing out parts), told to end, and joined.
void Arreter()
{
    TEquipe& e = Equipe();
    const std::lock_guard<std::mutex> verrou(e.M);
    e.Fermee.store(true, std::memory_order_seq_cst);
    for (int i = 0; i < e.NbTous; ++i) {
        const std::uint64_t bit = std::uint64_t{1} << i;
        while ((e.Libres.fetch_and(~bit, std::memory_order_acquire) & bit) == 0)
            std::this_thread::yield();
        TOuvrier* o = e.Tous[i];
        o->Lot = nullptr;
        o->Signal.fetch_add(1, std::memory_order_seq_cst);
        if (o->Dort.load(std::memory_order_seq_cst))
            ReveillerMot(o->Signal);
        o->Fil.join();
    }
}

TEquipe& Equipe()
{
    // Never destroyed: on POSIX its threads outlive every static object's destructor.
    static TEquipe* const equipe = [] {
        auto* e = new TEquipe;
        SurveillerFourche(AvantFourche, ApresFourcheParent, ApresFourcheEnfant);
        SurveillerFin(Arreter);
        return e;
    }();
    return *equipe;
}

// Gives part k of lot to o, taken off the idle set or new, as handed-out
// number i.
void Confier(TLot& lot, TOuvrier* o, int k, TOuvrier** ouvriers, std::uint32_t* tickets, int i) noexcept
{
    o->Lot = &lot;
    o->Part = k;
    ouvriers[i] = o;
    tickets[i] = o->Signal.fetch_add(1, std::memory_order_seq_cst) + 1;
    if (o->Dort.load(std::memory_order_seq_cst))
        ReveillerMot(o->Signal);
}

// A new thread while the team has fewer than plafond, with part k of lot
// already given; null when none can be had.
TOuvrier* Nouveau(TLot& lot, int k, int plafond) noexcept
{
    TEquipe& e = Equipe();
    const std::lock_guard<std::mutex> verrou(e.M);
    if (e.Fermee.load(std::memory_order_relaxed) || e.NbTous >= plafond || e.NbTous >= TailleMax)
        return nullptr;
    TOuvrier* o = new (std::nothrow) TOuvrier;
    if (o == nullptr)
        return nullptr;
    o->Indice = e.NbTous;
    o->Lot = &lot;
    o->Part = k;
    o->Signal.store(1, std::memory_order_relaxed);
    // In Tous before it starts: from its first part on, it may be in Libres.
    e.Tous[e.NbTous] = o;
    try {
        o->Fil = std::thread(Boucle, o);
    } catch (...) {
        e.Tous[e.NbTous] = nullptr;
        delete o;
        return nullptr;
    }
    ++e.NbTous;
    return o;
}

}  // namespace

void TLot::Attendre(int n) noexcept
{
    for (int i = 0; i < n; ++i) {
        TOuvrier* o = FOuvriers[i];
        const std::uint32_t ticket = FTickets[i];
        struct {
            TOuvrier* O;
            void Lever() { O->Guetteurs.fetch_add(1, std::memory_order_seq_cst); }
            void Baisser() { O->Guetteurs.fetch_sub(1, std::memory_order_relaxed); }
        } guette{o};
        // Fini - ticket, as a signed difference: the part is over once Fini reaches the ticket.
        Guetter(o->Fini,
                [&] { return static_cast<std::int32_t>(o->Fini.load(std::memory_order_acquire) - ticket) >= 0; },
                guette);
    }
}

int Partager(TLot& lot, int premier, int parts, int plafond) noexcept
{
    TEquipe& e = Equipe();
    if (e.Fermee.load(std::memory_order_acquire))
        return 0;
    int n = 0;
    const int voulus = parts - premier;
    // Idle threads first, as many as wanted taken in one atomic step each round.
    std::uint64_t libres = e.Libres.load(std::memory_order_relaxed);
    while (n < voulus && libres != 0) {
        std::uint64_t choix = 0;
        for (int i = n; i < voulus && libres != 0; ++i) {
            const std::uint64_t bit = libres & (~libres + 1);
            choix |= bit;
            libres ^= bit;
        }
        const std::uint64_t avant = e.Libres.fetch_and(~choix, std::memory_order_acquire);
        for (std::uint64_t pris = avant & choix; pris != 0; pris &= pris - 1) {
            TOuvrier* o = e.Tous[std::countr_zero(pris)];
            Confier(lot, o, premier + n, lot.FOuvriers, lot.FTickets, n);
            ++n;
        }
        libres = avant & ~choix;
    }
    for (; n < voulus; ++n) {
        TOuvrier* o = Nouveau(lot, premier + n, plafond);
        if (o == nullptr)
            break;
        lot.FOuvriers[n] = o;
        lot.FTickets[n] = 1;
    }
    return n;
}

}  // namespace equipe
