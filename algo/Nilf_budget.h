// The memory budget of a decomposition: before each step the worker checks
// that what the step will need, and what showing the result will then take,
// fits in the room the system leaves (PlaceLibre, Nilf_memoire.h). A step
// that would not fit is not started: the run ends as when memory runs out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "Nilf_memoire.h"

// The bytes a step on a fraction whose denominator has `chiffres` cells needs
// at its peak, with `caracteres` characters of result written so far, plus
// the memo's share of the result it leaves. A step always divides; it
// multiplies only when the division leaves a remainder (every step but the
// last), by a square when the numerator is short (QuotientParCarre). O(1).
enum class TGenreEtape { Division, Produit, Carre };
std::uint64_t BesoinEtape(std::size_t chiffres, std::size_t caracteres, TGenreEtape genre);

// Whether a step with that need may start. A need below the floor always may,
// without reading the system's figures (the margins of PlaceLibre cover it).
bool EtapePermise(std::uint64_t besoin);

// Raised when a step is not started for want of room: it is a std::bad_alloc,
// so the run ends as when memory runs out, and it names the bound that
// refused it (the machine's memory, a control group's limit, or the
// address-space limit, which the worker reports in a line of its own).
class BudgetDepasse : public std::bad_alloc {
public:
    explicit BudgetDepasse(TBorneMemoire borne = TBorneMemoire::Machine) noexcept : FBorne(borne) {}
    const char* what() const noexcept override;
    TBorneMemoire Borne() const noexcept { return FBorne; }

private:
    TBorneMemoire FBorne;
};

// Throws BudgetDepasse, with the bound that refused, when a step with that
// need may not start (EtapePermise).
void VerifierEtape(std::uint64_t besoin);

// For tests: the figures the worker reads (null: the system's) and the floor
// below which it does not read them (default PlancherParDefaut).
constexpr std::uint64_t PlancherParDefaut = std::uint64_t{16} << 20;
void DefinirSourcesMemoire(const TSourcesMemoire* sources, std::uint64_t plancher = PlancherParDefaut);
