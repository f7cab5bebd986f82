// The check of a typed request and the start of its run (Nilf_demande.h).
#include "Nilf_demande.h"

#include "Nilf_algo.h"
#include "Nilf_chaines.h"

TDemande VerifierDemande(const Texte& texteNum, const Texte& texteDen)
{
    TDemande demande;
    Naturel num(texteNum);
    Naturel den(texteDen);
    num.Normaliser();
    den.Normaliser();
    if (num.NbChiffres() == 0 || den.NbChiffres() == 0) {
        demande.Message = Chaine::EntreeIncorrecte;
    } else if (!(num < den)) {
        demande.Message = Chaine::ValeurPasInferieure;
    } else {
        demande.Fraction = TFraction{num, den};
        demande.Entete = num.EnTexte() + u"/" + den.EnTexte() + u" = ";
    }
    return demande;
}

void LancerCalcul(const TDemande& demande, TFenetreCalcul& fenetre, TMethode methode)
{
    if (AlgoEnCours != nullptr || demande.Message != 0)
        return;
    // The worker's fraction gets digits of its own: the request's copies are
    // released on this thread while the worker runs, and counts are not atomic.
    FractionCourante = TFraction{Naturel::Copie(demande.Fraction.Num),
                                 Naturel::Copie(demande.Fraction.Den)};
    AlgoEnCours = TThread::Creer<Nilfalgo>(fenetre, methode);
}
