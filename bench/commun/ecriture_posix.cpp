#include "ecriture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <thread>

#include "Nilf_coeurs.h"

namespace {

// From this many bytes a part, a regular file is written by several threads
// at once, each its own range (pwrite): the copy into the system's pages
// then runs on every core instead of one.
constexpr std::size_t OctetsParPartie = std::size_t{64} << 20;

// One gathered write of the pieces, repeated only if the system takes less.
bool EcrireALaSuite(const std::vector<std::string_view>& morceaux)
{
    std::vector<iovec> v;
    for (const std::string_view m : morceaux)
        if (!m.empty())
            v.push_back(iovec{const_cast<char*>(m.data()), m.size()});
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

// Bytes [a, b) of the pieces' concatenation to the file at offset base + a.
bool EcrireTranche(const std::vector<std::string_view>& morceaux, std::size_t a, std::size_t b,
                   off_t base)
{
    std::size_t debut = 0;  // offset of the current piece in the concatenation
    for (const std::string_view m : morceaux) {
        const std::size_t fin = debut + m.size();
        for (std::size_t x = std::max(a, debut); x < std::min(b, fin);) {
            const ssize_t ecrit = pwrite(STDOUT_FILENO, m.data() + (x - debut),
                                         std::min(b, fin) - x, base + static_cast<off_t>(x));
            if (ecrit < 0 && errno == EINTR)
                continue;
            if (ecrit <= 0)
                return false;
            x += static_cast<std::size_t>(ecrit);
        }
        debut = fin;
    }
    return true;
}

}  // namespace

bool EcrireSortie(const std::vector<std::string_view>& morceaux)
{
    std::size_t total = 0;
    for (const std::string_view m : morceaux)
        total += m.size();
    struct stat s {};
    const int drapeaux = fcntl(STDOUT_FILENO, F_GETFL);
    const off_t base = lseek(STDOUT_FILENO, 0, SEEK_CUR);
    const std::size_t parties = std::min<std::size_t>(CoeursDisponibles(), total / OctetsParPartie);
    // A pipe, a terminal or a file opened for appending takes the bytes in order only.
    if (parties < 2 || fstat(STDOUT_FILENO, &s) != 0 || !S_ISREG(s.st_mode) || drapeaux < 0
        || (drapeaux & O_APPEND) != 0 || base < 0)
        return EcrireALaSuite(morceaux);
    std::atomic<bool> echec{false};
    std::vector<std::thread> fils;
    const auto borne = [&](std::size_t k) { return total / parties * k + std::min(k, total % parties); };
    try {
        for (std::size_t k = 1; k < parties; ++k)
            fils.emplace_back([&, k] {
                if (!EcrireTranche(morceaux, borne(k), borne(k + 1), base))
                    echec = true;
            });
    } catch (...) {
        echec = true;  // no thread: the ranges not started are written below
    }
    if (!EcrireTranche(morceaux, 0, borne(1), base))
        echec = true;
    for (std::size_t k = fils.size() + 1; k < parties; ++k)
        if (!EcrireTranche(morceaux, borne(k), borne(k + 1), base))
            echec = true;
    for (std::thread& f : fils)
        f.join();
    // The file's offset after the text, as one write would have left it.
    return !echec && lseek(STDOUT_FILENO, base + static_cast<off_t>(total), SEEK_SET) >= 0;
}
