// Worker threads and their hand-over to the UI thread.
//
// A TThread runs its Execute() on a thread of its own. When the run is over
// (normally or through an exception), its completion event OnTerminate is
// queued for the UI thread and the worker waits until the UI thread has run
// it; then the worker frees the object (when FreeOnTerminate) and ends.
// The UI thread is reached through a TDispatcheur: the toolkit's event loop,
// or the plain loop of Nilf_boucle.h.
//
// Before leaving main, the program stops its workers and waits for them
// (Terminate, then AttendreTravailleurs). As a last resort, the exit itself
// tells every live worker to stop and joins it without running its completion
// event; but statics built after the first thread was created (tables that a
// library builds lazily during a run) are destroyed before that happens.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <utility>

// The UI thread's side, implemented by the toolkit (Qt in ui/ or plateforme/qt/) or by the plain
// event loop of the tests and the headless driver.
class TDispatcheur {
public:
    virtual ~TDispatcheur() = default;
    // Called from any thread after an event was queued: the UI thread must soon call
    // TraiterEvenementsUI() from its event loop (never re-entrantly from inside a handler).
    // It is called with the workers' lock held: it may only post a wake-up, never run events
    // or call back into this unit.
    virtual void Reveiller() = 0;
};

// UI thread, at start-up (nullptr to forget it before destroying it).
void DefinirDispatcheur(TDispatcheur* d);
// UI thread: runs the queued completion events, those queued meanwhile included.
// True when at least one ran. An exception from a handler goes to the caller; the worker
// concerned is released all the same, and the events still queued wait for the next call.
bool TraiterEvenementsUI();
// UI thread: runs completion events as they come until every worker thread has finished and been
// freed (used when the window closes during a run). Never deadlocks, as long as it is not called
// from inside a completion handler (that handler's worker waits for it to return).
void AttendreTravailleurs();
// UI thread: the same until every worker's completion event has run; the workers may then
// still be freeing what their runs held (AttendreTravailleurs waits for that too).
void AttendreEvenementsTravailleurs();

class TThread {
public:
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;
    virtual ~TThread();

    // Builds a T from `args` and starts its thread once the object is complete, so that
    // Execute never sees a half-built object. The only way to create a thread: T's
    // constructor may be private if T befriends TThread.
    template <class T, class... A>
    static T* Creer(A&&... args)
    {
        T* t = new T(std::forward<A>(args)...);
        try {
            t->Demarrer();
        } catch (...) {
            delete t;
            throw;
        }
        return t;
    }

    // Any thread: asks the run to stop. Execute polls Terminated(); a request that comes
    // before the run begins skips Execute altogether.
    void Terminate() noexcept { FTerminated.store(true); }
    bool Terminated() const noexcept { return FTerminated.load(); }
    // The flag behind Terminated, for code that polls it without the object.
    const std::atomic<bool>& DrapeauTerminated() const noexcept { return FTerminated; }

    // Whether the worker frees the object once the completion event has run (read after it).
    // Without it, the creator deletes the object once OnTerminate has run, or after
    // AttendreTravailleurs().
    std::atomic<bool> FreeOnTerminate{false};
    // The completion event, run on the UI thread with the object as Sender. Set before the
    // thread starts (in the constructor). It must not delete Sender.
    std::function<void(TThread* Sender)> OnTerminate;

    // The exception that left Execute, or null. Read on the UI thread from OnTerminate on.
    std::exception_ptr FatalException() const { return FFatalException; }

    // For tests: while held, every thread created waits before its run begins (before it looks
    // at Terminated), until released.
    static void RetenirDemarrages(bool retenir);

protected:
    TThread() = default;
    // The run, on the worker thread.
    virtual void Execute() = 0;

private:
    struct Travailleur;
    friend struct RegistreTravailleurs;

    void Demarrer();
    void Corps(Travailleur* travailleur);

    std::atomic<bool> FTerminated{false};
    std::exception_ptr FFatalException;
};
