// The UI thread's side of the worker threads on Qt: a wake-up posted from any
// thread becomes an event of the UI thread's event loop (a modal dialog's
// included), which runs the queued completion events.
#pragma once

#include <QObject>
#include <atomic>

#include "Nilf_thread.h"

class TDispatcheurQt : public QObject, public TDispatcheur {
public:
    // Becomes the dispatcher; to be built on the UI thread, after the application object.
    TDispatcheurQt();
    // Stops being the dispatcher (every worker must be over by then).
    ~TDispatcheurQt() override;

    void Reveiller() override;

protected:
    bool event(QEvent* e) override;

private:
    std::atomic<bool> FPoste{false};   // a wake-up event is queued and not yet handled
    bool FEnCours = false;             // completion events are running (a nested loop must not)
    bool FARefaire = false;            // a wake-up came in while they ran
};
