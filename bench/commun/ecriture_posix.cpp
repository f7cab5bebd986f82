// Standard output written whole from pieces, on POSIX (ecriture.h).
#include "ecriture.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "Nilf_coeurs.h"
#include "ecriture_projection.h"

namespace {

// From this many bytes a thread, a regular file is written by several
// threads at once, into windows of the file's mapped pages: the copy into
// the system's pages then runs on every core instead of one.
constexpr std::size_t OctetsParPartie = std::size_t{4} << 20;

// One gathered write of the pieces, repeated only if the system takes less;
// false when the system refuses (errno says why).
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

// The text written whole, or false with errno set.
bool Ecrire(const std::vector<std::string_view>& morceaux)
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
    switch (EcrireParProjection(STDOUT_FILENO, morceaux, total, base, parties)) {
    case TProjection::Impossible:
        return EcrireALaSuite(morceaux);
    case TProjection::Echec:
        return false;
    case TProjection::Faite:
        break;
    }
    // The file's offset after the text, as one write would have left it.
    return lseek(STDOUT_FILENO, base + static_cast<off_t>(total), SEEK_SET) >= 0;
}

}  // namespace

int EcrireSortie(const std::vector<std::string_view>& morceaux)
{
    // A closed pipe's EPIPE and a size limit's EFBIG come back from the
    // write, instead of a signal that ends the process without a word.
    signal(SIGPIPE, SIG_IGN);
    signal(SIGXFSZ, SIG_IGN);
    errno = 0;
    if (Ecrire(morceaux))
        return 0;
    // A refusal that left errno unset (a write of no byte) is an input-output error.
    return errno != 0 ? errno : EIO;
}
