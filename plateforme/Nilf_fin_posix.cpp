// The process's end on POSIX: nothing to do for the threads kept (Nilf_fin.h).
#include "Nilf_fin.h"

void SurveillerFin(void (*)())
{
}
