#include "Nilf_pages.h"

// No call to fault pages in ahead or give them back early: the first write and the release do it.
void PeuplerPages(void*, std::size_t) noexcept {}
void RendrePages(void*, std::size_t) noexcept {}
