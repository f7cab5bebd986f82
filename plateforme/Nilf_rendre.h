// Giving back to the system the memory the process has freed but its allocator still keeps.
#pragma once

// The free pages of every arena of the allocator go back to the system (on glibc the arenas
// of the threads keep hundreds of megabytes a finished run freed). Costs a pass over the
// allocator's free lists, a few milliseconds after a large run; does nothing where the
// allocator gives its pages back by itself.
void RendreMemoireLibre() noexcept;
