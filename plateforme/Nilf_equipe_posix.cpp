// The address wait on a POSIX system other than Linux: the standard library's
// atomic wait (Linux has its own file, Nilf_equipe_linux.cpp).
#include "Nilf_equipe_mot.h"

void equipe::AttendreMot(const std::atomic<std::uint32_t>& mot, std::uint32_t valeur) noexcept
{
    mot.wait(valeur, std::memory_order_acquire);
}

void equipe::ReveillerMot(std::atomic<std::uint32_t>& mot) noexcept
{
    mot.notify_all();
}
