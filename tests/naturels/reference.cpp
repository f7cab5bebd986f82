// The step-by-step reference product and division on decimal cells (reference.h).
#include "reference.h"

#include "Nilf_chaines.h"
#include "Nilf_exception.h"
#include "acces.h"

Naturel ProduitPasAPas(const Naturel& a, Naturel b)
{
    Naturel accumulateur;
    const std::vector<int> chiffres = AccesNaturel::Cellules(b);
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        Naturel t = MultiplierChiffre(a, static_cast<unsigned char>(chiffres[i]));
        t.Decaler(static_cast<std::int64_t>(i));
        accumulateur = accumulateur + t;
    }
    return accumulateur;
}

nilfrac::_div_t<Naturel, Naturel> DiviserPasAPas(const Naturel& a, Naturel b)
{
    b.Normaliser();
    if (b.NbChiffres() == 0)
        throw Exception::CreateRes(Chaine::ErreurDivision);
    Naturel quot(0);
    Naturel reste = Naturel::Copie(a);
    Naturel d = Naturel::Copie(b);
    int n = 0;
    while (!(reste < d)) {
        d.Doubler();
        ++n;
    }
    while (n > 0) {
        d.Diviser2();
        quot.Doubler();
        if (!(reste < d)) {
            quot = quot + Naturel(1);
            reste = reste - d;
        }
        --n;
    }
    quot.Normaliser();
    reste.Normaliser();
    return nilfrac::_div_t<Naturel, Naturel>{quot, reste};
}
