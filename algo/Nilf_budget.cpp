#include "Nilf_budget.h"

#include <atomic>
#include <optional>

#include "Nilf_limbes.h"
#include "Nilf_ntt.h"

namespace {

// The costs of one step, in bytes per cell of the denominator (n cells; the
// term k = q + 1 has about as many, the numerator only a few) and per
// character of the result. A cell is one byte, a limb nine cells in four
// bytes (0.45 byte per cell).
//
// The step (Etape) holds at once the denominator (n) and k (n; the quotient q
// is freed before the product), then for Den k, of about 2n cells (2n/9
// limbs), one of two ways.
//
// A product (a long numerator): both operands in limbs (0.9n), the limbs of
// the product (0.9n), and the transforms' work space: three primes' residues
// and, when they run on threads, three work areas, each a power of two at
// most twice the product's 2n/9 limbs, four bytes a limb: 3 x 4 x 4n/9 = 5.3n
// each, 10.7n in all (past the longest transform the product goes in pieces,
// less). The work space is freed before the product's limbs are written, and
// the product's cells (2n) replace the limbs. Peak: 2n + 1.8n + 10.7n,
// rounded up to 16n.
constexpr std::uint64_t OctetsProduitParChiffre = 16;
// A square (a short numerator: Num k² - m k): k in limbs (0.45n), two limbs
// more than its square (0.9n), and the residues of the square alone: a power
// of two below 1.6 times the 2n/9 coefficients, or the coefficients and a
// folded tail of at most an eighth of the length per thread, 3 x 4 x 1.6 x
// 2n/9 = 4.3n; no other work area. Then the product's cells (2n) beside its
// limbs. Peak: 2n + 1.35n + 4.3n, rounded up to 8n.
constexpr std::uint64_t OctetsCarreParChiffre = 8;
// Past the longest transform (LongueurMax coefficients, T) the square goes in
// pieces: the residues (3 x 4 x 2n/9 = 2.7n) and, per thread, every piece
// transformed and one diagonal, (ka + 1) T u32 with ka T < 2n/9 + T: 2.7n +
// 3 x 4 x 2T bytes in all. Peak: 2n + 1.35n + 5.3n + 24T, within 8n + 24T.
constexpr std::uint64_t OctetsMorceauxCarre = 3 * 4 * 2 * std::uint64_t{ntt::LongueurMax};
// The division alone: the quotient, one byte a cell, beside the denominator.
constexpr std::uint64_t OctetsQuotientParChiffre = 1;
// After the step the term's digits go straight into a piece of their own,
// one byte a digit, which joins the result's pieces: the result is never
// copied to grow.
constexpr std::uint64_t OctetsTexteParChiffre = 1;
// Showing the result: the memo keeps two bytes a character and a margin of
// an eighth for growth, while the worker's pieces (one byte a character) are
// read slice by slice and freed. The headless driver writes the pieces as
// they are and takes less.
constexpr double OctetsMemoParCaractere = 2.25;

std::atomic<const TSourcesMemoire*> GSources{nullptr};
std::atomic<std::uint64_t> GPlancher{PlancherParDefaut};

}  // namespace

std::uint64_t BesoinEtape(std::size_t chiffres, std::size_t caracteres, TGenreEtape genre)
{
    const std::uint64_t n = chiffres, r = caracteres;
    // With a product, the term's piece comes once the product's work space is freed, well
    // within its peak.
    std::uint64_t etape = (OctetsQuotientParChiffre + OctetsTexteParChiffre) * n;
    if (genre == TGenreEtape::Produit)
        etape = OctetsProduitParChiffre * n;
    else if (genre == TGenreEtape::Carre)
        etape = OctetsCarreParChiffre * n
                + (2 * (n / limbes::ChiffresParLimbe) > ntt::LongueurMax ? OctetsMorceauxCarre : 0);
    const auto memo = static_cast<std::uint64_t>(OctetsMemoParCaractere * static_cast<double>(r + n));
    return etape + memo;
}

namespace {

// Where a step with that need stops: nothing when it may start.
std::optional<TBorneMemoire> Refus(std::uint64_t besoin)
{
    if (besoin < GPlancher.load(std::memory_order_relaxed))
        return std::nullopt;
    const TSourcesMemoire* sources = GSources.load(std::memory_order_acquire);
    const TPlace place = PlaceLibreBornee(sources ? *sources : SourcesSysteme());
    if (besoin <= place.Octets)
        return std::nullopt;
    return place.Borne;
}

}  // namespace

bool EtapePermise(std::uint64_t besoin)
{
    return !Refus(besoin);
}

void VerifierEtape(std::uint64_t besoin)
{
    if (const std::optional<TBorneMemoire> borne = Refus(besoin))
        throw BudgetDepasse(*borne);
}

const char* BudgetDepasse::what() const noexcept
{
    return FBorne == TBorneMemoire::Espace ? "étape refusée : espace d'adressage insuffisant"
                                           : "étape refusée : mémoire insuffisante";
}

void DefinirSourcesMemoire(const TSourcesMemoire* sources, std::uint64_t plancher)
{
    GSources.store(sources, std::memory_order_release);
    GPlancher.store(plancher, std::memory_order_relaxed);
}
