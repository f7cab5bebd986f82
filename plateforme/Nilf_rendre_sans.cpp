// Allocators that give their free pages back by themselves, and the sanitizers' own:
// nothing to do.
#include "Nilf_rendre.h"

void RendreMemoireLibre() noexcept {}
