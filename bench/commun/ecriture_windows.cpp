// Standard output written whole from pieces, on Windows (ecriture.h).
#include "ecriture.h"

#include <windows.h>

#include <algorithm>

int EcrireSortie(const std::vector<std::string_view>& morceaux)
{
    // The handle itself, below the C library's text mode; a piece in writes of at most 1 GB.
    const HANDLE sortie = GetStdHandle(STD_OUTPUT_HANDLE);
    for (std::string_view m : morceaux) {
        while (!m.empty()) {
            DWORD ecrit = 0;
            const auto n = static_cast<DWORD>(std::min<std::size_t>(m.size(), DWORD{1} << 30));
            if (!WriteFile(sortie, m.data(), n, &ecrit, nullptr)) {
                const DWORD code = GetLastError();
                return code != ERROR_SUCCESS ? static_cast<int>(code) : ERROR_WRITE_FAULT;
            }
            // A write that took nothing would be repeated for ever.
            if (ecrit == 0)
                return ERROR_WRITE_FAULT;
            m.remove_prefix(ecrit);
        }
    }
    return 0;
}
