// The memory budget of a decomposition's steps (Nilf_budget.h).
#include "Nilf_budget.h"

#include <algorithm>
#include <atomic>
#include <optional>

#include "Nilf_blocs.h"
#include "Nilf_occupation.h"

namespace {

std::atomic<const TSourcesMemoire*> GSources{nullptr};
std::atomic<std::uint64_t> GPlancher{PlancherParDefaut};

}  // namespace

// A step on a denominator of n cells (its numerator a word, so the division
// takes one pass), in the order the worker goes:
// - the division's quotient q (n cells), then k = q + 1 (n cells) beside it,
//   then q is freed; on the last step q is the term, and its text (n bytes)
//   comes beside it;
// - the product Den k, of about 2n cells, by the square when the numerator
//   is short: its own peak (naturels::OctetsProduitParQuotient or
//   OctetsProduit), then Den is freed, and k's text (n bytes) joins the
//   result beside the product and k.
// The term k has as many cells as the denominator less the numerator's
// digits, one more: n is counted for it. With a short numerator the
// division and k = q + 1 are made in the denominator's cells, which then
// stay k's (the term) once the product replaces the denominator: the last
// step takes only its term's text, the others the square's peak, or the
// product and k's text beside the cells.
std::uint64_t BesoinEtape(std::size_t chiffres, std::size_t caracteres, TGenreEtape genre,
                          double affichage)
{
    const std::uint64_t n = chiffres, r = caracteres;
    std::uint64_t etape = 0;
    switch (genre) {
    case TGenreEtape::Division:
        etape = naturels::OctetsDivision(n, 1) + n;  // q, then k or the term's text
        break;
    case TGenreEtape::DivisionEnPlace:
        etape = n;  // the last term's text
        break;
    case TGenreEtape::Carre:
        etape = std::max(naturels::OctetsProduitParQuotient(n, n), 3 * n);
        break;
    case TGenreEtape::Produit:
        etape = std::max(naturels::OctetsProduit(n, n, false), 2 * n);
        break;
    }
    const auto affiche = static_cast<std::uint64_t>(affichage * static_cast<double>(r + n));
    const std::uint64_t rendu = n + (r + n > TrancheAffichage ? r : 0);
    return etape + (affiche > rendu ? affiche - rendu : 0);
}

namespace {

// Where a step with that need stops: nothing when it may start.
std::optional<TBorneMemoire> Refus(std::uint64_t besoin)
{
    if (besoin < GPlancher.load(std::memory_order_relaxed))
        return std::nullopt;
    const TSourcesMemoire* sources = GSources.load(std::memory_order_acquire);
    const TPlace place = PlaceLibreBornee(sources ? *sources : SourcesSysteme());
    // The system counts the blocks a store keeps as taken; the step has them.
    const std::uint64_t gardes = sources ? 0 : blocs::EnReserve();
    if (besoin <= place.Octets || besoin - place.Octets <= gardes)
        return std::nullopt;
    return place.Borne;
}

}  // namespace

TBorneMemoire BorneLaPlusSerree()
{
    const TSourcesMemoire* sources = GSources.load(std::memory_order_acquire);
    return PlaceLibreBornee(sources ? *sources : SourcesSysteme()).Borne;
}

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
