// Nilfrac: a proper fraction as a sum of unit fractions, by the greedy algorithm.
#include "Nilf_options.h"
#include "Nilf_programme.h"

int main(int argc, char** argv)
{
    if (RepondreOption(argc, argv, stdout))
        return 0;
    return ProgrammeNilfrac(argc, argv);
}
