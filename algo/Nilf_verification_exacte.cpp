// The check's exact way (Nilf_verification_exacte.h).
#include "Nilf_verification_exacte.h"

#include "Nilf_pgcd.h"

namespace verification {

namespace {

// The exact way's reader: the numbers themselves (short ones only).
class TLecteurExact {
public:
    explicit TLecteurExact(TNombresExacts& nombres) : FNombres(nombres) {}

    template <class C>
    std::uint64_t Lire(TCurseur<C>& c, TRole role, std::uint64_t& cle)
    {
        Texte chiffres;
        while (!c.Fin() && EstChiffre(c.Car())) {
            chiffres.push_back(static_cast<char16_t>(c.Car()));
            c.Avancer();
        }
        Naturel x(chiffres);
        switch (role) {
        case TRole::Numerateur:
            FNombres.N = x;
            break;
        case TRole::Denominateur:
            FNombres.D = x;
            break;
        case TRole::Terme:
            FNombres.Termes.push_back(x);
            break;
        }
        cle = 0;
        return chiffres.size();
    }

private:
    TNombresExacts& FNombres;
};

// a/b reduced.
void Reduire(Naturel& a, Naturel& b)
{
    const Naturel g = Pgcd(a, b);
    a = Diviser(a, g).quot;
    b = Diviser(b, g).quot;
}

}  // namespace

template <class C>
void LireExact(const std::vector<std::basic_string_view<C>>& morceaux, TNombresExacts& nombres, TLu& lu)
{
    TLecteurExact lecteur(nombres);
    Lire(morceaux, lecteur, lu);
}

template void LireExact(const std::vector<std::string_view>&, TNombresExacts&, TLu&);
template void LireExact(const std::vector<std::u16string_view>&, TNombresExacts&, TLu&);

void ConclureExact(const TNombresExacts& l, TVerification& v)
{
    // a/b + 1/x = (a x + b) / (b x), from 0/1.
    Naturel a(0), b(1);
    for (const Naturel& x : l.Termes) {
        a = a * x + b;
        b = b * x;
        a.Normaliser();
        b.Normaliser();
    }
    Naturel ad = l.D * a;
    Naturel nb = l.N * b;
    const bool juste = Comparer(ad, nb) == 0;
    if (v.Verdict == TVerdict::Repetee) {
        v.SommeJuste = juste;
        return;
    }
    if (!juste) {
        v.Verdict = TVerdict::SommeFausse;
        v.SommePlusGrande = nb < ad;
        // |n/d - a/b| = |n b - a d| / (d b).
        Naturel ecart = v.SommePlusGrande ? ad - nb : nb - ad;
        Naturel db = l.D * b;
        Reduire(ecart, db);
        Reduire(a, b);
        v.SommeNum = a;
        v.SommeDen = b;
        v.EcartNum = ecart;
        v.EcartDen = db;
        return;
    }
    v.Verdict = TVerdict::Exacte;
    // The greedy term of N/D is the least x with 1/x <= N/D: ceil(D / N).
    v.Glouton = TGlouton::Oui;
    Naturel n = l.N, d = l.D;
    for (std::size_t i = 0; i < l.Termes.size(); ++i) {
        n.Normaliser();
        nilfrac::_div_t<Naturel, Naturel> q = Diviser(d, n);
        q.rem.Normaliser();
        Naturel g = q.rem.NbChiffres() == 0 ? q.quot : q.quot + Naturel(1);
        if (Comparer(g, l.Termes[i]) != 0) {
            v.Glouton = TGlouton::Non;
            v.Premier = i + 1;
            return;
        }
        // N/D - 1/x = (N x - D) / (D x).
        Naturel nx = n * g;
        n = nx - d;
        d = d * g;
    }
}

}  // namespace verification
