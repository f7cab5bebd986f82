// A forecast of the step in progress and of the one after it, from what the steps so far
// cost: the digits of the term it gives, how long it takes, the memory it needs, and whether
// the step after it will fit in what the budget leaves. A figure that cannot be known yet
// (a time before any step was long enough to be measured) is left out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "Nilf_budget.h"

struct TProgression;

// Step times: a step on a denominator of n digits costs about c n^a seconds, the exponent a
// read from the two latest steps measured (a product or a square by transforms grows as
// n log n, a step of schoolbook size faster, a step that spreads over more threads slower),
// bounded to [0.8, 2], c from the latest; with one step measured, a = 1 + 1/ln n. Steps too
// short to time (below MesureMinimale) are not used, except to tell that the measures are
// wrong: a step on more digits that took less time than the latest measured one shows that
// this one was slowed by something else (the machine busy at the time), and both measures
// are forgotten.
class TModeleDurees {
public:
    static constexpr double MesureMinimale = 0.005;  // seconds

    // A completed step: the digits of the denominator it started from, and how long it took.
    void Noter(std::size_t chiffres, double secondes);
    // How long a step on `chiffres` digits will take; nothing before a step was measured.
    std::optional<double> Duree(std::size_t chiffres) const;
    void Oublier() { *this = TModeleDurees(); }

private:
    struct TMesure {
        double Chiffres = 0, Secondes = 0;
    };
    std::optional<TMesure> FDerniere, FAvant;
};

// Where the run stands, as the worker last published it and the system's figures now.
struct TEtatPrevision {
    std::size_t Termes = 0;       // terms found
    std::size_t ChiffresDen = 0;  // of the denominator the step in progress started from
    std::size_t ChiffresNum = 0;  // of its numerator
    std::size_t Caracteres = 0;   // of the result so far
    bool Carre = false;           // the step multiplies by a square (a short numerator)
    std::uint64_t Place = 0;        // what the system leaves now (PlaceLibre)
    std::uint64_t PlaceDepart = 0;  // the same just before the run started
    std::uint64_t Plancher = PlancherParDefaut;  // below it the budget does not ask the system
    double Affichage = OctetsMemoParCaractere;   // bytes the window takes a character shown
};

// The figures the worker published in `p` for its latest term (TProgression, Nilf_algo.h),
// read so that all are that term's; Place and PlaceDepart are left at 0 for the caller.
struct TReleve {
    std::size_t ChiffresTerme = 0;  // of the latest term
    std::size_t ChiffresEtape = 0;  // of the denominator the latest step started from
    double SecondesEtape = 0;       // how long it took
    TEtatPrevision Etat;            // the step to come
};
TReleve LireProgression(const TProgression& p);

struct TPrevision {
    std::size_t Terme = 0;           // the number of the term the step in progress gives
    std::size_t Chiffres = 0;        // about how many digits it will have
    std::optional<double> Secondes;  // how long its step takes
    std::uint64_t Octets = 0;        // its step's peak need, as the budget counts it
    std::uint64_t Place = 0;         // what the budget leaves now
    // Whether the budget will refuse that need once the step's division is done (the product
    // is checked then): the run then ends after the term before it, with the memory line. As
    // below, a step that turns out to be the last only divides, and then goes through.
    bool Refusee = false;
    // The step after it: its need, and whether the budget will refuse it, so that the run
    // ends after the term in progress with the memory line. The need is that of a step with
    // a product; the last step of a run only divides, and no forecast can know it is the
    // last: a refusal foretold does not come when that step turns out to be the last.
    // Never said of a step that cannot come: false when the step in progress is refused.
    std::uint64_t OctetsSuivante = 0;
    bool SuivanteRefusee = false;
};

// The forecast from the run's state and the steps timed so far. O(1); reads the budget's
// needs through BesoinEtape.
//
// The term k = floor(Den/Num) + 1 has nDen - nNum or nDen - nNum + 1 digits: the larger is
// given. The denominator after the step, Den k, has about nDen + nk digits. Each step is
// checked against the room the run had at its start less what the run will then hold
// (denominator, term, result text: one byte a digit each), and never against more than the
// room now plus what the step in progress may be holding of its need: the step in progress
// once its division is done (k beside the denominator), the step after it once the step in
// progress is done.
TPrevision Prevoir(const TEtatPrevision& etat, const TModeleDurees& durees);
