#include "Nilf_equipe.h"

#include <new>
#include <system_error>
#include <thread>

#include "Nilf_fourche.h"

namespace equipe {
namespace {

// The most threads a team keeps: above any plafond asked for.
constexpr int TailleMax = 64;

struct TOuvrier {
    std::mutex M;
    std::condition_variable CV;
    TLot* Lot = nullptr;  // the part to run, set by Partager; null while idle
    int Part = 0;
};

// Libres[0..NbLibres) are idle; NbTous threads were started. A thread is on
// the idle list from the moment its part is over to the moment Partager
// takes it, so that a caller that hands out again at once finds it there.
struct TEquipe {
    std::mutex M;
    TOuvrier* Libres[TailleMax] = {};
    int NbLibres = 0;
    int NbTous = 0;
};

TEquipe& Equipe();

void Boucle(TOuvrier* o)
{
    TEquipe& e = Equipe();
    for (;;) {
        TLot* lot;
        int part;
        {
            std::unique_lock<std::mutex> verrou(o->M);
            o->CV.wait(verrou, [o] { return o->Lot != nullptr; });
            lot = o->Lot;
            part = o->Part;
            o->Lot = nullptr;
        }
        lot->Executer(part);
        {
            const std::lock_guard<std::mutex> verrou(e.M);
            e.Libres[e.NbLibres++] = o;
        }
        lot->Rendre();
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
    e.NbLibres = 0;
    e.NbTous = 0;
    e.M.unlock();
}

TEquipe& Equipe()
{
    // Never destroyed: its threads outlive every static object's destructor.
    static TEquipe* const equipe = [] {
        auto* e = new TEquipe;
        SurveillerFourche(AvantFourche, ApresFourcheParent, ApresFourcheEnfant);
        return e;
    }();
    return *equipe;
}

// An idle thread, or a new one while the team has fewer than plafond; null
// when none can be had.
TOuvrier* Prendre(int plafond) noexcept
{
    TEquipe& e = Equipe();
    {
        const std::lock_guard<std::mutex> verrou(e.M);
        if (e.NbLibres > 0)
            return e.Libres[--e.NbLibres];
        if (e.NbTous >= plafond || e.NbTous >= TailleMax)
            return nullptr;
        ++e.NbTous;
    }
    TOuvrier* o = new (std::nothrow) TOuvrier;
    if (o != nullptr) {
        try {
            std::thread(Boucle, o).detach();
            return o;
        } catch (const std::system_error&) {
            delete o;
        }
    }
    const std::lock_guard<std::mutex> verrou(e.M);
    --e.NbTous;
    return nullptr;
}

}  // namespace

void TLot::Attendre(int n) noexcept
{
    std::unique_lock<std::mutex> verrou(FM);
    FCV.wait(verrou, [&] { return FRendues >= n; });
}

void TLot::Rendre() noexcept
{
    // Told under the lock: the waiter cannot go on, and the lot end, before this
    // thread is done with it.
    const std::lock_guard<std::mutex> verrou(FM);
    ++FRendues;
    FCV.notify_all();
}

int Partager(TLot& lot, int premier, int parts, int plafond) noexcept
{
    int n = 0;
    for (int k = premier; k < parts; ++k) {
        TOuvrier* o = Prendre(plafond);
        if (o == nullptr)
            break;
        {
            const std::lock_guard<std::mutex> verrou(o->M);
            o->Lot = &lot;
            o->Part = k;
        }
        o->CV.notify_one();
        ++n;
    }
    return n;
}

}  // namespace equipe
