// Control over the allocations of the other threads (the workers), to hold a
// worker at a known point or to make memory run out, the way a large run would.
// Allocations made by the thread that armed a mode are never affected.
#pragma once

#include <cstddef>

namespace Allocations {

// The first allocation of at least `taille` bytes by another thread waits until Relacher().
void Retenir(std::size_t taille);
// Waits until a thread is held by Retenir.
void AttendreRetenue();
void Relacher();

// Every allocation of at least `taille` bytes by another thread fails with std::bad_alloc,
// until Accepter().
void Refuser(std::size_t taille);
void Accepter();

}  // namespace Allocations
