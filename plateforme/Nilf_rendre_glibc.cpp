// glibc keeps freed blocks below its mmap threshold in its arenas: malloc_trim hands their
// whole free pages back (madvise), in every arena, not only at the heap's top.
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "Nilf_rendre.h"

void RendreMemoireLibre() noexcept
{
    malloc_trim(0);
}

void RendrePages(void* debut, std::size_t octets) noexcept
{
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto a = (reinterpret_cast<std::uintptr_t>(debut) + page - 1) / page * page;
    const auto b = (reinterpret_cast<std::uintptr_t>(debut) + octets) / page * page;
    if (a < b)
        madvise(reinterpret_cast<void*>(a), b - a, MADV_DONTNEED);
}
