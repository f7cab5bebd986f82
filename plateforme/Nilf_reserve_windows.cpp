// Blocks on Windows: a range of addresses reserved (MEM_RESERVE, which costs
// no memory) of up to Reserve bytes, of which the block's pages are committed
// (MEM_COMMIT, zero-filled when first touched); growing commits the pages that
// follow, in place, as long as the reservation reaches. Where the address space
// is bounded (a 32-bit process, a limit under Wine), a smaller reservation is
// tried, down to the block itself.
#include "Nilf_reserve.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

namespace {

// Addresses reserved for one block: 64 GB, a small share of 64-bit Windows'
// 128 TB, so that a memo grows to any size memory allows without moving.
constexpr std::size_t Reserve = std::size_t{64} << 30;

}  // namespace

void* ReserverBloc(std::size_t octets, bool)
{
    // Committed memory is made on first touch: there is no cheaper way to make it at once.
    for (std::size_t r = std::max(Reserve, octets);; r = std::max(r / 2, octets)) {
        if (void* p = VirtualAlloc(nullptr, r, MEM_RESERVE, PAGE_NOACCESS)) {
            if (VirtualAlloc(p, octets, MEM_COMMIT, PAGE_READWRITE))
                return p;
            VirtualFree(p, 0, MEM_RELEASE);
            return nullptr;
        }
        if (r == octets)
            return nullptr;
    }
}

void* AgrandirBloc(void* p, std::size_t octets, std::size_t nouveaux)
{
    // The pages committed so far end at the first page boundary from `octets` on; what
    // follows must still be reserved for this block, far enough.
    SYSTEM_INFO s;
    GetSystemInfo(&s);
    const std::size_t page = s.dwPageSize;
    const std::size_t engage = (octets + page - 1) / page * page;
    if (nouveaux <= engage)
        return p;
    char* suite = static_cast<char*>(p) + engage;
    MEMORY_BASIC_INFORMATION m{};
    if (VirtualQuery(suite, &m, sizeof m) != sizeof m || m.State != MEM_RESERVE || m.AllocationBase != p
        || m.RegionSize < nouveaux - engage)
        return nullptr;
    return VirtualAlloc(suite, nouveaux - engage, MEM_COMMIT, PAGE_READWRITE) ? p : nullptr;
}

void LibererBloc(void* p, std::size_t)
{
    VirtualFree(p, 0, MEM_RELEASE);
}
