// Giving back to the system the memory the process has freed but its allocator still keeps.
#pragma once

#include <cstddef>

// The free pages of every arena of the allocator go back to the system (on glibc the arenas
// of the threads keep hundreds of megabytes a finished run freed). Costs a pass over the
// allocator's free lists, a few milliseconds after a large run; does nothing where the
// allocator gives its pages back by itself.
void RendreMemoireLibre() noexcept;

// The whole pages inside [debut, debut + octets) go back to the system at once, their content
// lost (they read as zeros after); the block stays the caller's, freed as usual. For a large
// buffer read once from its start: what was read costs nothing while the rest is. O(pages);
// does nothing where the system offers no such call, or under a sanitizer.
void RendrePages(void* debut, std::size_t octets) noexcept;
