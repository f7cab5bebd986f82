// The program's entry: its two options answered without a window, else the program.
// Nilfrac: a proper fraction as a sum of unit fractions, by the greedy algorithm.
#include "Nilf_options.h"
#include "Nilf_programme.h"

int main(int argc, char** argv)
{
    if (const int code = RepondreOptions(argc, argv, stdout, stderr); code >= 0)
        return code;
    return ProgrammeNilfrac(argc, argv);
}
