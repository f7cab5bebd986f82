#include "Nilf_budget.h"

#include <algorithm>
#include <atomic>

namespace {

// The costs of one step, in bytes per cell of the denominator (n cells; the
// term k = q + 1 has about as many, the numerator only a few) and per
// character of the result. A cell is one byte, a limb nine cells in four
// bytes (0.45 byte per cell), a character of text two bytes.
//
// The step (Etape) holds at once the denominator (n), the quotient q (n) and
// k (n), then for the product Den k of about 2n cells: both operands in limbs
// (0.9n), the limbs of the product (0.9n), and the transforms' work space:
// three primes' residues and, when they run on threads, three work areas, each
// a power of two at most twice the product's 2n/9 limbs, four bytes a limb:
// 3 x 4 x 4n/9 = 5.3n each, 10.7n in all (longer products go through
// Karatsuba, whose halves need less). Once the limbs are gone, the product's
// cells (2n) replace them. Peak: 3n + 1.8n + 10.7n, rounded up to 16n.
constexpr std::uint64_t OctetsProduitParChiffre = 16;
// After the step the term's text (2 bytes a digit, n digits) is made, and the
// result grows by it: when its storage is full, new storage of twice the old
// capacity (at most 2R characters) or of R + n characters, whichever is more,
// lives beside the old during the copy: 2n + max(4R, 2R + 2n) <= 4n + 4R.
constexpr std::uint64_t OctetsTexteParChiffre = 4;
constexpr std::uint64_t OctetsTexteParCaractere = 4;
// Showing the result: the memo keeps two bytes a character and a margin of
// an eighth for growth, while the worker's text still exists. The headless
// driver's output (UTF-8, one byte a digit) takes less.
constexpr double OctetsMemoParCaractere = 2.25;

std::atomic<const TSourcesMemoire*> GSources{nullptr};
std::atomic<std::uint64_t> GPlancher{PlancherParDefaut};

}  // namespace

std::uint64_t BesoinEtape(std::size_t chiffres, std::size_t caracteres)
{
    const std::uint64_t n = chiffres, r = caracteres;
    const std::uint64_t etape = std::max(OctetsProduitParChiffre * n,
                                         OctetsTexteParChiffre * n + OctetsTexteParCaractere * r);
    const auto memo = static_cast<std::uint64_t>(OctetsMemoParCaractere * static_cast<double>(r + n));
    return etape + memo;
}

bool EtapePermise(std::uint64_t besoin)
{
    if (besoin < GPlancher.load(std::memory_order_relaxed))
        return true;
    const TSourcesMemoire* sources = GSources.load(std::memory_order_acquire);
    return besoin <= PlaceLibre(sources ? *sources : SourcesSysteme());
}

void DefinirSourcesMemoire(const TSourcesMemoire* sources, std::uint64_t plancher)
{
    GSources.store(sources, std::memory_order_release);
    GPlancher.store(plancher, std::memory_order_relaxed);
}
