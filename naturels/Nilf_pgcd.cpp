// The greatest common divisor and the inverse modulo a number (Nilf_pgcd.h).
#include "Nilf_pgcd.h"

#include <utility>

#include "Nilf_arret.h"

Naturel Pgcd(const Naturel& a, const Naturel& b)
{
    // gcd(u, v) = gcd(v, u mod v) until v = 0.
    Naturel u = Naturel::Copie(a), v = Naturel::Copie(b);
    u.Normaliser();
    v.Normaliser();
    while (!EstNul(v)) {
        arret::Verifier();
        Naturel r = Diviser(u, v).rem;
        u = v;
        v = r;
    }
    return u;
}

bool InverseModulo(const Naturel& a, const Naturel& m, Naturel& inverse)
{
    Naturel modulo = Naturel::Copie(m);
    modulo.Normaliser();
    if (Comparer(modulo, Naturel(2)) < 0)
        return false;
    // r_0 = m, r_1 = a mod m; t_0 = 0, t_1 = 1; r_i = (-1)^(i+1) t_i a (mod m).
    Naturel r0 = modulo, r1 = Diviser(a, modulo).rem;
    Naturel t0, t1(1);
    bool impair = true;  // whether the index of r1 is odd
    r1.Normaliser();
    while (!EstNul(r1) && Comparer(r1, Naturel(1)) != 0) {
        arret::Verifier();
        nilfrac::_div_t<Naturel, Naturel> d = Diviser(r0, r1);
        Naturel t2 = t0 + d.quot * t1;
        t2.Normaliser();
        r0 = r1;
        r1 = d.rem;
        r1.Normaliser();
        t0 = t1;
        t1 = t2;
        impair = !impair;
    }
    if (EstNul(r1))
        return false;  // gcd(a, m) = r0 > 1
    inverse = impair ? t1 : modulo - t1;
    inverse.Normaliser();
    return true;
}
