/*
 * Defines the one fraction that the UI thread and worker share.
 */
#include "Nilf_calculs.h"

TFraction FractionCourante{Naturel(), Naturel()};
