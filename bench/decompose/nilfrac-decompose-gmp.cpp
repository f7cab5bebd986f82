// nilfrac-decompose-gmp NUM DEN
//
// The peer of nilfrac-decompose: the same greedy decomposition on GMP's binary
// numbers, printing the same line ("NUM/DEN = 1/d1+1/d2...", CR LF) for a
// proper fraction given in plain decimal. Turning each denominator into decimal
// text is part of its work, as it is of ours.
#include <gmp.h>

#include <cstdio>
#include <string>

#include "sortie_pair.h"

namespace {

void Ajouter(std::string& s, const char* separateur, const mpz_t x)
{
    AjouterDecimal(s, separateur, mpz_sizeinbase(x, 10), [&](char* d) { mpz_get_str(d, 10, x); });
}

}  // namespace

int main(int argc, char** argv)
{
    mpz_t num, den, q, r;
    mpz_inits(num, den, q, r, nullptr);
    if (argc != 3 || mpz_set_str(num, argv[1], 10) != 0 || mpz_set_str(den, argv[2], 10) != 0) {
        std::fputs("usage : nilfrac-decompose-gmp NUMÉRATEUR DÉNOMINATEUR\n", stderr);
        return 2;
    }
    if (mpz_sgn(num) <= 0 || mpz_cmp(num, den) >= 0) {
        std::fputs("nilfrac-decompose-gmp : il faut 0 < NUMÉRATEUR < DÉNOMINATEUR\n", stderr);
        return 1;
    }
    std::string s;
    Ajouter(s, "", num);
    Ajouter(s, "/", den);
    const char* separateur = " = 1/";
    for (;;) {
        mpz_fdiv_qr(q, r, den, num);
        if (mpz_sgn(r) == 0) {
            Ajouter(s, separateur, q);
            break;
        }
        mpz_add_ui(q, q, 1);
        Ajouter(s, separateur, q);
        separateur = "+1/";
        mpz_mul(den, den, q);
        mpz_sub(num, num, r);
    }
    s += "\r\n";
    mpz_clears(num, den, q, r, nullptr);
    return Ecrire(s) ? 0 : 4;
}
