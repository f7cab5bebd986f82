// The address wait on POSIX: the standard library's atomic wait, a futex on
// Linux, which makes no system call to wake a word nobody sleeps on.
#include "Nilf_equipe_mot.h"

void equipe::AttendreMot(const std::atomic<std::uint32_t>& mot, std::uint32_t valeur) noexcept
{
    mot.wait(valeur, std::memory_order_acquire);
}

void equipe::ReveillerMot(std::atomic<std::uint32_t>& mot) noexcept
{
    mot.notify_all();
}
