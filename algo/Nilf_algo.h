// The decomposition of FractionCourante on a worker thread: by the greedy
// algorithm step by step, or by another method (Nilf_decomposition.h).
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "Nilf_calculs.h"
#include "Nilf_methodes.h"
#include "Nilf_comptes.h"
#include "Nilf_texte.h"
#include "Nilf_thread.h"
#include "Nilf_verification.h"

// How a run ended, as its completion event saw it: Memoire for want of
// memory, Limite at the address-space limit (a step refused by it).
enum class TFinCalcul { EnCours, Complet, Arrete, Memoire, Limite };

// Where the check of a run's result (Nilf_verification.h) stands.
enum class TEtatVerification {
    Aucune,     // not begun: the run goes on, or ended before its last term
    EnCours,    // the last term is written, the check reads the result
    Verifie,    // the result is an exact decomposition into distinct unit fractions
    Faux,       // the check found it wrong (Chaine::ResultatFaux follows the result)
    NonVerifie  // memory was short for the check: the result is shown unchecked (Chaine::ResultatNonVerifie)
};

// One step as the program's account saw it: the denominator's cells when it
// began, the peak the budget foresaw for the step (what the run held, plus
// the step's need without the result's display), and the account's own peak
// during the step, its term's text included.
struct TMesureEtape {
    std::size_t Chiffres = 0;
    std::uint64_t Prevu = 0;
    TReleveMemoire Pic;  // its split by owner at that peak
};

// How a window's latest run goes (TFenetreCalcul::Progression), for a status line that a
// timer of the UI thread reads while the worker runs. The worker stores each figure once per term, after the term is in Resultat;
// no lock: a reader may see the two figures a term apart, never a figure that no term had.
// Reset when a Nilfalgo is built; they keep the figures of the last run once it is over.
// The figures of one term are stored between two increments of Version (odd meanwhile): a
// reader that sees the same even Version before and after its loads has one term's figures.
// Each figure is a release store and each read an acquire load, so that no fence is needed
// (ThreadSanitizer follows no fence): a reader that reads a figure of a later term then
// reads Version changed.
struct TProgression {
    std::atomic<std::uint64_t> Version{0};
    std::atomic<std::size_t> Termes{0};         // terms in Resultat
    std::atomic<std::size_t> ChiffresTerme{0};  // digits of the latest of them (the largest)
    std::atomic<std::size_t> ChiffresEtape{0};  // of the denominator the latest step started from
    std::atomic<std::uint64_t> MicrosEtape{0};  // how long that step took, its term's text included
    // The step to come: its denominator's and numerator's digits, the result's characters,
    // and whether it multiplies by a square (QuotientParCarre). Set at construction too.
    std::atomic<std::size_t> ChiffresDen{0};
    std::atomic<std::size_t> ChiffresNum{0};
    std::atomic<std::size_t> Caracteres{0};
    std::atomic<bool> Carre{false};
    // The shortest sum's search: the number of terms of the sums it now tries
    // (0 for every other method, and before the search starts).
    std::atomic<std::size_t> TermesCherches{0};
    // The check of the result, once the last term is written (Aucune until then).
    std::atomic<TEtatVerification> Verification{TEtatVerification::Aucune};
    // Its verdict, in full (how it was checked, what is wrong): worker only
    // while the run goes, read once it is over (like Resultat).
    verification::TVerification Controle;
    std::atomic<std::uint64_t> MicrosVerification{0};  // how long the check took
    // The run's method: set on the UI thread as its Nilfalgo is built.
    TMethode Methode = TMethode::Glouton;
    TFinCalcul Fin = TFinCalcul::EnCours;       // UI thread only: set by FinCalcul
    // Worker only while the run goes; read once it is over (like Resultat).
    std::vector<TMesureEtape> Etapes;
};

// What a run needs of the window that shows it (the main window, the driver, a test):
// where its figures go, and what its end does.
class TFenetreCalcul {
public:
    virtual ~TFenetreCalcul() = default;
    virtual void AjouterLigne(const Texte& ligne) = 0;     // the memo's add-a-line
    virtual void AfficherResultat(Texte r) = 0;            // Entete + r + "\r\n" appended; r handed over
    // The same from the worker's ASCII result, which the window may keep;
    // by default through its UTF-16 form, the pieces freed first.
    virtual void AfficherResultatAscii(TTexteAscii&& r);
    virtual void CalculTermine() {}   // called by FinCalcul last, after AlgoEnCours became null
    // Bytes a character of result takes once shown (the budget counts them
    // before each step, less the pieces it frees as it takes them in and
    // the denominator's cells: a window that shows the result frees
    // FractionCourante first): by default the memo's; 0 for a reader that
    // keeps the worker's pieces as they are. Read on the UI thread, when a
    // run is built.
    virtual double OctetsAffichageParCaractere() const;

    // The figures of the window's runs: the one in progress writes them, and they keep the
    // last one's once it is over, for the status line. The window outlives its runs: it
    // waits for the run in progress before it is destroyed.
    TProgression Progression;
};

// One decomposition, shown by its window and writing its figures there. Created running by
// LancerCalcul (Nilf_demande.h) through TThread::Creer; frees itself once FinCalcul has run
// on the UI thread.
class Nilfalgo : public TThread {
public:
    ~Nilfalgo() override;

    // One greedy step on FractionCourante (0 < Num < Den): the largest unit
    // fraction 1/Terme not above it is taken away. True when it was the last term
    // (FractionCourante is then left as it was). On an exception the fraction is
    // still the one from before the step.
    bool Etape();
    // The completion event, on the UI thread.
    void FinCalcul(TThread* Sender);

    Naturel Terme;    // denominator of the term found by the latest step
    TTexteAscii Resultat;  // the terms written so far

protected:
    void Execute() override;

private:
    // On the UI thread: the window's figures are reset, the method's included.
    Nilfalgo(TFenetreCalcul& fenetre, TMethode methode);
    friend class TThread;

    // The step by the square: the division made in the denominator's cells.
    bool EtapeEnPlace(std::size_t cellules, std::uint64_t reste);
    // Makes FractionCourante.Den the dividend again from the quotient (less one
    // when it was made k = q + 1) that the division in place left in its cells.
    void RetablirDenominateur(std::uint64_t reste, bool incremente) noexcept;
    // A run by any method but the greedy one (Nilf_algo_methode.cpp): the
    // whole sum, then its text, into Resultat only once it is all there.
    void ExecuterMethode();

    // Once the last term is written: the check of Resultat against the
    // fraction asked for (FNum/FDen), into the figures. A stop goes through
    // (ArretDemande); memory short for it leaves the result unchecked.
    void VerifierResultat();

    TFenetreCalcul& FFenetre;
    TProgression& FProgression;  // the window's
    Naturel FNum, FDen;     // the fraction asked for, digits of their own
    double FAffichage;      // the window's bytes per character of result
    TMethode FMethode;
    bool FDenARetablir = false;  // the last term is still in the denominator's cells
    std::uint64_t FPrevu = 0;  // the step's foreseen peak, by the account
};

// The running decomposition, or null. UI thread only.
extern Nilfalgo* AlgoEnCours;
// One term per line; written by the UI thread, read by the worker at every term.
extern std::atomic<bool> ALaLigne;

// What goes before a term: "1/", or "+1/" after the first; after a line
// break when there is one term per line (ALaLigne, read now).
const char* Separateur(bool premier);
