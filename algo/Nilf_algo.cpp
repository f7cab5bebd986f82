#include "Nilf_algo.h"

#include <string>

#include "Nilf_chaines.h"

TFenetreCalcul* FenetreCalcul = nullptr;
Nilfalgo* AlgoEnCours = nullptr;
std::atomic<bool> ALaLigne{false};

namespace {

constexpr int MessageInterruption = 301;
constexpr int MessageMemoire = 302;

const char16_t* SeparateurPremier()
{
    return ALaLigne ? u"\r\n1/" : u"1/";
}

const char16_t* SeparateurSuivant()
{
    return ALaLigne ? u"\r\n+1/" : u"+1/";
}

}  // namespace

Nilfalgo::Nilfalgo()
{
    FreeOnTerminate = true;
    OnTerminate = [this](TThread* Sender) { FinCalcul(Sender); };
}

Nilfalgo::~Nilfalgo() = default;

bool Nilfalgo::Etape()
{
    _div_t<Naturel, Naturel> d = Diviser(FractionCourante.Den, FractionCourante.Num);
    d.rem.Normaliser();
    if (d.rem.NbChiffres() == 0) {
        Terme = d.quot;
        return true;
    }
    // Num/Den - 1/k = (Num - r)/(Den k) with k = q + 1, since Den = q Num + r.
    Naturel k = d.quot + Naturel(1);
    Terme = k;
    Naturel p = FractionCourante.Den * k;
    Naturel m = FractionCourante.Num - d.rem;
    FractionCourante = TFraction{m, p};
    return false;
}

void Nilfalgo::Execute()
{
    Resultat = u"";
    bool fini = Etape();
    Resultat = SeparateurPremier() + Terme.EnTexte();
    if (Terminated())
        return;
    while (!fini) {
        if (Terminated())
            return;
        fini = Etape();
        const char16_t* separateur = SeparateurSuivant();
        const Texte terme = Terme.EnTexte();
        // Room first: then neither append can fail, and a term that memory
        // cannot hold is left out whole.
        Resultat.reserve(Resultat.size() + std::char_traits<char16_t>::length(separateur)
                         + terme.size());
        Resultat += separateur;
        Resultat += terme;
    }
}

void Nilfalgo::FinCalcul(TThread*)
{
    // A run cut short by an exception (memory exhausted) shows what it found,
    // then says that it stopped; a stop the user asked for wins.
    try {
        if (FenetreCalcul) {
            if (Terminated()) {
                FenetreCalcul->AjouterLigne(LoadStr(MessageInterruption));
            } else {
                FenetreCalcul->AfficherResultat(Resultat);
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
