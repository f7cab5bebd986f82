// The process's resident memory, from the process's memory counters (resident.h).
#include <windows.h>
#include <psapi.h>

#include "resident.h"

std::size_t Resident()
{
    PROCESS_MEMORY_COUNTERS c{};
    c.cb = sizeof c;
    return GetProcessMemoryInfo(GetCurrentProcess(), &c, sizeof c) ? c.WorkingSetSize : 0;
}
