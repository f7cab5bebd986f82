// The main window: two edit boxes for the fraction, the output memo, the status
// line below it, and the menu of seven actions.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Nilf_algo.h"
#include "Nilf_demande.h"
#include "Nilf_edit.h"
#include "Nilf_erreur_saisie.h"
#include "Nilf_etat.h"
#include "Nilf_memo.h"
#include "Nilf_prevision.h"
#include "ui_Nilf_princeps.h"


class TPrinceps : public QMainWindow, public Ui::Princeps, public TFenetreCalcul {
public:
    explicit TPrinceps(QWidget* parent = nullptr);
    // Stops a run still in progress and waits for it before anything is destroyed.
    ~TPrinceps() override;

    void acCalculExecute(QObject* Sender);
    void acStopExecute(QObject* Sender);
    void acALaLigneExecute(QObject* Sender);
    void acEnregistrerExecute(QObject* Sender);
    void acQuitterExecute(QObject* Sender);
    void acHelpExecute(QObject* Sender);
    void acAboutExecute(QObject* Sender);

    // What the end of a run does to the window (on the UI thread).
    void AjouterLigne(const Texte& ligne) override;
    // A result longer than a slice is appended slice by slice between events, so that the
    // window never freezes for long; lines and results that come meanwhile wait their turn.
    void AfficherResultat(Texte r) override;
    // The same from the worker's ASCII pieces, read slice by slice and each freed once read:
    // the result is never held whole as UTF-16 beside the memo.
    void AfficherResultatAscii(TTexteAscii&& r) override;
    void CalculTermine() override;
    // Whether appends to the memo are still waiting for their turn.
    bool AjoutsEnAttente() const { return !FAjouts.empty(); }
    // For tests: the characters of a slice (0: back to the default).
    static void DefinirTrancheAjout(std::size_t n);

    // The header of the run in progress: numerator, "/", denominator, " = ".
    Texte Entete;

    // The status line, below the memo: how the run in progress goes, a few times a second,
    // then how it ended, until the next one.
    TLigneEtat* lbEtat = nullptr;
    // Below it while a run goes: the forecast of the step in progress and of the one after.
    TLigneEtat* lbPrevision = nullptr;

    // Asks the user where to save the memo: (parent, title, proposed path, filters) gives the
    // path chosen, or an empty text when the user gave up. The desktop's save dialog, which
    // asks before replacing a file; tests put their own answer here.
    std::function<QString(QWidget*, const QString&, const QString&, const QString&)> DemanderFichier;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Names for assistive technologies of the parts the form leaves nameless, and the
    // smallest size at which every control is whole (Nilf_princeps_disposition.cpp).
    void NommerEtBorner();
    void Lancer(const TDemande& demande);
    // Stops the run in progress and runs its completion event; with liberation, also waits
    // until its worker has freed everything.
    void ArreterEtAttendre(bool liberation);
    void DemanderArret();
    // The status line from the run's figures; once the run is over, its last figures.
    void AfficherEtat();
    void FinirEtat();
    // A refused request: the status line says which box is wrong and why, the box takes the
    // focus with its text selected, and carries the sentence as its accessible description,
    // until the next accepted request (Effacer).
    void SignalerErreurSaisie(const TErreurSaisie& erreur);
    void EffacerErreurSaisie();
    // The forecast line from the worker's latest figures.
    void AfficherPrevision();

    QString FErreurSaisie;           // the sentence the status line shows, while it does
    TEdit* FBoiteFautive = nullptr;  // the box that carries it as its description
    TModeleDurees FDurees;           // the run's step times so far
    std::uint64_t FPlaceDepart = 0;  // the room the system left just before the run

    // A request accepted while a run was in progress: it starts once that run has ended.
    // A later request replaces it.
    std::optional<TDemande> FDemandeEnAttente;

    QTimer FMinuterieEtat;     // runs while a run goes
    QElapsedTimer FChrono;     // since the run started
    qint64 FDuree = 0;         // of the last run, once over
    bool FArretDemande = false;
    bool FCurseurOccupe = false;  // the busy cursor is set
    QString FFichier;             // the file last saved to, proposed again (this session only)
    // One append to the memo: a line, or a run's header and result.
    struct TAjout {
        bool Ligne;
        Texte Entete;
        Texte Corps;                       // a line, or a result given as UTF-16
        std::vector<std::string> Morceaux; // or a result given as ASCII pieces
        std::size_t Total = 0;             // characters of the result
        std::size_t Fait = 0;              // characters of the result already in the memo
        std::size_t Debut = 0;             // the memo's size before the header went in
        std::size_t Morceau = 0;           // the piece reading has got to, and where in it
        std::size_t DansMorceau = 0;
        // Appends the result's next n characters (n <= Total - what was read) to t; a piece
        // read to its end is freed.
        void Lire(std::size_t n, Texte& t);
    };
    // Puts a after what waits, and starts on it when nothing else waits.
    void Attendre(TAjout&& a);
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
