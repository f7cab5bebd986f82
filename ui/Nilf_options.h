// The program's two options, the habit of every program on the PATH: --version and --help
// answer on standard output without a window. Nothing else is read from the command line
// (the toolkit's own options, -platform and the like, still go to it).
#pragma once

#include <cstdio>

// When the arguments are exactly one of the two options: writes its answer to `sortie` and
// returns true (the program then ends with code 0). Otherwise false, nothing written.
bool RepondreOption(int argc, char** argv, std::FILE* sortie);
