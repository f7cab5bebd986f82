// The mouse gestures' state machine: what each press, double click, move, release and
// tick selects, places, publishes, pastes or drags.
#include "Nilf_gestes.h"

#include <algorithm>
#include <cstdlib>

namespace {

int Distance(TPoint a, TPoint b) { return std::abs(a.X - b.X) + std::abs(a.Y - b.Y); }

} // namespace

bool TGestes::Appui(TBouton b, bool maj, std::uint64_t temps, TPoint p, const TSeuilsGestes& seuils)
{
    if (b == TBouton::Milieu)
        return true; // the primary selection goes in when the button is released
    if (b != TBouton::Gauche)
        return false;
    if (TempsDouble && temps >= *TempsDouble && temps - *TempsDouble < seuils.Intervalle
        && Distance(p, PointDouble) < seuils.Distance) {
        // A third click soon after a double one, near it: the paragraph.
        TempsDouble.reset();
        ChoisirUnite(TUnite::Paragraphe, p);
        return true;
    }
    const std::size_t debut = std::min(Cible.Ancre(), Cible.Curseur());
    const std::size_t fin = std::max(Cible.Ancre(), Cible.Curseur());
    if (!maj && debut != fin) {
        const std::size_t sous = Vue.Lieu(p).Car;
        if (sous >= debut && sous < fin) {
            // On the selection: moving drags it, releasing places the caret.
            Etat = TEtat::SurSelection;
            PointAppui = p;
            return true;
        }
    }
    const TLieu l = Vue.Lieu(p);
    Cible.Choisir(maj ? Cible.Ancre() : l.Pos, l.Pos, l.FinDeLigne);
    Etat = TEtat::Selection;
    Par = TUnite::Caractere;
    Dernier = p;
    return true;
}

bool TGestes::DoubleClic(TBouton b, std::uint64_t temps, TPoint p)
{
    if (b != TBouton::Gauche)
        return false;
    ChoisirUnite(TUnite::Mot, p);
    TempsDouble = temps;
    PointDouble = p;
    return true;
}

void TGestes::ChoisirUnite(TUnite u, TPoint p)
{
    Par = u;
    Vue.Unite(u, Vue.Lieu(p).Car, UniteDebut, UniteFin);
    Cible.Choisir(UniteDebut, UniteFin, false);
    Cible.Publier();
    Etat = TEtat::Selection;
    Dernier = p;
}

bool TGestes::Mouvement(TPoint p, bool gauche, const TSeuilsGestes& seuils)
{
    if (!gauche || Etat == TEtat::Repos)
        return false;
    if (Etat == TEtat::SurSelection) {
        if (Distance(p, PointAppui) >= seuils.Distance) {
            Etat = TEtat::Repos;
            Cible.GlisserSelection();
        }
        return true;
    }
    Dernier = p;
    Etendre(p);
    Cible.Defilement(Vue.Hors(p));
    return true;
}

void TGestes::Etendre(TPoint p)
{
    const TLieu l = Vue.Lieu(p);
    if (Par == TUnite::Caractere) {
        Cible.Choisir(Cible.Ancre(), l.Pos, l.FinDeLigne);
        return;
    }
    // By units: the one first chosen stays whole, and the selection reaches the whole unit
    // under the mouse, on the side where it is.
    std::size_t debut, fin;
    Vue.Unite(Par, l.Car, debut, fin);
    if (l.Pos < UniteDebut)
        Cible.Choisir(UniteFin, std::min(debut, l.Pos), false);
    else
        Cible.Choisir(UniteDebut, std::max({fin, UniteFin, l.Pos}), false);
}

bool TGestes::Relache(TBouton b, TPoint p)
{
    if (b == TBouton::Milieu) {
        Cible.CollerPrimaire(Vue.Lieu(p).Pos);
        return true;
    }
    if (b != TBouton::Gauche)
        return false;
    if (Etat == TEtat::SurSelection) {
        const TLieu l = Vue.Lieu(p);
        Cible.Choisir(l.Pos, l.Pos, l.FinDeLigne);
    } else if (Etat == TEtat::Selection)
        Cible.Publier();
    Abandonner();
    return true;
}

void TGestes::Tic()
{
    if (Etat == TEtat::Selection)
        Etendre(Dernier);
    else
        Cible.Defilement(false);
}

void TGestes::Abandonner()
{
    Etat = TEtat::Repos;
    Cible.Defilement(false);
}
