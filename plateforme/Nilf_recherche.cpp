// Searching the pages of a help file for the words of a query
// (Nilf_recherche.h).
#include "Nilf_recherche.h"

#include <algorithm>

#include "Nilf_repli.h"

std::vector<Texte> MotsDeRequete(std::u16string_view requete)
{
    const Texte replie = Replier(requete);
    std::vector<Texte> mots;
    std::size_t i = 0;
    while (i < replie.size()) {
        while (i < replie.size() && replie[i] == u' ')
            ++i;
        std::size_t fin = i;
        while (fin < replie.size() && replie[fin] != u' ')
            ++fin;
        std::size_t debut = i, finMot = fin;
        while (debut < finMot && !EstDeMot(replie[debut]))
            ++debut;
        while (finMot > debut && !EstDeMot(replie[finMot - 1]))
            --finMot;
        Texte mot = replie.substr(debut, finMot - debut);
        if (!mot.empty() && std::find(mots.begin(), mots.end(), mot) == mots.end())
            mots.push_back(std::move(mot));
        i = fin;
    }
    return mots;
}

void TIndexRecherche::Ajouter(std::u16string_view titre, std::u16string_view texte)
{
    FPages.push_back({Replier(titre), Replier(texte)});
}

std::vector<std::size_t> TIndexRecherche::Chercher(const std::vector<Texte>& mots) const
{
    struct TTrouve {
        std::size_t Page;
        bool DansLeTitre;
        std::size_t Occurrences;
        std::size_t Longueur;
    };
    std::vector<TTrouve> trouves;
    if (mots.empty())
        return {};
    for (std::size_t n = 0; n < FPages.size(); ++n) {
        TTrouve t{n, true, 0, FPages[n].Titre.size() + FPages[n].Corps.size()};
        bool tous = true;
        for (const Texte& mot : mots) {
            const std::size_t titre = Positions(FPages[n].Titre, mot, true).size();
            const std::size_t texte = Positions(FPages[n].Corps, mot, true).size();
            if (titre + texte == 0) {
                tous = false;
                break;
            }
            t.DansLeTitre = t.DansLeTitre && titre > 0;
            t.Occurrences += titre + texte;
        }
        if (tous)
            trouves.push_back(t);
    }
    std::stable_sort(trouves.begin(), trouves.end(), [](const TTrouve& a, const TTrouve& b) {
        if (a.DansLeTitre != b.DansLeTitre)
            return a.DansLeTitre;
        // a.Occurrences / a.Longueur > b.Occurrences / b.Longueur, without division (a
        // page found has a unit at least).
        return a.Occurrences * b.Longueur > b.Occurrences * a.Longueur;
    });
    std::vector<std::size_t> pages;
    for (const TTrouve& t : trouves)
        pages.push_back(t.Page);
    return pages;
}
