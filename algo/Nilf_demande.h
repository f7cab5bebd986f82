// The check of a request typed in the two edit boxes, and the start of its run.
#pragma once

#include "Nilf_calculs.h"
#include "Nilf_methodes.h"
#include "Nilf_texte.h"

class TFenetreCalcul;

struct TDemande {
    int Message = 0;        // 0: accepted; otherwise the string number to add as a line
    TFraction Fraction;     // the normalised numerator and denominator, when accepted
    Texte Entete;           // num + "/" + den + " = ", when accepted
};

// Parses both texts as numbers (blanks trimmed, any other non-digit gives zero):
// Chaine::EntreeIncorrecte when either is zero, Chaine::ValeurPasInferieure when the
// fraction is not below 1.
TDemande VerifierDemande(const Texte& texteNum, const Texte& texteDen);

// Sets FractionCourante to the request's fraction, creates a Nilfalgo (it starts at once) and stores
// it in AlgoEnCours, to decompose by `methode`, shown by `fenetre` and its figures in
// fenetre.Progression. Only when AlgoEnCours is null and the request was accepted; otherwise
// nothing.
void LancerCalcul(const TDemande& demande, TFenetreCalcul& fenetre, TMethode methode = TMethode::Glouton);
