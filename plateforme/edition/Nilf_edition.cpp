// The editing state's changes: a range of the text replaced as one step of the history
// (refused whole when memory fails), undo and redo, the selection set, and text from the
// outside made the text's own. The keys' commands on them are in Nilf_commandes.cpp.
#include "Nilf_edition.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

#include "Nilf_chaines.h"

namespace {

// A removal at least this long, and at least as long as what stays, hands the text's
// storage over to the history instead of copying what it removes.
constexpr std::size_t SeuilCession = std::size_t{1} << 20;

} // namespace

void TEdition::Apres(std::size_t debut, std::size_t avant, std::size_t apres)
{
    Vue.Remplace(debut, avant, apres);
    Vue.Choisi();
}

std::u16string TEdition::Remplacer(std::size_t debut, std::size_t fin, std::u16string_view s)
{
    std::u16string retire = Doc.Extraire(debut, fin);
    Doc.Supprimer(debut, fin);
    try {
        Doc.Inserer(debut, s);
    } catch (...) {
        // What was taken out goes back into the room it left: nothing to allocate.
        Doc.Inserer(debut, retire);
        throw;
    }
    Apres(debut, fin - debut, s.size());
    return retire;
}

void TEdition::Permuter(TTexteMemo::TEtat& etat, std::size_t debut, std::size_t avant, std::size_t apres)
{
    Doc.Permuter(etat, debut, avant, apres);
    Apres(debut, avant, apres);
}

std::unique_ptr<TTexteMemo::TEtat> TEdition::Ceder(std::size_t debut, std::size_t fin)
{
    const std::size_t retire = fin - debut;
    if (retire < SeuilCession || retire < Doc.Taille() - retire)
        return nullptr;
    try {
        auto etat = std::make_unique<TTexteMemo::TEtat>();
        Doc.Ceder(debut, fin, *etat);
        Apres(debut, retire, 0);
        return etat;
    } catch (const std::bad_alloc&) {
        return nullptr; // no room for the text that stays: the caller removes in place
    }
}

bool TEdition::Remplacer(std::size_t debut, std::size_t fin, std::u16string_view s, TFusion fusion)
{
    if (debut == fin && s.empty())
        return true;
    Hote.AvantRemplacement();
    const std::size_t curseur = Curseur, ancre = Ancre;
    const std::size_t retire = fin - debut;
    try {
        // The history takes the storage over: the memory of the removed text is kept, not doubled.
        if (auto etat = s.empty() ? Ceder(debut, fin) : nullptr) {
            try {
                Historique.NoterCession(debut, std::move(etat), retire, curseur, ancre);
            } catch (const std::bad_alloc&) {
                Historique.Oublier();
            }
        } else {
            std::u16string ancien = Remplacer(debut, fin, s);
            try {
                Historique.Noter(debut, std::move(ancien), s.size(), curseur, ancre, fusion);
            } catch (const std::bad_alloc&) {
                Historique.Oublier(); // it could no longer lead back through this change
            }
        }
    } catch (const std::bad_alloc&) {
        Hote.Refuser(Chaine::ModificationSansMemoire);
        return false;
    } catch (const std::length_error&) {
        Hote.Refuser(Chaine::ModificationSansMemoire);
        return false;
    }
    Hote.Modifie();
    Curseur = Ancre = debut + s.size();
    Vue.Changement(true);
    return true;
}

void TEdition::Annuler()
{
    std::size_t curseur, ancre;
    try {
        if (!Historique.Annuler(*this, curseur, ancre))
            return;
    } catch (const std::exception&) {
        Hote.Refuser(Chaine::AnnulationSansMemoire);
        return;
    }
    Hote.Modifie();
    Curseur = std::min(curseur, Doc.Taille());
    Ancre = std::min(ancre, Doc.Taille());
    Vue.MontrerAutour();
    Vue.Changement(true);
}

void TEdition::Retablir()
{
    std::size_t curseur;
    try {
        if (!Historique.Retablir(*this, curseur))
            return;
    } catch (const std::exception&) {
        Hote.Refuser(Chaine::AnnulationSansMemoire);
        return;
    }
    Hote.Modifie();
    Curseur = Ancre = std::min(curseur, Doc.Taille());
    Vue.MontrerAutour();
    Vue.Changement(true);
}

bool TEdition::Transporter(std::size_t debut, std::size_t fin, std::size_t pos)
{
    if (pos >= debut && pos <= fin)
        return true;
    // One replacement over the range and where it goes.
    const std::u16string bouge = Doc.Extraire(debut, fin);
    if (pos > fin)
        return Remplacer(debut, pos, Doc.Extraire(fin, pos) + bouge, TFusion::Aucune);
    if (!Remplacer(pos, fin, bouge + Doc.Extraire(pos, debut), TFusion::Aucune))
        return false;
    Vue.Placer(pos + bouge.size(), false);
    return true;
}

void TEdition::Deplacer(std::size_t pos, bool etendre)
{
    Curseur = std::min(pos, Doc.Taille());
    if (!etendre)
        Ancre = Curseur;
    Historique.Rompre();
}

void TEdition::Selectionner(std::size_t ancre, std::size_t curseur)
{
    Ancre = std::min(ancre, Doc.Taille());
    Curseur = std::min(curseur, Doc.Taille());
    Vue.Choisi();
    Vue.Changement(true);
}

std::u16string_view Interne(std::u16string_view t, std::u16string& copie)
{
    const char16_t* p = t.data();
    const char16_t* const e = p + t.size();
    auto special = [](char16_t c) { return c == u'\r' || c == 0; };
    if (std::find_if(p, e, special) == e)
        return t;
    std::u16string& r = copie;
    r.clear();
    r.reserve(t.size());
    while (p < e) {
        // Runs without CR or NUL go in one piece.
        const char16_t* q = std::find_if(p, e, special);
        r.append(p, static_cast<std::size_t>(q - p));
        if (q == e)
            break;
        if (*q == u'\r') {
            r += u'\n';
            if (q + 1 < e && q[1] == u'\n')
                ++q;
        }
        p = q + 1;
    }
    return r;
}
