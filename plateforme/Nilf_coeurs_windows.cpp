// The cores on Windows: the processors of the process's affinity mask (those
// of its processor group, where a machine has more than 64).
#include "Nilf_coeurs.h"

#include <windows.h>

#include <algorithm>
#include <bit>
#include <thread>

unsigned CoeursDisponibles()
{
    DWORD_PTR processus = 0, systeme = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &processus, &systeme) && processus != 0)
        return static_cast<unsigned>(std::popcount(static_cast<unsigned long long>(processus)));
    return std::max(std::thread::hardware_concurrency(), 1u);
}
