// The worker's run (Nilf_algo.h): the greedy algorithm's steps, in place where they can be,
// each term's digits into the result, the figures the window reads, the check of the result,
// and the end that the window shows.
#include "Nilf_algo.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <string>
#include <utility>

#include "Nilf_arret.h"
#include "Nilf_blocs.h"
#include "Nilf_budget.h"
#include "Nilf_chaines.h"
#include "Nilf_comptes.h"

Nilfalgo* AlgoEnCours = nullptr;
std::atomic<bool> ALaLigne{false};

const char* Separateur(bool premier)
{
    if (premier)
        return ALaLigne ? "\r\n1/" : "1/";
    return ALaLigne ? "\r\n+1/" : "+1/";
}

namespace {

// Whether the run was cut short by the address-space limit, not by memory:
// the budget's refusal names its bound; an allocation that failed below the
// budget's floor is put down to the bound that leaves the least room.
bool ParLimiteEspace(const std::exception_ptr& e)
{
    try {
        std::rethrow_exception(e);
    } catch (const BudgetDepasse& b) {
        return b.Borne() == TBorneMemoire::Espace;
    } catch (const std::bad_alloc&) {
        return BorneLaPlusSerree() == TBorneMemoire::Espace;
    } catch (...) {
    }
    return false;
}

// The step to come, from FractionCourante (the worker's, or the UI thread's before it starts).
// Release stores, as every figure of a term (TProgression).
void Publier(TProgression& p, std::size_t caracteres)
{
    p.ChiffresDen.store(FractionCourante.Den.NbChiffres(), std::memory_order_release);
    p.ChiffresNum.store(FractionCourante.Num.NbChiffres(), std::memory_order_release);
    p.Carre.store(QuotientParCarre(FractionCourante.Num), std::memory_order_release);
    p.Caracteres.store(caracteres, std::memory_order_release);
}

}  // namespace

double TFenetreCalcul::OctetsAffichageParCaractere() const
{
    return OctetsMemoParCaractere;
}

void TFenetreCalcul::AfficherResultatAscii(TTexteAscii&& r)
{
    Texte texte = r.EnTexte();
    r = TTexteAscii();
    AfficherResultat(std::move(texte));
}

Nilfalgo::Nilfalgo(TFenetreCalcul& fenetre, TMethode methode)
    : FFenetre(fenetre), FProgression(fenetre.Progression),
      FNum(Naturel::Copie(FractionCourante.Num)), FDen(Naturel::Copie(FractionCourante.Den)),
      FAffichage(fenetre.OctetsAffichageParCaractere()), FMethode(methode)
{
    FreeOnTerminate = true;
    TProgression& p = FProgression;
    p.Termes.store(0, std::memory_order_relaxed);
    p.ChiffresTerme.store(0, std::memory_order_relaxed);
    p.ChiffresEtape.store(0, std::memory_order_relaxed);
    p.MicrosEtape.store(0, std::memory_order_relaxed);
    p.TermesCherches.store(0, std::memory_order_relaxed);
    Publier(p, 0);
    p.Methode = methode;
    p.Fin = TFinCalcul::EnCours;
    p.Verification.store(TEtatVerification::Aucune, std::memory_order_relaxed);
    p.MicrosVerification.store(0, std::memory_order_relaxed);
    p.Controle = verification::TVerification();
    p.Etapes.clear();
    OnTerminate = [this](TThread* Sender) { FinCalcul(Sender); };
}

Nilfalgo::~Nilfalgo() = default;

bool Nilfalgo::Etape()
{
    // The latest term's digits are in Resultat: its cells are not needed any more.
    Terme = Naturel();
    if (QuotientParCarre(FractionCourante.Num)) {
        FractionCourante.Den.Normaliser();
        const std::size_t cellules = FractionCourante.Den.NbChiffres();
        std::uint64_t reste = 0;
        if (DiviserEnPlace(FractionCourante.Den, FractionCourante.Num, reste))
            return EtapeEnPlace(cellules, reste);
    }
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
    // FractionCourante is still the last step's when this refuses.
    const std::size_t n = FractionCourante.Den.NbChiffres();
    VerifierEtape(BesoinEtape(n, Resultat.Taille(), genre, FAffichage));
    FPrevu = std::max(FPrevu, comptes::Maintenant().Total + BesoinEtape(n, 0, genre, 0));
    // k Num = Den - r + Num = Den + m: p comes from the square of Den.
    Naturel m = FractionCourante.Num - d.rem;
    Naturel p = MultiplierParQuotient(FractionCourante.Den, k, FractionCourante.Num, m);
    FractionCourante = TFraction{m, p};
    return false;
}

// FractionCourante.Den holds q = Den div Num in the cells that held Den (of
// `cellules` cells), and r = reste. Its cells then become k = q + 1 (Num >= 2
// here, so q <= Den / 2 and k takes no more cells), which the square reads;
// once the product replaces the denominator they are the term's. Any failure
// or stop before then puts Den back in them, (k - 1) Num + r, with no
// allocation. On the last term (r = 0) the term stays in them until Execute
// has written its text (FDenARetablir).
bool Nilfalgo::EtapeEnPlace(std::size_t cellules, std::uint64_t reste)
{
    Naturel& den = FractionCourante.Den;
    if (reste == 0) {
        Terme = den;
        FDenARetablir = true;
        return true;
    }
    bool incremente = false;
    try {
        AjouterUnEnPlace(den);
        incremente = true;
        VerifierEtape(BesoinEtape(cellules, Resultat.Taille(), TGenreEtape::Carre, FAffichage));
        FPrevu = std::max(FPrevu, comptes::Maintenant().Total
                                      + BesoinEtape(cellules, 0, TGenreEtape::Carre, 0));
        // k Num = Den - r + Num = Den + m: p comes from the square of k.
        Naturel m = FractionCourante.Num - Naturel(static_cast<std::int64_t>(reste));
        Naturel p = MultiplierParQuotient(cellules, den, FractionCourante.Num, m);
        Terme = den;
        FractionCourante = TFraction{m, p};
    } catch (...) {
        RetablirDenominateur(reste, incremente);
        throw;
    }
    return false;
}

void Nilfalgo::RetablirDenominateur(std::uint64_t reste, bool incremente) noexcept
{
    Terme = Naturel();
    if (incremente)
        RetirerUnEnPlace(FractionCourante.Den);
    MultiplierAjouterEnPlace(FractionCourante.Den, FractionCourante.Num, reste);
    FDenARetablir = false;
}

void Nilfalgo::Execute()
{
    // A stop is seen between two steps, and inside a long step (ArretDemande, which
    // abandons it): FractionCourante then stays as the last completed step left it.
    const arret::TSurveillance surveillance(&DrapeauTerminated());
    if (FMethode != TMethode::Glouton) {
        ExecuterMethode();
        VerifierResultat();
        return;
    }
    bool fini;
    do {
        // The division first; the product, when there is one, is checked in Etape. Each
        // step's foreseen peak and the account's are kept, for the benchmark.
        Terme = Naturel();  // its digits are in Resultat
        const std::size_t n = FractionCourante.Den.NbChiffres();
        const TGenreEtape division = QuotientParCarre(FractionCourante.Num)
                                         ? TGenreEtape::DivisionEnPlace
                                         : TGenreEtape::Division;
        VerifierEtape(BesoinEtape(n, Resultat.Taille(), division, FAffichage));
        comptes::RemettrePic();
        FPrevu = comptes::Maintenant().Total + BesoinEtape(n, 0, division, 0);
        const auto debut = std::chrono::steady_clock::now();
        fini = Etape();
        // No step follows the last: the blocks kept for the next one make room for the text.
        if (fini)
            blocs::ToutRendre();
        // The separator and the term's digits go straight into one piece;
        // a term that memory cannot hold is left out whole. The last term
        // may still be in the denominator's cells, which then become the
        // denominator again.
        try {
            blocs::Ceder(Terme.NbChiffres());
            const char* separateur = Separateur(Resultat.Vide());
            std::string morceau;
            morceau.reserve(std::char_traits<char>::length(separateur) + Terme.NbChiffres() + 1);
            morceau += separateur;
            Terme.AjouterTexte(morceau);
            Resultat.Ajouter(std::move(morceau));
        } catch (...) {
            if (FDenARetablir)
                RetablirDenominateur(0, false);
            throw;
        }
        // Figures only, for the window's timer: nothing else waits on them.
        const auto duree = std::chrono::steady_clock::now() - debut;
        TProgression& p = FProgression;
        const std::uint64_t version = p.Version.load(std::memory_order_relaxed);
        p.Version.store(version + 1, std::memory_order_relaxed);
        p.ChiffresEtape.store(n, std::memory_order_release);
        p.MicrosEtape.store(
            static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(duree).count()),
            std::memory_order_release);
        p.ChiffresTerme.store(Terme.NbChiffres(), std::memory_order_release);
        if (FDenARetablir)
            RetablirDenominateur(0, false);
        Publier(p, Resultat.Taille());
        p.Termes.fetch_add(1, std::memory_order_release);
        p.Version.store(version + 2, std::memory_order_release);
        try {
            p.Etapes.push_back(TMesureEtape{n, FPrevu, comptes::AuPlusHaut()});
        } catch (const std::bad_alloc&) {
            // Figures only: the run goes on without them.
        }
    } while (!fini && !Terminated());
    if (fini)
        VerifierResultat();
}

void Nilfalgo::VerifierResultat()
{
    TProgression& p = FProgression;
    p.Verification.store(TEtatVerification::EnCours, std::memory_order_relaxed);
    const auto debut = std::chrono::steady_clock::now();
    TEtatVerification etat;
    try {
        p.Controle = verification::VerifierResultat(FNum, FDen, Resultat);
        etat = p.Controle.Verdict == verification::TVerdict::Exacte ? TEtatVerification::Verifie
                                                                    : TEtatVerification::Faux;
    } catch (const std::bad_alloc&) {
        etat = TEtatVerification::NonVerifie;
    }
    const auto duree = std::chrono::steady_clock::now() - debut;
    p.MicrosVerification.store(
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(duree).count()),
        std::memory_order_relaxed);
    p.Verification.store(etat, std::memory_order_release);
}

void Nilfalgo::FinCalcul(TThread*)
{
    // A run cut short by an exception (memory exhausted) shows what it found,
    // then says that it stopped; a stop the user asked for wins.
    const bool espace = FatalException() && ParLimiteEspace(FatalException());
    FProgression.Fin = Terminated() ? TFinCalcul::Arrete
                      : espace ? TFinCalcul::Limite
                      : FatalException() ? TFinCalcul::Memoire
                                         : TFinCalcul::Complet;
    try {
        if (Terminated()) {
            FFenetre.AjouterLigne(LoadStr(Chaine::Interruption));
        } else if (FatalException() && FMethode != TMethode::Glouton) {
            // Another method keeps no part of a sum that is not one: as
            // after a stop, the line alone says why there is none (the
            // status line keeps how far it went).
            FFenetre.AjouterLigne(LoadStr(espace ? Chaine::LimiteEspace : Chaine::MessageMemoire));
        } else {
            FFenetre.AfficherResultatAscii(std::move(Resultat));
            const TEtatVerification etat = FProgression.Verification.load(std::memory_order_acquire);
            if (etat == TEtatVerification::Faux || etat == TEtatVerification::NonVerifie)
                FFenetre.AjouterLigne(
                    LoadStr(etat == TEtatVerification::Faux ? Chaine::ResultatFaux : Chaine::ResultatNonVerifie));
            if (FatalException())
                FFenetre.AjouterLigne(LoadStr(espace ? Chaine::LimiteEspace : Chaine::MessageMemoire));
        }
    } catch (...) {
        AlgoEnCours = nullptr;
        throw;
    }
    AlgoEnCours = nullptr;
    FFenetre.CalculTermine();
}
