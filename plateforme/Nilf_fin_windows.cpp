// The process's end on Windows: the threads kept are stopped at exit
// (Nilf_fin.h).
#include <cstdlib>

#include "Nilf_fin.h"

void SurveillerFin(void (*arreter)())
{
    std::atexit(arreter);
}
