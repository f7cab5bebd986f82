// The forecast of the step in progress and of the next one (Nilf_prevision.h), from the
// steps' recorded figures.
#include "Nilf_prevision.h"

#include <algorithm>
#include <cmath>

#include "Nilf_algo.h"

namespace {

// Bounds of the exponent read from two steps: noise between two short steps could give any
// value. A longer step goes on more threads, so its time may grow a little slower than its
// length; it never grows faster than a schoolbook product's.
constexpr double ExposantMin = 0.8;
constexpr double ExposantMax = 2.0;
// Two measures whose sizes are closer than this give no exponent worth reading.
constexpr double RapportMin = 1.2;
// Characters a later term adds beside its digits: "+1/", or "\r\n+1/" one term a line.
constexpr std::size_t SeparateurMax = 5;

}  // namespace

void TModeleDurees::Noter(std::size_t chiffres, double secondes)
{
    if (chiffres == 0)
        return;
    const TMesure m{static_cast<double>(chiffres), secondes};
    // A step's time grows with its length: a longer one done sooner than the latest measure
    // says that measure was an accident, and the exponent read with it is worth no more.
    // Left standing, it made every forecast until the next measured step many times too long.
    if (FDerniere && m.Chiffres > FDerniere->Chiffres && m.Secondes < FDerniere->Secondes)
        Oublier();
    if (secondes < MesureMinimale)
        return;
    // A step on the same size again replaces the latest (the first steps of a run can keep
    // the denominator's length); a larger one pushes it back.
    if (FDerniere && m.Chiffres <= FDerniere->Chiffres) {
        FDerniere = m;
        return;
    }
    FAvant = FDerniere;
    FDerniere = m;
}

std::optional<double> TModeleDurees::Duree(std::size_t chiffres) const
{
    if (!FDerniere)
        return std::nullopt;
    const double n = static_cast<double>(chiffres);
    // n log n near the latest size: d ln(n ln n) / d ln n = 1 + 1 / ln n.
    double a = 1.0 + 1.0 / std::log(std::max(FDerniere->Chiffres, 3.0));
    if (FAvant && FDerniere->Chiffres >= RapportMin * FAvant->Chiffres)
        a = std::log(FDerniere->Secondes / FAvant->Secondes)
            / std::log(FDerniere->Chiffres / FAvant->Chiffres);
    a = std::clamp(a, ExposantMin, ExposantMax);
    return FDerniere->Secondes * std::pow(n / FDerniere->Chiffres, a);
}

TPrevision Prevoir(const TEtatPrevision& e, const TModeleDurees& durees)
{
    TPrevision p;
    p.Terme = e.Termes + 1;
    p.Chiffres = e.ChiffresDen >= e.ChiffresNum ? e.ChiffresDen - e.ChiffresNum + 1 : 1;
    p.Secondes = durees.Duree(e.ChiffresDen);
    const TGenreEtape genre = e.Carre ? TGenreEtape::Carre : TGenreEtape::Produit;
    p.Octets = BesoinEtape(e.ChiffresDen, e.Caracteres, genre, e.Affichage);
    p.Place = e.Place;

    // Below the floor the budget lets a step go without asking the system.
    const auto refusee = [&e](std::uint64_t besoin, std::uint64_t place) {
        return besoin >= e.Plancher && besoin > place;
    };
    // The room now plus all of the step's need, saturated (UINT64_MAX: no figure was read).
    const std::uint64_t haut = e.Place > UINT64_MAX - p.Octets ? UINT64_MAX : e.Place + p.Octets;
    // The step in progress, when its product is checked: the run holds, beyond what it held
    // at its start, the denominator, k and the result so far.
    const std::uint64_t tenuEtape = std::uint64_t{e.ChiffresDen} + p.Chiffres + e.Caracteres;
    const std::uint64_t placeEtape = std::min(e.PlaceDepart > tenuEtape ? e.PlaceDepart - tenuEtape : 0, haut);
    p.Refusee = refusee(p.Octets, placeEtape);

    const std::size_t den = e.ChiffresDen + p.Chiffres;
    const std::size_t caracteres = e.Caracteres + p.Chiffres + SeparateurMax;
    p.OctetsSuivante = BesoinEtape(den, caracteres, genre, e.Affichage);
    // Held by the run when the step after is checked, beyond what it held at its start.
    const std::uint64_t tenu = std::uint64_t{den} + p.Chiffres + caracteres;
    const std::uint64_t depuisDepart = e.PlaceDepart > tenu ? e.PlaceDepart - tenu : 0;
    const std::uint64_t croissance = std::uint64_t{p.Chiffres} * 2 + p.Chiffres + SeparateurMax;
    const std::uint64_t plafond = haut > croissance ? haut - croissance : 0;
    p.SuivanteRefusee = !p.Refusee && refusee(p.OctetsSuivante, std::min(depuisDepart, plafond));
    return p;
}

TReleve LireProgression(const TProgression& p)
{
    TReleve r;
    for (;;) {
        const std::uint64_t avant = p.Version.load(std::memory_order_acquire);
        r.Etat.Termes = p.Termes.load(std::memory_order_acquire);
        r.ChiffresTerme = p.ChiffresTerme.load(std::memory_order_acquire);
        r.ChiffresEtape = p.ChiffresEtape.load(std::memory_order_acquire);
        r.SecondesEtape = static_cast<double>(p.MicrosEtape.load(std::memory_order_acquire)) / 1e6;
        r.Etat.ChiffresDen = p.ChiffresDen.load(std::memory_order_acquire);
        r.Etat.ChiffresNum = p.ChiffresNum.load(std::memory_order_acquire);
        r.Etat.Caracteres = p.Caracteres.load(std::memory_order_acquire);
        r.Etat.Carre = p.Carre.load(std::memory_order_acquire);
        // The acquire loads above come before this one; a figure of a term stored meanwhile
        // was stored (release) after Version became odd, which this load then sees.
        if (avant % 2 == 0 && p.Version.load(std::memory_order_relaxed) == avant)
            return r;
    }
}
