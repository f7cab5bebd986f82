// The main window: two edit boxes for the fraction, the output memo, and the
// menu of six actions.
#pragma once

#include <QMainWindow>
#include <deque>
#include <optional>

#include "Nilf_algo.h"
#include "Nilf_demande.h"
#include "Nilf_memo.h"
#include "ui_Nilf_princeps.h"

class TPrinceps : public QMainWindow, public Ui::Princeps, public TFenetreCalcul {
public:
    explicit TPrinceps(QWidget* parent = nullptr);
    // Stops a run still in progress and waits for it before anything is destroyed.
    ~TPrinceps() override;

    void acCalculExecute(QObject* Sender);
    void acStopExecute(QObject* Sender);
    void acALaLigneExecute(QObject* Sender);
    void acQuitterExecute(QObject* Sender);
    void acHelpExecute(QObject* Sender);
    void acAboutExecute(QObject* Sender);

    // What the end of a run does to the window (on the UI thread).
    void AjouterLigne(const Texte& ligne) override;
    // A result longer than a slice is appended slice by slice between events, so that the
    // window never freezes for long; lines and results that come meanwhile wait their turn.
    void AfficherResultat(Texte r) override;
    void CalculTermine() override;
    // Whether appends to the memo are still waiting for their turn.
    bool AjoutsEnAttente() const { return !FAjouts.empty(); }
    // For tests: the characters of a slice (0: back to the default).
    static void DefinirTrancheAjout(std::size_t n);

    // The header of the run in progress: numerator, "/", denominator, " = ".
    Texte Entete;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Lancer(const TDemande& demande);
    void ArreterEtAttendre();

    // A request accepted while a run was in progress: it starts once that run has ended.
    // A later request replaces it.
    std::optional<TDemande> FDemandeEnAttente;

    // One append to the memo: a line, or a run's header and result.
    struct TAjout {
        bool Ligne;
        Texte Entete;
        Texte Corps;
        std::size_t Fait = 0;          // characters of Corps already in the memo
        std::size_t Debut = 0;         // the memo's size before the header went in
    };
    // Appends what waits, oldest first, until a long result has had one slice.
    void PoursuivreAjouts();
    // One step of a's append; true when it is over (complete, or taken back for want of memory).
    bool Avancer(TAjout& a);
    // The line 302, when there is memory for it.
    void AjouterLigneMemoire();
    std::deque<TAjout> FAjouts;
};

// The main window, while it exists.
extern TPrinceps* Princeps;
