// The fork handlers on POSIX: pthread_atfork (Nilf_fourche.h).
#include <pthread.h>

#include "Nilf_fourche.h"

void SurveillerFourche(void (*avant)(), void (*parent)(), void (*enfant)())
{
    pthread_atfork(avant, parent, enfant);
}
