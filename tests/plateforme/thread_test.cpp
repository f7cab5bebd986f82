// The thread class: a run, its report on the event thread, a stop, an exception, and the
// end of the program.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "Nilf_boucle.h"
#include "Nilf_chaines.h"
#include "Nilf_exception.h"
#include "Nilf_thread.h"

namespace {

// What one test thread went through.
struct Journal {
    std::atomic<bool> Execute{false};
    std::atomic<bool> Detruit{false};
    std::thread::id FilExecute;
    std::thread::id FilDestruction;
    std::thread::id FilEvenement;
    int Evenements = 0;  // UI thread only
};

class TEssai : public TThread {
public:
    struct Options {
        std::function<void()> Corps;                 // the run
        std::function<void(TThread*)> Evenement;     // more to do in the completion event
        bool Liberer = true;
        bool ArretDesLeDebut = false;
        bool JusquALArret = false;                   // the run goes on until told to stop
        const char* Adieu = nullptr;                 // written to stderr when it is freed
        const std::atomic<bool>* Retenue = nullptr;  // while set, freeing the object waits
    };

    TEssai(Journal& journal, Options options) : FJournal(journal), FOptions(std::move(options))
    {
        FreeOnTerminate = FOptions.Liberer;
        if (FOptions.ArretDesLeDebut)
            Terminate();
        OnTerminate = [this](TThread* Sender) {
            EXPECT_EQ(Sender, this);
            FJournal.FilEvenement = std::this_thread::get_id();
            ++FJournal.Evenements;
            if (FOptions.Evenement)
                FOptions.Evenement(Sender);
        };
    }
    ~TEssai() override
    {
        while (FOptions.Retenue && *FOptions.Retenue)
            std::this_thread::yield();
        FJournal.FilDestruction = std::this_thread::get_id();
        FJournal.Detruit = true;
        if (FOptions.Adieu)
            std::fputs(FOptions.Adieu, stderr);
    }

protected:
    void Execute() override
    {
        FJournal.FilExecute = std::this_thread::get_id();
        FJournal.Execute = true;
        if (FOptions.Corps)
            FOptions.Corps();
        while (FOptions.JusquALArret && !Terminated())
            std::this_thread::yield();
    }

private:
    Journal& FJournal;
    Options FOptions;
};

}  // namespace

TEST(TThread, RunsOnItsOwnThreadReportsOnTheEventThreadThenFreesItself)
{
    TBoucle boucle;
    Journal j;
    TThread::Creer<TEssai>(j, TEssai::Options{});
    boucle.AttendreReveil();  // the run is over and its event queued
    EXPECT_FALSE(j.Detruit);  // the worker waits for its event before freeing the object
    EXPECT_EQ(j.Evenements, 0);
    boucle.Tourner([&] { return j.Evenements == 1; });
    AttendreTravailleurs();
    EXPECT_TRUE(j.Execute);
    EXPECT_NE(j.FilExecute, std::this_thread::get_id());
    EXPECT_EQ(j.FilEvenement, std::this_thread::get_id());
    EXPECT_TRUE(j.Detruit);
    EXPECT_EQ(j.FilDestruction, j.FilExecute);
}

TEST(TThread, AStopRequestedBeforeTheRunSkipsExecuteButStillReports)
{
    Journal j;
    TEssai::Options o;
    o.ArretDesLeDebut = true;
    TThread::Creer<TEssai>(j, o);
    AttendreTravailleurs();
    EXPECT_FALSE(j.Execute);
    EXPECT_EQ(j.Evenements, 1);
    EXPECT_TRUE(j.Detruit);
}

TEST(TThread, KeepsTheExceptionThatLeftExecuteForItsCompletionEvent)
{
    TBoucle boucle;
    Journal j;
    TEssai::Options o;
    o.Corps = [] { throw Exception::CreateRes(Chaine::ErreurDivision); };
    o.Liberer = false;
    TEssai* t = TThread::Creer<TEssai>(j, o);
    boucle.Tourner([&] { return j.Evenements == 1; });
    ASSERT_TRUE(t->FatalException());
    try {
        std::rethrow_exception(t->FatalException());
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Division par zéro.");
    }
    // Not freed by its worker: the creator may delete it as soon as its event has run.
    delete t;
    AttendreTravailleurs();
    EXPECT_EQ(j.FilDestruction, std::this_thread::get_id());
}

TEST(AttendreTravailleurs, RunsTheEventsOfEveryWorkerIncludingOnesStartedByAnEvent)
{
    // No dispatcher at all: the wait runs the events itself.
    std::array<Journal, 4> j;
    TEssai::Options relance;
    relance.Evenement = [&j](TThread*) { TThread::Creer<TEssai>(j[3], TEssai::Options{}); };
    TThread::Creer<TEssai>(j[0], relance);
    TThread::Creer<TEssai>(j[1], TEssai::Options{});
    TThread::Creer<TEssai>(j[2], TEssai::Options{});
    AttendreTravailleurs();
    for (const Journal& x : j) {
        EXPECT_EQ(x.Evenements, 1);
        EXPECT_TRUE(x.Detruit);
    }
}

TEST(AttendreTravailleurs, TheWaitForTheEventsAloneLeavesTheWorkersFreeingThemselves)
{
    std::array<Journal, 2> j;
    std::atomic<bool> retenue{true};
    TEssai::Options o;
    o.Retenue = &retenue;
    TThread::Creer<TEssai>(j[0], o);
    TThread::Creer<TEssai>(j[1], TEssai::Options{});
    AttendreEvenementsTravailleurs();
    EXPECT_EQ(j[0].Evenements, 1);
    EXPECT_EQ(j[1].Evenements, 1);
    EXPECT_FALSE(j[0].Detruit);
    retenue = false;
    AttendreTravailleurs();
    EXPECT_TRUE(j[0].Detruit);
    EXPECT_TRUE(j[1].Detruit);
}

TEST(TraiterEvenementsUI, AHandlerThatThrowsStillLetsItsWorkerEnd)
{
    TBoucle boucle;
    Journal j;
    TEssai::Options o;
    o.Evenement = [](TThread*) { throw std::runtime_error("gestionnaire"); };
    TThread::Creer<TEssai>(j, o);
    boucle.AttendreReveil();
    EXPECT_THROW(TraiterEvenementsUI(), std::runtime_error);
    AttendreTravailleurs();
    EXPECT_TRUE(j.Detruit);
}

// Leaves the program with one worker whose event is queued and will never run, and one
// still running until told to stop. Both must be freed before the program ends.
[[noreturn]] void QuitterPendantLesTravaux()
{
    TBoucle boucle;
    Journal enAttente, enCours;
    TEssai::Options a;
    a.Adieu = "<attente>";
    TThread::Creer<TEssai>(enAttente, a);
    boucle.AttendreReveil();
    TEssai::Options o;
    o.JusquALArret = true;
    o.Adieu = "<travail>";
    TThread::Creer<TEssai>(enCours, o);
    while (!enCours.Execute)
        std::this_thread::yield();
    std::exit(enAttente.Evenements == 0 ? 7 : 1);
}

TEST(TThreadDeathTest, LeavingTheProgramStopsAndJoinsEveryWorker)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(QuitterPendantLesTravaux(), testing::ExitedWithCode(7),
                "<\\w+><\\w+>");  // both orders; simple enough for Windows's regexes
}
