// Standard output written whole, byte for byte, from pieces.
#pragma once

#include <string_view>
#include <vector>

// The pieces in order, in as few system calls as the system allows (one
// gathered write on POSIX), with no conversion of line breaks (Windows' text
// mode is bypassed). False when the system refuses.
bool EcrireSortie(const std::vector<std::string_view>& morceaux);
