// A long text written to a regular file through its mapped pages, on Linux
// (ecriture_projection.h).
#include "ecriture_projection.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "Nilf_parallele.h"

namespace {

// Bytes mapped at a time by one thread, at most: the process's resident
// size counts the mapped file pages, so each thread holds at most this many
// at once (windows of 4 MiB made a 784 MB output 1.15 times slower). A text
// of fewer than two such windows a thread has windows of half a thread's
// share, so that every thread gets two, down to FenetreMin. The windows are
// not aligned on pages: a window's mapping starts on the page that holds
// its first byte.
constexpr std::size_t OctetsFenetre = std::size_t{8} << 20;
constexpr std::size_t FenetreMin = std::size_t{1} << 20;

// f(source, x, n) for each stretch of text bytes [x, x + n) inside [a, b)
// that one piece holds, from `source`, in order; stops at the first false.
template <class F>
bool ParMorceaux(const std::vector<std::string_view>& morceaux, std::size_t a, std::size_t b,
                 const F& f)
{
    std::size_t debut = 0;  // offset of the current piece in the concatenation
    for (const std::string_view m : morceaux) {
        const std::size_t fin = debut + m.size();
        const std::size_t x = std::max(a, debut), y = std::min(b, fin);
        if (x < y && !f(m.data() + (x - debut), x, y - x))
            return false;
        debut = fin;
        if (debut >= b)
            break;
    }
    return true;
}

// Text bytes [a, b) to `vers` (which is text byte a).
void Copier(const std::vector<std::string_view>& morceaux, std::size_t a, std::size_t b, char* vers)
{
    ParMorceaux(morceaux, a, b, [&](const char* source, std::size_t x, std::size_t n) {
        std::memcpy(vers + (x - a), source, n);
        return true;
    });
}

// The same bytes written with pwrite at file offset base + a, for a window
// that could not be mapped.
bool Ecrire(int f, const std::vector<std::string_view>& morceaux, std::size_t a, std::size_t b,
            off_t base)
{
    return ParMorceaux(morceaux, a, b, [&](const char* source, std::size_t x, std::size_t n) {
        for (std::size_t fait = 0; fait < n;) {
            const ssize_t k = pwrite(f, source + fait, n - fait, base + static_cast<off_t>(x + fait));
            if (k < 0 && errno == EINTR)
                continue;
            if (k <= 0)
                return false;
            fait += static_cast<std::size_t>(k);
        }
        return true;
    });
}

// Text bytes [x, y) into the file through a mapping of theirs, which starts
// on a page of the file: `ecart` bytes before text byte x.
bool Fenetre(int f, const std::vector<std::string_view>& morceaux, std::size_t x, std::size_t y,
             off_t base, std::size_t page)
{
    const std::size_t ecart = static_cast<std::size_t>(base + static_cast<off_t>(x)) % page;
    void* const vue = mmap(nullptr, ecart + (y - x), PROT_READ | PROT_WRITE, MAP_SHARED, f,
                           base + static_cast<off_t>(x) - static_cast<off_t>(ecart));
    if (vue == MAP_FAILED)
        return Ecrire(f, morceaux, x, y, base);
    Copier(morceaux, x, y, static_cast<char*>(vue) + ecart);
    munmap(vue, ecart + (y - x));
    return true;
}

}  // namespace

TProjection EcrireParProjection(int fd, const std::vector<std::string_view>& morceaux,
                                std::size_t total, off_t base, std::size_t parties)
{
    // The descriptor may be open for writing only (a shell's "> file"), and a
    // shared mapping that is written needs one open for reading too: the
    // same file opened again through /proc.
    const std::string chemin = "/proc/self/fd/" + std::to_string(fd);
    const int f = open(chemin.c_str(), O_RDWR | O_CLOEXEC);
    if (f < 0)
        return TProjection::Impossible;
    // The blocks first: a page of a mapping that the disk cannot hold would
    // otherwise end the process with SIGBUS in the middle of the copy.
    int r;
    do
        r = fallocate(f, 0, base, static_cast<off_t>(total));
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        close(f);
        return TProjection::Impossible;
    }
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Window k is text bytes [k w, (k + 1) w), the last one shorter; each
    // thread takes the next window not yet taken until none is left, so
    // that one slower than the others holds up no range of its own.
    const std::size_t fenetre = std::clamp(total / (2 * parties), FenetreMin, OctetsFenetre);
    const std::size_t fenetres = (total + fenetre - 1) / fenetre;
    std::atomic<std::size_t> suivante{0};
    // The first refusal's errno, for the caller's message: errno is each thread's own.
    std::atomic<bool> echec{false};
    std::atomic<int> erreur{0};
    const auto faire = [&] {
        for (std::size_t k; !echec && (k = suivante++) < fenetres;)
            if (!Fenetre(f, morceaux, k * fenetre, std::min(total, (k + 1) * fenetre), base, page)) {
                int attendu = 0;
                erreur.compare_exchange_strong(attendu, errno);
                echec = true;
            }
    };
    // On the process's team of threads, which the run has started already; a
    // part no thread can be had for finds the windows taken.
    parallele::EnParties(static_cast<int>(std::min<std::size_t>(parties, parallele::PartiesMax)),
                         [&](int) { faire(); });
    close(f);
    if (!echec)
        return TProjection::Faite;
    errno = erreur;
    return TProjection::Echec;
}
