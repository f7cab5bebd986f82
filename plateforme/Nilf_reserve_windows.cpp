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

// Addresses reserved for one block: 4 GB, or four times the block when it is
// larger, so that a memo grows far in place (past that it moves, as a block
// of the C library would). Not more: Windows reserves any range at no cost,
// but Wine keeps a byte per reserved page, which it writes when it reserves:
// a first reservation of 64 GB took 9 to 11 ms under Wine, one of 4 GB 0.7 ms
// (medians of 3), and the memo reserves its block between F9 and a long
// result's display.
constexpr std::size_t Reserve = std::size_t{4} << 30;

}  // namespace

void* ReserverBloc(std::size_t octets, bool)
{
    // Committed memory is made on first touch: there is no cheaper way to make it at once.
    const std::size_t voulu = std::max(Reserve, octets <= SIZE_MAX / 4 ? 4 * octets : octets);
    for (std::size_t r = voulu;; r = std::max(r / 2, octets)) {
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
    // A reservation is one range: its last page still this block's means all of it is. (The
    // pages a shrink decommitted may show as a region of their own.)
    char* suite = static_cast<char*>(p) + engage;
    MEMORY_BASIC_INFORMATION m{};
    if (VirtualQuery(static_cast<char*>(p) + nouveaux - 1, &m, sizeof m) != sizeof m
        || m.AllocationBase != p || m.State == MEM_FREE)
        return nullptr;
    return VirtualAlloc(suite, nouveaux - engage, MEM_COMMIT, PAGE_READWRITE) ? p : nullptr;
}

void RetrecirBloc(void* p, std::size_t octets, std::size_t nouveaux) noexcept
{
    // The whole pages past the new end are decommitted; their addresses stay this block's.
    SYSTEM_INFO s;
    GetSystemInfo(&s);
    const std::size_t page = s.dwPageSize;
    const std::size_t garde = (nouveaux + page - 1) / page * page, fin = (octets + page - 1) / page * page;
    if (fin > garde)
        VirtualFree(static_cast<char*>(p) + garde, fin - garde, MEM_DECOMMIT);
}

void LibererBloc(void* p, std::size_t)
{
    VirtualFree(p, 0, MEM_RELEASE);
}
