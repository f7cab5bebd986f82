#include <pthread.h>

#include "Nilf_fourche.h"

void SurveillerFourche(void (*avant)(), void (*parent)(), void (*enfant)())
{
    pthread_atfork(avant, parent, enfant);
}
