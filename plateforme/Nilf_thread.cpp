// Worker threads and their hand-over to the UI thread (Nilf_thread.h).
#include "Nilf_thread.h"

#include "Nilf_blocs.h"
#include "Nilf_differes.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "Nilf_rendre.h"

// One worker thread. Entries live in the registry's list from the thread's
// creation until it has been joined; everything in them is guarded by the
// registry's lock. The hand-over of a finished run allocates nothing, so it
// still works when memory is exhausted.
struct TThread::Travailleur {
    TThread* Objet = nullptr;        // while its run may still be asked to stop (at exit)
    TThread* Sujet = nullptr;        // the object, for its completion event
    std::thread Fil;
    Travailleur* Suivant = nullptr;  // next in the queue of completion events
    bool EvenementTraite = false;
    bool Liberer = false;            // FreeOnTerminate as it was after the event
    bool Fini = false;               // nothing left to do but return: ready to be joined
};

struct RegistreTravailleurs {
    std::mutex M;
    std::condition_variable CV;
    TDispatcheur* Dispatcheur = nullptr;
    std::list<TThread::Travailleur> Travailleurs;
    TThread::Travailleur* Tete = nullptr;  // completion events, oldest first
    TThread::Travailleur* Queue = nullptr;
    bool Retenir = false;
    bool Arret = false;

    static RegistreTravailleurs& Instance()
    {
        static RegistreTravailleurs registre;
        return registre;
    }

    // At exit: no completion event runs any more (the windows are gone); every run still
    // going is asked to stop, and every thread is joined before the statics it may use die.
    ~RegistreTravailleurs()
    {
        {
            std::lock_guard<std::mutex> verrou(M);
            Arret = true;
            for (auto& t : Travailleurs)
                if (t.Objet)
                    t.Objet->Terminate();
            Tete = Queue = nullptr;
        }
        CV.notify_all();
        for (auto& t : Travailleurs)
            if (t.Fil.joinable())
                t.Fil.join();
    }

    // Joins the threads that are done, without the lock.
    void Recolter(std::unique_lock<std::mutex>& verrou)
    {
        std::list<TThread::Travailleur> finis;
        for (auto it = Travailleurs.begin(); it != Travailleurs.end();) {
            auto suivant = std::next(it);
            if (it->Fini)
                finis.splice(finis.end(), Travailleurs, it);
            it = suivant;
        }
        if (finis.empty())
            return;
        verrou.unlock();
        for (auto& t : finis)
            t.Fil.join();
        verrou.lock();
    }

    void Poster(TThread::Travailleur* t)
    {
        if (Queue)
            Queue->Suivant = t;
        else
            Tete = t;
        Queue = t;
        if (Dispatcheur)
            Dispatcheur->Reveiller();
        CV.notify_all();
    }

    TThread::Travailleur* Retirer()
    {
        TThread::Travailleur* t = Tete;
        if (t) {
            Tete = t->Suivant;
            if (!Tete)
                Queue = nullptr;
            t->Suivant = nullptr;
        }
        return t;
    }

    // The UI thread is done with t's event: its worker may go on.
    void Relacher(TThread::Travailleur* t, bool reveiller)
    {
        {
            std::lock_guard<std::mutex> verrou(M);
            t->Liberer = t->Sujet->FreeOnTerminate.load();
            t->EvenementTraite = true;
            if (reveiller && Tete && Dispatcheur)
                Dispatcheur->Reveiller();
        }
        CV.notify_all();
    }

    bool TraiterEvenements()
    {
        bool fait = false;
        for (;;) {
            TThread::Travailleur* t;
            {
                std::lock_guard<std::mutex> verrou(M);
                t = Retirer();
            }
            if (!t)
                break;
            fait = true;
            try {
                t->Sujet->OnTerminate(t->Sujet);
            } catch (...) {
                Relacher(t, true);
                throw;
            }
            Relacher(t, false);
        }
        std::unique_lock<std::mutex> verrou(M);
        Recolter(verrou);
        return fait;
    }

    // evenements: until every worker's event has run, else until every worker is joined.
    void Attendre(bool evenements)
    {
        // Whether nothing is left to wait for.
        const auto fait = [&] {
            for (const auto& t : Travailleurs)
                if (!evenements || !t.EvenementTraite)
                    return false;
            return true;
        };
        for (;;) {
            TraiterEvenements();  // also joins the threads that are done
            std::unique_lock<std::mutex> verrou(M);
            if (fait())
                return;
            CV.wait(verrou, [&] {
                if (Tete || fait())
                    return true;
                for (const auto& t : Travailleurs)
                    if (t.Fini)
                        return true;
                return false;
            });
        }
    }
};

void DefinirDispatcheur(TDispatcheur* d)
{
    RegistreTravailleurs& r = RegistreTravailleurs::Instance();
    std::lock_guard<std::mutex> verrou(r.M);
    r.Dispatcheur = d;
    if (d && r.Tete)
        d->Reveiller();
}

bool TraiterEvenementsUI()
{
    return RegistreTravailleurs::Instance().TraiterEvenements();
}

void AttendreTravailleurs()
{
    RegistreTravailleurs::Instance().Attendre(false);
}

void AttendreEvenementsTravailleurs()
{
    RegistreTravailleurs::Instance().Attendre(true);
}

TThread::~TThread() = default;

void TThread::RetenirDemarrages(bool retenir)
{
    RegistreTravailleurs& r = RegistreTravailleurs::Instance();
    {
        std::lock_guard<std::mutex> verrou(r.M);
        r.Retenir = retenir;
    }
    r.CV.notify_all();
}

void TThread::Demarrer()
{
    RegistreTravailleurs& r = RegistreTravailleurs::Instance();
    std::unique_lock<std::mutex> verrou(r.M);
    r.Recolter(verrou);
    Travailleur& t = r.Travailleurs.emplace_back();
    t.Objet = t.Sujet = this;
    try {
        t.Fil = std::thread(&TThread::Corps, this, &t);
    } catch (...) {
        r.Travailleurs.pop_back();
        throw;
    }
}

void TThread::Corps(Travailleur* t)
{
    RegistreTravailleurs& r = RegistreTravailleurs::Instance();
    {
        std::unique_lock<std::mutex> verrou(r.M);
        r.CV.wait(verrou, [&r] { return !r.Retenir || r.Arret; });
    }

    if (!Terminated()) {
        try {
            Execute();
        } catch (...) {
            FFatalException = std::current_exception();
        }
    }

    bool liberer;
    {
        std::unique_lock<std::mutex> verrou(r.M);
        t->Objet = nullptr;
        if (OnTerminate && !r.Arret) {
            r.Poster(t);
            r.CV.wait(verrou, [&] { return t->EvenementTraite || r.Arret; });
        }
        // Until the event has run nobody else may free the object, so it is still there.
        liberer = t->EvenementTraite ? t->Liberer : FreeOnTerminate.load();
    }
    if (liberer)
        delete this;
    differes::FinDuFil();
    // What the run freed goes back to the system now that its end has been shown (a stop's
    // line comes before this), rather than staying with the allocator until the next run.
    blocs::ToutRendre();
    RendreMemoireLibre();

    {
        std::lock_guard<std::mutex> verrou(r.M);
        t->Fini = true;
    }
    r.CV.notify_all();
}
