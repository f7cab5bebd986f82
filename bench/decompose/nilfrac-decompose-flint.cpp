// nilfrac-decompose-flint NUM DEN
//
// The second peer of nilfrac-decompose: the same greedy decomposition on
// FLINT's fmpz integers, printing the same line (glouton_pair.h). FLINT may
// use as many threads as NILFRAC_FLINT_FILS says (default 1).
#include <flint/flint.h>
#include <flint/fmpz.h>

#include <cstdlib>

#include "glouton_pair.h"

namespace {

struct Flint {
    using Entier = fmpz_t;
    static constexpr const char* Nom = "nilfrac-decompose-flint";
    static void Initialiser(fmpz* x) { fmpz_init(x); }
    static void Liberer(fmpz* x) { fmpz_clear(x); }
    static bool Lire(fmpz* x, const char* t) { return fmpz_set_str(x, t, 10) == 0; }
    static int Signe(const fmpz* x) { return fmpz_sgn(x); }
    static int Comparer(const fmpz* x, const fmpz* y) { return fmpz_cmp(x, y); }
    static void DivisionPlancher(fmpz* q, fmpz* r, const fmpz* a, const fmpz* b) { fmpz_fdiv_qr(q, r, a, b); }
    static void PlusUn(fmpz* x) { fmpz_add_ui(x, x, 1); }
    static void Multiplier(fmpz* x, const fmpz* y) { fmpz_mul(x, x, y); }
    static void Soustraire(fmpz* x, const fmpz* y) { fmpz_sub(x, x, y); }
    static std::size_t Chiffres(const fmpz* x) { return fmpz_sizeinbase(x, 10); }
    static void Decimal(char* d, const fmpz* x) { fmpz_get_str(d, 10, x); }
};

}  // namespace

int main(int argc, char** argv)
{
    if (const char* fils = std::getenv("NILFRAC_FLINT_FILS"))
        flint_set_num_threads(std::atoi(fils) > 0 ? std::atoi(fils) : 1);
    return DecomposerPair<Flint>(argc, argv);
}
