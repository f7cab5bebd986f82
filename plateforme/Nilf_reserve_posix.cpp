// Blocks on Linux: anonymous private mappings, grown by mremap.
#include "Nilf_reserve.h"

#include <sys/mman.h>
#include <unistd.h>

void* ReserverBloc(std::size_t octets, bool peupler)
{
    int options = MAP_PRIVATE | MAP_ANONYMOUS;
#ifdef MAP_POPULATE
    if (peupler)
        options |= MAP_POPULATE;
#else
    (void)peupler;
#endif
    void* p = mmap(nullptr, octets, PROT_READ | PROT_WRITE, options, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
}

void* AgrandirBloc(void* p, std::size_t octets, std::size_t nouveaux)
{
#ifdef MREMAP_MAYMOVE
    void* q = mremap(p, octets, nouveaux, MREMAP_MAYMOVE);
    return q == MAP_FAILED ? nullptr : q;
#else
    (void)p, (void)octets, (void)nouveaux;
    return nullptr;
#endif
}

void RetrecirBloc(void* p, std::size_t octets, std::size_t nouveaux) noexcept
{
    // munmap of the whole pages past the new end; the partial one stays mapped.
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t garde = (nouveaux + page - 1) / page * page, fin = (octets + page - 1) / page * page;
    if (fin > garde)
        munmap(static_cast<char*>(p) + garde, fin - garde);
}

void LibererBloc(void* p, std::size_t octets)
{
    munmap(p, octets);
}
