// Pages faulted in and given back ahead on Linux: madvise (Nilf_pages.h).
#include "Nilf_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

// Linux 5.14 on; an older kernel answers EINVAL and the pages are faulted in by the write.
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace {

// madvise over the whole pages inside [debut, debut + octets).
void Conseiller(void* debut, std::size_t octets, int conseil) noexcept
{
    static const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(debut);
    const std::uintptr_t premiere = (a + page - 1) / page * page, fin = (a + octets) / page * page;
    if (fin > premiere)
        (void)madvise(reinterpret_cast<void*>(premiere), fin - premiere, conseil);
}

}  // namespace

void PeuplerPages(void* debut, std::size_t octets) noexcept
{
    Conseiller(debut, octets, MADV_POPULATE_WRITE);
}

void RendrePages(void* debut, std::size_t octets) noexcept
{
    Conseiller(debut, octets, MADV_DONTNEED);
}
