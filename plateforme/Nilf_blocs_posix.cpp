// Large blocks on POSIX: the C library's, nothing kept.
#include "Nilf_blocs.h"

#include <new>

namespace blocs {

void* Prendre(std::size_t octets)
{
    return ::operator new(octets, std::align_val_t{64});
}

void Rendre(void* bloc) noexcept
{
    ::operator delete(bloc, std::align_val_t{64});
}

void Liberer(void* bloc) noexcept
{
    Rendre(bloc);
}

void Ceder(std::size_t) noexcept {}

std::size_t EnReserve() noexcept
{
    return 0;
}

void ToutRendre() noexcept {}

}  // namespace blocs
