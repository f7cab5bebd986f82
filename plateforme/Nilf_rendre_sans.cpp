// Allocators that give their free pages back by themselves: nothing to do.
#include "Nilf_rendre.h"

void RendreMemoireLibre() noexcept {}
