// The plain event loop of the driver and the tests (Nilf_boucle.h).
#include "Nilf_boucle.h"

TBoucle::TBoucle()
{
    DefinirDispatcheur(this);
}

TBoucle::~TBoucle()
{
    DefinirDispatcheur(nullptr);
}

void TBoucle::Reveiller()
{
    {
        std::lock_guard<std::mutex> verrou(FVerrou);
        FReveil = true;
    }
    FSignal.notify_one();
}

void TBoucle::AttendreReveil()
{
    std::unique_lock<std::mutex> verrou(FVerrou);
    FSignal.wait(verrou, [this] { return FReveil; });
    FReveil = false;
}

void TBoucle::Tourner(const std::function<bool()>& fini)
{
    for (;;) {
        {
            // What is queued now is run below: only later events need a new round.
            std::lock_guard<std::mutex> verrou(FVerrou);
            FReveil = false;
        }
        TraiterEvenementsUI();
        if (fini())
            return;
        AttendreReveil();
    }
}
