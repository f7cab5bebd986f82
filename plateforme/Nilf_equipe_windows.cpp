// The address wait on Windows: WaitOnAddress and WakeByAddressAll (Windows 8
// and later), which the standard library's atomic wait does not use with
// MinGW's threads. Under Wine they are in-process: a futex on Linux.
#include "Nilf_equipe_mot.h"

#include <windows.h>

#include <synchapi.h>

// std::atomic<std::uint32_t> holds its value alone, at its own address
// (lock-free, same size), which is the address the system waits on.
static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t));
static_assert(std::atomic<std::uint32_t>::is_always_lock_free);

void equipe::AttendreMot(const std::atomic<std::uint32_t>& mot, std::uint32_t valeur) noexcept
{
    WaitOnAddress(const_cast<std::atomic<std::uint32_t>*>(&mot), &valeur, sizeof valeur, INFINITE);
}

void equipe::ReveillerMot(std::atomic<std::uint32_t>& mot) noexcept
{
    WakeByAddressAll(&mot);
}
