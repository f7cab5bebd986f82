// The program's account of its large memory (Nilf_comptes.h).
#include "Nilf_comptes.h"

#include <atomic>
#include <mutex>

namespace {

std::atomic<std::size_t> GOctets[NbProprietaires];
std::atomic<std::size_t> GTotal{0};
// The highest total and its split; written under the lock, which is taken
// only when a new highest total is reached.
std::atomic<std::size_t> GPic{0};
TReleveMemoire GAuPic;
std::mutex GVerrou;

TReleveMemoire Lire() noexcept
{
    TReleveMemoire r;
    for (int i = 0; i < NbProprietaires; ++i) {
        r.Octets[i] = GOctets[i].load(std::memory_order_relaxed);
        r.Total += r.Octets[i];
    }
    return r;
}

}  // namespace

namespace comptes {

void Prendre(Proprietaire p, std::size_t octets) noexcept
{
    GOctets[static_cast<int>(p)].fetch_add(octets, std::memory_order_relaxed);
    const std::size_t total = GTotal.fetch_add(octets, std::memory_order_relaxed) + octets;
    if (total <= GPic.load(std::memory_order_relaxed))
        return;
    std::lock_guard<std::mutex> verrou(GVerrou);
    if (total > GPic.load(std::memory_order_relaxed)) {
        GPic.store(total, std::memory_order_relaxed);
        GAuPic = Lire();
    }
}

void Rendre(Proprietaire p, std::size_t octets) noexcept
{
    GOctets[static_cast<int>(p)].fetch_sub(octets, std::memory_order_relaxed);
    GTotal.fetch_sub(octets, std::memory_order_relaxed);
}

TReleveMemoire Maintenant() noexcept
{
    return Lire();
}

TReleveMemoire AuPlusHaut() noexcept
{
    std::lock_guard<std::mutex> verrou(GVerrou);
    return GAuPic;
}

void RemettrePic() noexcept
{
    std::lock_guard<std::mutex> verrou(GVerrou);
    GAuPic = Lire();
    GPic.store(GAuPic.Total, std::memory_order_relaxed);
}

const char* Nom(Proprietaire p) noexcept
{
    switch (p) {
    case Proprietaire::Nombres: return "nombres";
    case Proprietaire::Limbes: return "limbes";
    case Proprietaire::Transformees: return "transformées";
    case Proprietaire::Resultat: return "résultat";
    case Proprietaire::Memo: return "mémo";
    }
    return "?";
}

}  // namespace comptes
