#include "ecriture.h"

#include <windows.h>

#include <algorithm>

bool EcrireSortie(const std::vector<std::string_view>& morceaux)
{
    // The handle itself, below the C library's text mode; a piece in writes of at most 1 GB.
    const HANDLE sortie = GetStdHandle(STD_OUTPUT_HANDLE);
    for (std::string_view m : morceaux) {
        while (!m.empty()) {
            DWORD ecrit = 0;
            const auto n = static_cast<DWORD>(std::min<std::size_t>(m.size(), DWORD{1} << 30));
            if (!WriteFile(sortie, m.data(), n, &ecrit, nullptr) || ecrit == 0)
                return false;
            m.remove_prefix(ecrit);
        }
    }
    return true;
}
