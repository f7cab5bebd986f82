// glibc keeps freed blocks below its mmap threshold in its arenas: malloc_trim hands their
// whole free pages back (madvise), in every arena, not only at the heap's top.
#include <malloc.h>

#include "Nilf_rendre.h"

void RendreMemoireLibre() noexcept
{
    malloc_trim(0);
}
