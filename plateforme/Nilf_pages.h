// Faulting in fresh memory ahead of its first write, and giving a block's
// pages back ahead of its release.
#pragma once

#include <cstddef>

// Makes the whole pages inside [debut, debut + octets) present, as a write
// to each would, without changing what they hold: a thread can then fault
// in its own range of a large fresh block before a pass that must run on
// one thread writes the block (a fault costs a page's zeroing and some
// bookkeeping, about a microsecond). Memory the process already owns only
// (an allocation not yet written, say); the pages at either end that the
// range only partly covers are left alone. O(pages); does nothing where the
// system has no such call, or when it refuses (memory short: the write
// faults the pages in later, as it would have).
void PeuplerPages(void* debut, std::size_t octets) noexcept;

// Gives the whole pages inside [debut, debut + octets) back to the system,
// their contents lost (they read as zeros if touched again): for a block
// about to be freed, so that threads can each give back a range of it and
// the release itself has little left to do (on Linux, unmapping a page
// costs about as much as faulting it). Same bounds and costs as
// PeuplerPages; does nothing where the system has no such call.
void RendrePages(void* debut, std::size_t octets) noexcept;
