// The process's resident memory, for tests of what the memo gives back.
#pragma once

#include <cstddef>

// In bytes: the resident set on POSIX, the working set on Windows.
std::size_t Resident();
