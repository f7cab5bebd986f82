// The process's resident memory, read from /proc (resident.h).
#include <fstream>
#include <unistd.h>

#include "resident.h"

std::size_t Resident()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t taille = 0, resident = 0;
    statm >> taille >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}
