// Searching the pages of a help file for the words of a query, in French: case, accents and
// typographic variants folded as Nilf_repli.h says, a word found where a word of the page
// begins ("calcul" finds "calculs", "memoire" finds "mémoire", "ctrl+l" finds "Ctrl+L").
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Nilf_texte.h"

// The words of a query, folded: split at blanks, each stripped of the units not of a word at
// its two ends (a word of punctuation alone is dropped; "Ctrl+L" stays whole, "(F9)" is
// "f9"), in the order typed, repeats dropped. O(n).
std::vector<Texte> MotsDeRequete(std::u16string_view requete);

// The folded text of every page added, by number (the order of addition).
class TIndexRecherche {
public:
    // O(n) in the title's and text's lengths.
    void Ajouter(std::u16string_view titre, std::u16string_view texte);
    std::size_t Taille() const { return FPages.size(); }

    // The numbers of the pages whose title or text holds every word, best first: those whose
    // title holds every word, then the denser in occurrences (per unit of title and text, so
    // that a page about the words comes before a longer one that names them in passing),
    // then by number. Empty without words. O(N·w) for N units of text in all and w words.
    std::vector<std::size_t> Chercher(const std::vector<Texte>& mots) const;

private:
    struct TPage {
        Texte Titre;
        Texte Corps;
    };
    std::vector<TPage> FPages;
};
