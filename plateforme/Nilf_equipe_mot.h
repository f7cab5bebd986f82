// Sleeping on a 32-bit word until another thread changes it, for the team of
// threads (Nilf_equipe.cpp): the system's address wait, one file per system
// (Nilf_equipe_linux.cpp, Nilf_equipe_windows.cpp, Nilf_equipe_posix.cpp for
// other POSIX systems). None goes through Wine's server under Wine, unlike a
// condition variable of MinGW's threads, whose every wait and wake-up is a
// round trip to it (tens of microseconds).
#pragma once

#include <atomic>
#include <cstdint>

namespace equipe {

// Blocks while mot holds valeur; may also return without a change, so the
// caller loops on its own condition, reading mot again (with the ordering it
// needs: this orders nothing).
void AttendreMot(const std::atomic<std::uint32_t>& mot, std::uint32_t valeur) noexcept;

// Wakes every thread blocked on mot in AttendreMot. Called after mot changed;
// costs one system call when a thread sleeps there.
void ReveillerMot(std::atomic<std::uint32_t>& mot) noexcept;

}  // namespace equipe
