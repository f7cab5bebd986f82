// Nilfrac: a proper fraction as a sum of unit fractions, by the greedy algorithm.
#include "Nilf_programme.h"

int main(int argc, char** argv)
{
    return ProgrammeNilfrac(argc, argv);
}
