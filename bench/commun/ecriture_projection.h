// Writing a long text to a regular file by mapping the file's pages, so that
// several threads copy into them at once: a plain write to one file is one
// writer at a time on the usual file systems (the inode's lock), the
// mapping is not.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string_view>
#include <vector>

enum class TProjection {
    Impossible,  // refused before anything was copied: write the text another way
    Faite,       // the whole text is in the file
    Echec,       // the system refused a write (errno says why): part of the text may be in the file
};

// Copies the concatenation of `morceaux` (`total` bytes) into the file open
// on `fd` at offset `base`, on `parties` threads of the process's team
// (Nilf_parallele.h, at most its PartiesMax). Each thread takes the next
// window of the text not yet taken (a few megabytes, so that the process's
// resident size grows by no more than that per thread), maps it in the
// file, copies into it and unmaps it; a window the system will not map is
// written with pwrite. The file is first given its blocks for the text (so
// that a full disk is an error here, not a fault in the middle of a copy)
// and grows to base + total if it was shorter. Impossible when the file
// cannot be opened again for reading and writing or given its blocks (the
// range may then already be part of the file, which another writer
// overwrites). The file's offset is not changed. Costs one pass over the
// text, `parties` windows at a time.
TProjection EcrireParProjection(int fd, const std::vector<std::string_view>& morceaux,
                                std::size_t total, off_t base, std::size_t parties);
