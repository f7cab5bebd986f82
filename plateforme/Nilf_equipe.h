// A team of threads kept for the process's life, so that the parts of a long
// operation start on threads already there rather than on new ones: a thread's
// creation and join cost some tens of microseconds on Linux and about 2 ms
// under Wine, for each of a product's many passes.
//
// A team thread that has no part waits on its own condition variable and
// costs nothing. Threads are started on demand, never more than the largest
// number ever asked for at once, and are not stopped: the process's end takes
// them (what they hold then is reachable from the team, not leaked). After a
// fork the child's team is empty, since the child has none of the parent's
// threads.
#pragma once

#include <condition_variable>
#include <mutex>

namespace equipe {

// One call's parts, run by Partager on team threads.
class TLot {
public:
    // Part `part`, on a team thread; must not throw.
    virtual void Executer(int part) noexcept = 0;

    // Waits until the n parts that Partager handed out for this lot have
    // returned (Rendre).
    void Attendre(int n) noexcept;
    // Said by a team thread once its part is over; the lot is not touched after.
    void Rendre() noexcept;

protected:
    ~TLot() = default;

private:
    std::mutex FM;
    std::condition_variable FCV;
    int FRendues = 0;
};

// Hands parts premier, premier + 1, ... (below parts) of lot to idle team
// threads, starting new ones while the team has fewer than `plafond`, and
// returns how many it handed out: parts [premier, premier + n) then run on
// the team, the caller runs the others, then calls lot.Attendre(n). 0 when no
// thread can be had. O(n), no allocation beyond a new thread's.
int Partager(TLot& lot, int premier, int parts, int plafond) noexcept;

}  // namespace equipe
