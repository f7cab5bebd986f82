#include "ecriture.h"

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

bool EcrireSortie(const std::vector<std::string_view>& morceaux)
{
    std::vector<iovec> v;
    for (const std::string_view m : morceaux)
        if (!m.empty())
            v.push_back(iovec{const_cast<char*>(m.data()), m.size()});
    // One gathered write, repeated only if the system takes less.
    std::size_t i = 0;
    while (i < v.size()) {
        const int n = static_cast<int>(std::min<std::size_t>(v.size() - i, IOV_MAX));
        const ssize_t ecrit = writev(STDOUT_FILENO, &v[i], n);
        if (ecrit < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        std::size_t reste = static_cast<std::size_t>(ecrit);
        while (i < v.size() && reste >= v[i].iov_len)
            reste -= v[i++].iov_len;
        if (i < v.size()) {
            v[i].iov_base = static_cast<char*>(v[i].iov_base) + reste;
            v[i].iov_len -= reste;
        }
    }
    return true;
}
