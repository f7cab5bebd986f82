// A plain event loop standing for the UI thread's, for the headless driver and
// the tests: it is woken when a completion event is queued and runs the events
// only when its owner asks it to.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

#include "Nilf_thread.h"

class TBoucle : public TDispatcheur {
public:
    // Becomes the dispatcher of the thread that builds it (the UI thread).
    TBoucle();
    // Stops being the dispatcher.
    ~TBoucle() override;
    TBoucle(const TBoucle&) = delete;
    TBoucle& operator=(const TBoucle&) = delete;

    void Reveiller() override;

    // Waits until Reveiller() has been called since the previous wait returned or the
    // previous round of Tourner began.
    void AttendreReveil();
    // Runs the completion events as they are queued until `fini()` holds (checked after
    // each round of events, and once before waiting for the first).
    void Tourner(const std::function<bool()>& fini);

private:
    std::mutex FVerrou;
    std::condition_variable FSignal;
    bool FReveil = false;
};
