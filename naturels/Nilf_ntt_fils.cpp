// How many threads a product's primes and a pass's ranges may take.
#include "Nilf_ntt_fils.h"

#include <algorithm>
#include <atomic>

#include "Nilf_coeurs.h"
#include "Nilf_limbes.h"
#include "Nilf_ntt.h"
#include "Nilf_pages.h"
#include "Nilf_parallele.h"
#include "Nilf_seuils.h"

namespace ntt {
namespace {

std::atomic<bool> GParallele{true};

// From this transform length on, a transform and its pointwise steps run on
// threads, one more per SeuilParallele coefficients.
constexpr std::size_t SeuilParallele = seuils::TransformeeParFil;

}  // namespace

int Fils(std::size_t longueur)
{
    if (longueur < SeuilParallele)
        return 0;
    return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(parallele::FilsEnPlus()),
                                                  longueur / SeuilParallele - 1));
}

void UtiliserFils(bool oui)
{
    GParallele.store(oui, std::memory_order_relaxed);
}

}  // namespace ntt

int parallele::Parties(std::size_t n)
{
    if (n < Minimum)
        return 1;
    return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(1 + FilsEnPlus()),
                                                  n / (Minimum / 2)));
}

int parallele::FilsEnPlus()
{
    if (!ntt::GParallele.load(std::memory_order_relaxed))
        return 0;
    static const unsigned coeurs = CoeursDisponibles();  // reads a few files
    return std::min<int>(PartiesMax - 1, static_cast<int>(coeurs) - 1);
}

void parallele::RendreAvantLiberation(void* bloc, std::size_t octets) noexcept
{
    const int parts = Parties(octets / sizeof(limbes::Limbe));
    if (parts == 1)
        return;
    char* const debut = static_cast<char*>(bloc);
    try {
        EnParties(parts, [&](int k) {
            const std::size_t a = Borne(octets, k, parts);
            RendrePages(debut + a, Borne(octets, k + 1, parts) - a);
        });
    } catch (...) {
        // A stop seen at the end, or no thread: the release gives back what is left.
    }
}
