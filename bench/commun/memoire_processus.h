// Memory of the benchmark's own process, from /proc (Linux).
#pragma once

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

// A field of /proc/self/status in kilobytes ("VmRSS:", "VmHWM:"), 0 if absent.
inline long LireStatutKio(const char* champ)
{
    std::ifstream f("/proc/self/status");
    std::string ligne;
    const std::size_t n = std::strlen(champ);
    while (std::getline(f, ligne))
        if (ligne.compare(0, n, champ) == 0)
            return std::atol(ligne.c_str() + n + 1);
    return 0;
}

// Starts the peak (VmHWM) again from the resident size now.
inline void RemettrePicMemoire()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
