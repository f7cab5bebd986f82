#include "Nilf_fourche.h"

void SurveillerFourche(void (*)(), void (*)(), void (*)())
{
}
