// nilfrac-decompose-gmp NUM DEN
//
// The peer of nilfrac-decompose: the same greedy decomposition on GMP's binary
// numbers, printing the same line (glouton_pair.h).
#include <gmp.h>

#include "glouton_pair.h"

namespace {

// mpz_t is an array of one, so it decays to these pointer parameters and each call works on the
// caller's own number.
struct Gmp {
    using Entier = mpz_t;
    static constexpr const char* Nom = "nilfrac-decompose-gmp";
    static void Initialiser(mpz_ptr x) { mpz_init(x); }
    static void Liberer(mpz_ptr x) { mpz_clear(x); }
    // A minus sign is accepted here; DecomposerPair then turns the number away by its sign.
    static bool Lire(mpz_ptr x, const char* t) { return mpz_set_str(x, t, 10) == 0; }
    static int Signe(mpz_srcptr x) { return mpz_sgn(x); }
    static int Comparer(mpz_srcptr x, mpz_srcptr y) { return mpz_cmp(x, y); }
    // For 3/7, 7 = 2*3 + 1: q = 2 becomes the term 1/3, and 2/21 is left.
    static void DivisionPlancher(mpz_ptr q, mpz_ptr r, mpz_srcptr a, mpz_srcptr b) { mpz_fdiv_qr(q, r, a, b); }
    static void PlusUn(mpz_ptr x) { mpz_add_ui(x, x, 1); }
    static void Multiplier(mpz_ptr x, mpz_srcptr y) { mpz_mul(x, x, y); }
    static void Soustraire(mpz_ptr x, mpz_srcptr y) { mpz_sub(x, x, y); }
    // May be one too many, never too few, so the buffer sized from it always holds the digits.
    static std::size_t Chiffres(mpz_srcptr x) { return mpz_sizeinbase(x, 10); }
    static void Decimal(char* d, mpz_srcptr x) { mpz_get_str(d, 10, x); }
};

}  // namespace

int main(int argc, char** argv)
{
    return DecomposerPair<Gmp>(argc, argv);
}
