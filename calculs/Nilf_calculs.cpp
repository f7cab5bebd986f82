// The fraction being decomposed (Nilf_calculs.h).
#include "Nilf_calculs.h"

TFraction FractionCourante{Naturel(), Naturel()};
