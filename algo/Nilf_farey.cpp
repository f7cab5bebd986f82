// The walk from x/y down its left Farey neighbours (Nilf_farey.h).
#include "Nilf_farey.h"

#include <stdexcept>

#include "Nilf_pgcd.h"

TCheminFarey::TCheminFarey(const Naturel& x, const Naturel& y) : FX(Naturel::Copie(x)), FY(Naturel::Copie(y))
{
    FX.Normaliser();
    FY.Normaliser();
    Naturel b;
    if (!InverseModulo(FX, FY, b))
        throw std::invalid_argument("TCheminFarey : fraction non réduite");
    FD = FY - b;
    FD.Normaliser();
    FC = Diviser(FX * FD + Naturel(1), FY).quot;  // exact: x d + 1 = x y - (x b - 1)
    FC.Normaliser();
}

bool TCheminFarey::Suivant()
{
    if (EstNul(FX))
        return false;
    // The left neighbour a/b of x/y in order y: x/y is the mediant of a/b and
    // c/d, so a = x - c, b = y - d.
    Naturel a = FX - FC, b = FY - FD;
    a.Normaliser();
    b.Normaliser();
    FMeme = true;
    if (!EstNul(a) && Comparer(FD, b) >= 0) {
        // c/d is not of order b: the neighbour of a/b is c'/d' = (c - k a)/(d - k b),
        // the same determinant, with 0 < d' < b: k = d div b, d' = d mod b (not 0, as
        // b | d would give b | c b - a d = 1, and b >= 2 when a >= 1).
        nilfrac::_div_t<Naturel, Naturel> q = Diviser(FD, b);
        Naturel c = FC - q.quot * a;
        c.Normaliser();
        q.rem.Normaliser();
        FC = c;
        FD = q.rem;
        FMeme = false;
    }
    FX = a;
    FY = b;
    return true;
}
