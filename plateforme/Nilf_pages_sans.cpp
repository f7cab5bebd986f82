#include "Nilf_pages.h"

// No call to fault pages in ahead: the first write does it.
void PeuplerPages(void*, std::size_t) noexcept {}
