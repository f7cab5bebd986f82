#include "Nilf_algo.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Nilf_arret.h"
#include "Nilf_budget.h"
#include "Nilf_chaines.h"

TFenetreCalcul* FenetreCalcul = nullptr;
Nilfalgo* AlgoEnCours = nullptr;
std::atomic<bool> ALaLigne{false};
TProgression Progression;

namespace {

constexpr int MessageInterruption = 301;

// What goes before a term: "1/", or "+1/" after the first; after a line
// break when there is one term per line.
const char* Separateur(bool premier)
{
    if (premier)
        return ALaLigne ? "\r\n1/" : "1/";
    return ALaLigne ? "\r\n+1/" : "+1/";
}

}  // namespace

void TFenetreCalcul::AfficherResultatAscii(TTexteAscii&& r)
{
    Texte texte = r.EnTexte();
    r = TTexteAscii();
    AfficherResultat(std::move(texte));
}

Nilfalgo::Nilfalgo()
{
    FreeOnTerminate = true;
    Progression.Termes.store(0, std::memory_order_relaxed);
    Progression.ChiffresTerme.store(0, std::memory_order_relaxed);
    Progression.Fin = TFinCalcul::EnCours;
    OnTerminate = [this](TThread* Sender) { FinCalcul(Sender); };
}

Nilfalgo::~Nilfalgo() = default;

bool Nilfalgo::Etape()
{
    nilfrac::_div_t<Naturel, Naturel> d = Diviser(FractionCourante.Den, FractionCourante.Num);
    d.rem.Normaliser();
    if (d.rem.NbChiffres() == 0) {
        Terme = d.quot;
        return true;
    }
    // Num/Den - 1/k = (Num - r)/(Den k) with k = q + 1, since Den = q Num + r.
    Naturel k = d.quot + Naturel(1);
    d.quot = Naturel();  // its cells are not needed by the product
    Terme = k;
    const TGenreEtape genre = QuotientParCarre(FractionCourante.Num) ? TGenreEtape::Carre
                                                                      : TGenreEtape::Produit;
    if (!EtapePermise(BesoinEtape(FractionCourante.Den.NbChiffres(), Resultat.Taille(), genre)))
        throw BudgetDepasse();  // FractionCourante is still the last step's
    // k Num = Den - r + Num = Den + m: p comes from the square of Den.
    Naturel m = FractionCourante.Num - d.rem;
    Naturel p = MultiplierParQuotient(FractionCourante.Den, k, FractionCourante.Num, m);
    FractionCourante = TFraction{m, p};
    return false;
}

void Nilfalgo::Execute()
{
    // A stop is seen between two steps, and inside a long step (ArretDemande, which
    // abandons it): FractionCourante then stays as the last completed step left it.
    const arret::TSurveillance surveillance(&DrapeauTerminated());
    bool fini;
    do {
        // The division first; the product, when there is one, is checked in Etape.
        if (!EtapePermise(BesoinEtape(FractionCourante.Den.NbChiffres(), Resultat.Taille(),
                                      TGenreEtape::Division)))
            throw BudgetDepasse();
        fini = Etape();
        // The separator and the term's digits go straight into one piece;
        // a term that memory cannot hold is left out whole.
        const char* separateur = Separateur(Resultat.Vide());
        std::string morceau;
        morceau.reserve(std::char_traits<char>::length(separateur) + Terme.NbChiffres() + 1);
        morceau += separateur;
        Terme.AjouterTexte(morceau);
        Resultat.Ajouter(std::move(morceau));
        // Figures only, for the window's timer: relaxed stores, nothing else waits on them.
        Progression.ChiffresTerme.store(Terme.NbChiffres(), std::memory_order_relaxed);
        Progression.Termes.fetch_add(1, std::memory_order_relaxed);
    } while (!fini && !Terminated());
}

void Nilfalgo::FinCalcul(TThread*)
{
    // A run cut short by an exception (memory exhausted) shows what it found,
    // then says that it stopped; a stop the user asked for wins.
    Progression.Fin = Terminated() ? TFinCalcul::Arrete
                      : FatalException() ? TFinCalcul::Memoire
                                         : TFinCalcul::Complet;
    try {
        if (FenetreCalcul) {
            if (Terminated()) {
                FenetreCalcul->AjouterLigne(LoadStr(MessageInterruption));
            } else {
                FenetreCalcul->AfficherResultatAscii(std::move(Resultat));
                if (FatalException())
                    FenetreCalcul->AjouterLigne(LoadStr(MessageMemoire));
            }
        }
    } catch (...) {
        AlgoEnCours = nullptr;
        throw;
    }
    AlgoEnCours = nullptr;
    if (FenetreCalcul)
        FenetreCalcul->CalculTermine();
}
