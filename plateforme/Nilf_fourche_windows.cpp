// The fork handlers on Windows, which has no fork: none (Nilf_fourche.h).
#include "Nilf_fourche.h"

void SurveillerFourche(void (*)(), void (*)(), void (*)())
{
}
