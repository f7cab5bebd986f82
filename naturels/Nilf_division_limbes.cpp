// Division of limb numbers: Knuth's long division for short divisors or
// short quotients, and for long ones a Newton reciprocal of the divisor
// built with the fast product, each approximate quotient then made exact.
#include <algorithm>
#include <vector>

#include "Nilf_arret.h"
#include "Nilf_limbes.h"
#include "Nilf_seuils.h"

namespace limbes {

namespace {

using u64 = std::uint64_t;
using i64 = std::int64_t;
using Nombre = std::vector<Limbe>;

// x *= f (f < Base) on n limbs; returns the limb carried out.
Limbe MultiplierPetit(Limbe* x, std::size_t n, Limbe f)
{
    u64 c = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const u64 t = static_cast<u64>(x[i]) * f + c;
        c = t / Base;
        x[i] = static_cast<Limbe>(t - c * Base);
    }
    return static_cast<Limbe>(c);
}

// x /= f in place, from the top.
void DiviserPetit(Limbe* x, std::size_t n, Limbe f)
{
    u64 r = 0;
    for (std::size_t i = n; i > 0; --i) {
        const u64 t = r * Base + x[i - 1];
        x[i - 1] = static_cast<Limbe>(t / f);
        r = t % f;
    }
}

void Reduire(Nombre& x)
{
    x.resize(Significatifs(x.data(), x.size()));
}

Nombre Produit(const Limbe* a, std::size_t na, const Limbe* b, std::size_t nb)
{
    na = Significatifs(a, na);
    nb = Significatifs(b, nb);
    if (na == 0 || nb == 0)
        return {};
    Nombre r(na + nb);
    Multiplier(a, na, b, nb, r.data());
    Reduire(r);
    return r;
}

void AjouterUn(Nombre& x)
{
    x.push_back(0);
    const Limbe un = 1;
    Ajouter(x.data(), x.size(), &un, 1);
    Reduire(x);
}

// Long division on normalised operands: v[m-1] >= Base / 2, u has n + 1
// limbs (its top limb may be 0) and is left holding the remainder.
void DiviserNormalise(Limbe* u, std::size_t n, const Limbe* v, std::size_t m, Limbe* q)
{
    const u64 v1 = v[m - 1], v2 = v[m - 2];
    // A check every arret::Bloc limbs of work, roughly.
    const std::size_t parControle = arret::Bloc / m + 1;
    std::size_t jusquAuControle = parControle;
    for (std::size_t j = n - m + 1; j-- > 0;) {
        if (--jusquAuControle == 0) {
            jusquAuControle = parControle;
            arret::Verifier();
        }
        const u64 num = static_cast<u64>(u[j + m]) * Base + u[j + m - 1];
        u64 qh = num / v1;
        u64 rh = num - qh * v1;
        while (qh >= Base || qh * v2 > rh * Base + u[j + m - 2]) {
            --qh;
            rh += v1;
            if (rh >= Base)
                break;
        }
        // u[j..j+m] -= qh v. The two limbs of each product do not depend on
        // the borrow, which is the only chain, and is taken without branches
        // (it goes either way at random).
        u64 emprunt = 0;  // the high limb of the previous product, plus 0..2
        for (std::size_t i = 0; i < m; ++i) {
            const u64 p = qh * v[i];
            const u64 haut = p / Base;
            const u64 s = p - haut * Base + emprunt;  // below 3 Base
            const u64 x = u[i + j];
            const u64 n = static_cast<u64>(s > x) + static_cast<u64>(s > x + Base);
            u[i + j] = static_cast<Limbe>(x + n * Base - s);
            emprunt = haut + n;
        }
        i64 haut = static_cast<i64>(u[j + m]) - static_cast<i64>(emprunt);
        if (haut < 0) {
            --qh;
            haut += Ajouter(u + j, m, v, m);
        }
        u[j + m] = static_cast<Limbe>(haut);
        q[j] = static_cast<Limbe>(qh);
    }
}

// floor(Base^(2h) / d), d of h limbs with d[h-1] >= Base / 2; h + 1 limbs
// at most.
Nombre Reciproque(const Limbe* d, std::size_t h)
{
    if (h <= seuils::Reciproque) {
        Nombre u(2 * h + 2, 0);
        u[2 * h] = 1;
        Nombre x(h + 2);
        DiviserNormalise(u.data(), 2 * h + 1, d, h, x.data());
        Reduire(x);
        return x;
    }
    // From the reciprocal of d's top l limbs, Xl = floor(Base^(2l) / dh):
    // X0 = (Xl - 4) Base^(h-l) is at most Base^(2h) / d, and one Newton step
    // X1 = X0 + X0 E / Base^(2h), E = Base^(2h) - d X0, lands at most 2
    // below floor(Base^(2h) / d) because 2l >= h + 2.
    const std::size_t l = (h + 1) / 2 + 1;
    const std::size_t k = h - l;
    Nombre x = Reciproque(d + k, l);
    const Limbe quatre = 4;
    Soustraire(x.data(), x.size(), &quatre, 1);
    Reduire(x);
    // d X0 = P Base^k with P = d (Xl - 4) <= Base^(h+l); E = E' Base^k with
    // E' = Base^(h+l) - P.
    Nombre e(h + l + 1, 0);
    e[h + l] = 1;
    const Nombre p = Produit(d, h, x.data(), x.size());
    Soustraire(e.data(), e.size(), p.data(), p.size());
    Reduire(e);
    // delta = floor(X0 E / Base^(2h)) = floor((Xl - 4) E' / Base^(2l)).
    Nombre delta = Produit(x.data(), x.size(), e.data(), e.size());
    if (delta.size() > 2 * l)
        delta.erase(delta.begin(), delta.begin() + static_cast<std::ptrdiff_t>(2 * l));
    else
        delta.clear();
    // X1 = X0 + delta; the remainder Base^(2h) - d X1 = E' Base^k - d delta.
    Nombre x1(k + x.size() + 1, 0);
    std::copy(x.begin(), x.end(), x1.begin() + static_cast<std::ptrdiff_t>(k));
    Ajouter(x1.data(), x1.size(), delta.data(), delta.size());
    Reduire(x1);
    Nombre reste(k + e.size() + 1, 0);
    std::copy(e.begin(), e.end(), reste.begin() + static_cast<std::ptrdiff_t>(k));
    const Nombre dd = Produit(d, h, delta.data(), delta.size());
    Soustraire(reste.data(), reste.size(), dd.data(), dd.size());
    while (Comparer(reste.data(), reste.size(), d, h) >= 0) {
        Soustraire(reste.data(), reste.size(), d, h);
        AjouterUn(x1);
    }
    return x1;
}

// Quotient of w (nw limbs) by v (m limbs) from an estimate q (below or
// above by a few units), made exact; w receives the remainder.
void Corriger(Nombre& q, Nombre& w, const Limbe* v, std::size_t m)
{
    Nombre p = Produit(q.data(), q.size(), v, m);
    while (Comparer(p.data(), p.size(), w.data(), w.size()) > 0) {
        Soustraire(p.data(), p.size(), v, m);
        Reduire(p);
        const Limbe un = 1;
        Soustraire(q.data(), q.size(), &un, 1);
        Reduire(q);
    }
    Soustraire(w.data(), w.size(), p.data(), p.size());
    Reduire(w);
    while (Comparer(w.data(), w.size(), v, m) >= 0) {
        Soustraire(w.data(), w.size(), v, m);
        Reduire(w);
        AjouterUn(q);
    }
}

// floor(w / v) for w < v Base^len from x = floor(Base^(2h) / vh), vh the top
// h limbs of v: the estimate floor(floor(w / Base^(m-h)) x / Base^(2h)).
Nombre Estimer(const Nombre& w, const Nombre& x, std::size_t m, std::size_t h)
{
    const std::size_t coupe = m - h;
    if (w.size() <= coupe)
        return {};
    Nombre q = Produit(w.data() + coupe, w.size() - coupe, x.data(), x.size());
    if (q.size() <= 2 * h)
        return {};
    q.erase(q.begin(), q.begin() + static_cast<std::ptrdiff_t>(2 * h));
    return q;
}

// Newton division of normalised operands: u (n limbs), v (m limbs,
// v[m-1] >= Base / 2), n >= m. q: n - m + 1 limbs, r: m limbs.
void DiviserNewtonNormalise(const Limbe* u, std::size_t n, const Limbe* v, std::size_t m, Limbe* q,
                   Limbe* r)
{
    const std::size_t k = n - m + 1;
    std::fill(q, q + k, 0);
    if (k + 2 < m) {
        // A short quotient needs only the top k + 2 limbs of v.
        const std::size_t h = k + 2;
        const Nombre x = Reciproque(v + m - h, h);
        Nombre w(u, u + n);
        Reduire(w);
        Nombre qq = Estimer(w, x, m, h);
        Corriger(qq, w, v, m);
        std::copy(qq.begin(), qq.end(), q);
        std::fill(r, r + m, 0);
        std::copy(w.begin(), w.end(), r);
        return;
    }
    // Otherwise blocks of up to m quotient limbs from the top, each from the
    // remainder so far and the next limbs of u, with one reciprocal of v.
    const Nombre x = Reciproque(v, m);
    Nombre w(u + n - m, u + n);
    Reduire(w);
    if (Comparer(w.data(), w.size(), v, m) >= 0) {
        Soustraire(w.data(), w.size(), v, m);
        Reduire(w);
        q[k - 1] = 1;
    }
    std::size_t travail = 0;  // limb products since the last stop check, roughly
    for (std::size_t j = k - 1; j > 0;) {
        const std::size_t len = std::min(m, j);
        j -= len;
        if ((travail += len * m) >= arret::Bloc) {
            travail = 0;
            arret::Verifier();
        }
        Nombre suivant(u + j, u + j + len);
        suivant.insert(suivant.end(), w.begin(), w.end());
        w.swap(suivant);
        Reduire(w);
        Nombre qq = Estimer(w, x, m, m);
        Corriger(qq, w, v, m);
        std::copy(qq.begin(), qq.end(), q + j);
    }
    std::fill(r, r + m, 0);
    std::copy(w.begin(), w.end(), r);
}

// u and v times f = Base / (v[m-1] + 1), which brings v's top limb to at
// least Base / 2 without changing the quotient; un gets one more limb.
struct Normalises {
    Normalises(const Limbe* u, std::size_t n, const Limbe* v, std::size_t m)
        : f(Base / (v[m - 1] + 1)), un(u, u + n), vn(v, v + m)
    {
        un.push_back(MultiplierPetit(un.data(), n, f));
        MultiplierPetit(vn.data(), m, f);
    }

    const Limbe f;
    Nombre un, vn;
};

}  // namespace

void DiviserLongue(const Limbe* u, std::size_t n, const Limbe* v, std::size_t m, Limbe* q,
                   Limbe* r)
{
    Normalises x(u, n, v, m);
    DiviserNormalise(x.un.data(), n, x.vn.data(), m, q);
    DiviserPetit(x.un.data(), m, x.f);
    std::copy(x.un.begin(), x.un.begin() + static_cast<std::ptrdiff_t>(m), r);
}

void DiviserNewton(const Limbe* u, std::size_t n, const Limbe* v, std::size_t m, Limbe* q,
                   Limbe* r)
{
    const std::size_t k = n - m + 1;
    const Normalises x(u, n, v, m);
    const std::size_t nn = x.un.back() == 0 ? n : n + 1;
    std::vector<Limbe> qq(nn - m + 1);
    DiviserNewtonNormalise(x.un.data(), nn, x.vn.data(), m, qq.data(), r);
    std::fill(q, q + k, 0);
    std::copy(qq.begin(), qq.begin() + static_cast<std::ptrdiff_t>(std::min(k, qq.size())), q);
    DiviserPetit(r, m, x.f);
}

void Diviser(const Limbe* u, std::size_t n, const Limbe* v, std::size_t m, Limbe* q, Limbe* r)
{
    if (m < seuils::Newton || n - m + 1 < seuils::Newton)
        DiviserLongue(u, n, v, m, q, r);
    else
        DiviserNewton(u, n, v, m, q, r);
}

}  // namespace limbes
