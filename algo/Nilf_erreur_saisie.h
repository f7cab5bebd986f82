// What is wrong with a request the input check refused, box by box, in the words the
// status line uses. The memo's line (TDemande::Message) stays as VerifierDemande gives it; this
// says which box is wrong and why.
#pragma once

#include <cstddef>

#include "Nilf_texte.h"

enum class TBoiteSaisie { Aucune, Numerateur, Denominateur };

enum class TGenreErreur {
    Aucune,
    Vide,          // nothing but blanks
    PasEntier,     // a character other than a decimal digit
    Zero,          // digits only, all of them zeros
    PasInferieur,  // both numbers valid, the numerator not below the denominator
};

struct TErreurSaisie {
    TBoiteSaisie Boite = TBoiteSaisie::Aucune;
    TGenreErreur Genre = TGenreErreur::Aucune;
    char32_t Caractere = 0;    // PasEntier: the first character that is not a digit
    std::size_t Position = 0;  // PasEntier: its place in the box, from 1, as the box counts
                               // characters (a line break "\r\n" is one, so is a surrogate pair)
};

// The same verdict as VerifierDemande, in the same order: the numerator first (empty, not a
// whole number, zero), then the denominator, then numerator < denominator, named against
// the numerator. Blanks are what Trim removes; the digits are not read as a number, so the
// cost is one pass over each text whatever its length, nothing allocated.
TErreurSaisie DiagnostiquerSaisie(const Texte& texteNum, const Texte& texteDen);

// The status line's sentence for an error (Chaine::NumerateurVide to Chaine::CaractereCite);
// empty for Aucune.
Texte TexteErreurSaisie(const TErreurSaisie& erreur);

// How the sentences name a character: "l'espace", "le saut de ligne", "le caractère
// U+0007" for the invisible ones (Chaine::NomEspace, NomSautDeLigne, NomCaractere), « x » for
// the others (Chaine::CaractereCite).
Texte NomDuCaractere(char32_t c);
