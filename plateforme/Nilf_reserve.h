// Large blocks of memory straight from the system, which can grow without
// their content being copied: on Linux mapped pages that mremap grows (moving
// them when the addresses beyond are taken); on Windows a range of addresses
// reserved well beyond the block, whose pages are committed as it grows, so
// that it grows in place.
#pragma once

#include <cstddef>

// A block of `octets` readable and writable bytes, zero-filled, or nullptr when
// the system refuses. peupler: every page is made at once (where the system
// offers it: Linux's MAP_POPULATE), which costs far less than one fault per
// page when the block is then filled whole. O(octets) with peupler, else O(1).
void* ReserverBloc(std::size_t octets, bool peupler);

// Grows the block at p from `octets` to `nouveaux` > octets bytes, its content
// kept at the same offsets and nothing copied: its address afterwards (on Linux
// it may have moved; on Windows it is p), or nullptr when the system refuses,
// the block then unchanged. O(nouveaux - octets) at most.
void* AgrandirBloc(void* p, std::size_t octets, std::size_t nouveaux);

// Shrinks the block at p from `octets` to `nouveaux` < octets bytes in place,
// the pages past the new end given back to the system (on Windows they stay
// reserved, for AgrandirBloc). O(pages given back).
void RetrecirBloc(void* p, std::size_t octets, std::size_t nouveaux) noexcept;

// Gives a block of ReserverBloc or AgrandirBloc back, `octets` its current size.
void LibererBloc(void* p, std::size_t octets);
