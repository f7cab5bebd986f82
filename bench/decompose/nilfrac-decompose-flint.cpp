// nilfrac-decompose-flint NUM DEN
//
// The second peer of nilfrac-decompose: the same greedy decomposition on
// FLINT's fmpz integers, printing the same line ("NUM/DEN = 1/d1+1/d2...",
// CR LF) for a proper fraction given in plain decimal. Turning each
// denominator into decimal text is part of its work, as it is of ours. FLINT
// may use as many threads as NILFRAC_FLINT_FILS says (default 1).
#include <flint/flint.h>
#include <flint/fmpz.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "sortie_pair.h"

namespace {

void Ajouter(std::string& s, const char* separateur, const fmpz_t x)
{
    AjouterDecimal(s, separateur, fmpz_sizeinbase(x, 10), [&](char* d) { fmpz_get_str(d, 10, x); });
}

}  // namespace

int main(int argc, char** argv)
{
    if (const char* fils = std::getenv("NILFRAC_FLINT_FILS"))
        flint_set_num_threads(std::atoi(fils) > 0 ? std::atoi(fils) : 1);
    fmpz_t num, den, q, r;
    fmpz_init(num);
    fmpz_init(den);
    fmpz_init(q);
    fmpz_init(r);
    if (argc != 3 || fmpz_set_str(num, argv[1], 10) != 0 || fmpz_set_str(den, argv[2], 10) != 0) {
        std::fputs("usage : nilfrac-decompose-flint NUMÉRATEUR DÉNOMINATEUR\n", stderr);
        return 2;
    }
    if (fmpz_sgn(num) <= 0 || fmpz_cmp(num, den) >= 0) {
        std::fputs("nilfrac-decompose-flint : il faut 0 < NUMÉRATEUR < DÉNOMINATEUR\n", stderr);
        return 1;
    }
    std::string s;
    Ajouter(s, "", num);
    Ajouter(s, "/", den);
    const char* separateur = " = 1/";
    for (;;) {
        fmpz_fdiv_qr(q, r, den, num);
        if (fmpz_is_zero(r)) {
            Ajouter(s, separateur, q);
            break;
        }
        fmpz_add_ui(q, q, 1);
        Ajouter(s, separateur, q);
        separateur = "+1/";
        fmpz_mul(den, den, q);
        fmpz_sub(num, num, r);
    }
    s += "\r\n";
    fmpz_clear(num);
    fmpz_clear(den);
    fmpz_clear(q);
    fmpz_clear(r);
    return Ecrire(s) ? 0 : 4;
}
