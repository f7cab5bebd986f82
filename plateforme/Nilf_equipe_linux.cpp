// The address wait on Linux: the futex itself. The standard library's atomic
// wait, which ends in the same futex, first spins and calls sched_yield four
// times at each wait, and on a loaded machine a team thread or its caller
// then gave its core away at every pass: 25/693551 on 15 cores took 1.08
// times the time it took with condition variables; with the futex alone,
// 0.92 times (medians of 21 pairs each).
#include "Nilf_equipe_mot.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>

// std::atomic<std::uint32_t> holds its value alone, at its own address, which
// is the futex word.
static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t));
static_assert(std::atomic<std::uint32_t>::is_always_lock_free);

void equipe::AttendreMot(const std::atomic<std::uint32_t>& mot, std::uint32_t valeur) noexcept
{
    // Returns at once when mot no longer holds valeur, or on a signal (EINTR).
    syscall(SYS_futex, &mot, FUTEX_WAIT_PRIVATE, valeur, nullptr, nullptr, 0);
}

void equipe::ReveillerMot(std::atomic<std::uint32_t>& mot) noexcept
{
    syscall(SYS_futex, &mot, FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}
