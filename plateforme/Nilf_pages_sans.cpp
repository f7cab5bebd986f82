// Pages faulted in and given back ahead where the system has no call for it
// (Nilf_pages.h).
#include "Nilf_pages.h"

// No call to fault pages in ahead or give them back early: the first write and the release do it.
void PeuplerPages(void*, std::size_t) noexcept {}
void RendrePages(void*, std::size_t) noexcept {}
