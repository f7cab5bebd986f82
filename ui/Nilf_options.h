// The program's two options, the habit of every program on the PATH: --version and --help
// answer on standard output without a window. Nothing else is read from the command line:
// the toolkit's own options (-platform and the like) go to it, and any other argument is
// refused, named, before any display is looked for.
#pragma once

#include <cstdio>

// Reads the arguments in order, a toolkit's option with its value at a time. Returns -1 when
// the window is to open: no argument, or the toolkit's options only. Otherwise the code the
// program ends with, once it has answered: 0 at the first --help or --version (its answer on
// `sortie`), 2 at the first other argument, an option the program does not know or a word
// it does not expect, named on `erreurs` with the usage (Chaine::OptionInconnue,
// Chaine::ArgumentInattendu, Chaine::VoirAide).
int RepondreOptions(int argc, char** argv, std::FILE* sortie, std::FILE* erreurs);
