// The main window: two edit boxes for the fraction, the output memo, the status
// line below it, and the menu of seven actions and of the eight methods.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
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
#include "Nilf_verification_ligne.h"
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
    // The action of one method of the submenu Algorithme: F9 uses it from then on.
    void acMethodeExecute(QObject* Sender);

    // The method checked in the submenu, the greedy one at every start (it is not kept).
    TMethode Methode() const { return FMethode; }
    // The action of each method, in the order of Methodes[].
    QAction* ActionMethode(TMethode m) const;
    QAction* ItemMethode(TMethode m) const;
    // Vérifier la ligne: checks the result around the caret, or around the selection's first
    // line (Nilf_princeps_verification.cpp). The memo stays as it is.
    void acVerifierExecute(QObject* Sender);

    // What the end of a run does to the window (on the UI thread).
    void AjouterLigne(const Texte& ligne) override;
    // The result goes to the memo as one change, which appends it slice by slice between
    // events (the window never freezes for long); what changes the memo meanwhile waits there.
    void AfficherResultat(Texte r) override;
    // The same from the worker's ASCII pieces, read slice by slice and each freed once read:
    // the result is never held whole as UTF-16 beside the memo.
    void AfficherResultatAscii(TTexteAscii&& r) override;
    void CalculTermine() override;
    // What the memo will take a character of the result: its text is kept in one byte a
    // character until it holds one above U+00FF.
    double OctetsAffichageParCaractere() const override;
    // Whether a result still goes into the memo, or changes wait for one.
    bool AjoutsEnAttente() const;
    // For tests: the characters of a slice (0: back to the default).
    static void DefinirTrancheAjout(std::size_t n);

    // The header of the run in progress: numerator, "/", denominator, " = ".
    Texte Entete;

    // The action Vérifier la ligne (F7): in the menu after ALaLigne, and on the memo's
    // context menu.
    QAction* acVerifier = nullptr;
    QAction* Verifier1 = nullptr;  // its item in the menu
    // Whether a line is being checked.
    bool VerificationEnCours() const { return FVerification != nullptr; }

    // The status line, below the memo: how the run in progress goes, a few times a second,
    // then how it ended, until the next one (its figures: Progression, which the window's
    // runs write).
    TLigneEtat* lbEtat = nullptr;
    // Below it while a run goes: the forecast of the step in progress and of the one after, for
    // the greedy method; how far its search has gone, for the shortest sum.
    TLigneEtat* lbPrevision = nullptr;

    // Asks the user where to save the memo: (parent, title, proposed path, filters) gives the
    // path chosen, or an empty text when the user gave up. The desktop's save dialog, which
    // asks before replacing a file; tests put their own answer here.
    std::function<QString(QWidget*, const QString&, const QString&, const QString&)> DemanderFichier;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Writes the memo to chemin and says so; while a result goes into the memo, in its turn
    // once the result is in, before the changes asked for after it (the file holds what the
    // memo holds, never a result cut short). sonTour: that turn has come.
    void Enregistrer(const QString& chemin, bool sonTour = false);
    // Names for assistive technologies of the parts the form leaves nameless, and the
    // smallest size at which every control is whole (Nilf_princeps_disposition.cpp).
    void NommerEtBorner();
    void Lancer(const TDemande& demande, TMethode methode);
    // Stops the run in progress and runs its completion event; with liberation, also waits
    // until its worker has freed everything.
    void ArreterEtAttendre(bool liberation);
    void DemanderArret();
    // The action Vérifier la ligne and its places in the menus.
    void CreerVerification();
    // The end of a line's check, on the UI thread: the status line says the verdict, and
    // the memo takes again the changes that waited. debut: where the text checked begins.
    void FinVerification(TVerificationLigne& v, std::size_t debut);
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

    // A request accepted while a run was in progress: it starts once that run has ended, by
    // the method checked when it was made. A later request replaces it.
    std::optional<TDemande> FDemandeEnAttente;
    TMethode FMethodeEnAttente = TMethode::Glouton;
    TMethode FMethode = TMethode::Glouton;

    QTimer FMinuterieEtat;     // runs while a run goes
    QElapsedTimer FChrono;     // since the run started
    qint64 FDuree = 0;         // of the last run, once over
    bool FArretDemande = false;
    bool FCurseurOccupe = false;  // the busy cursor is set
    QString FFichier;             // the file last saved to, proposed again (this session only)
    // The check of a line in progress, or null. One thing at a time: a check is not begun
    // while a run goes or its result goes into the memo; a run asked for during a check
    // stops it and starts once it has ended; a second check asked for meanwhile is not begun.
    TVerificationLigne* FVerification = nullptr;
};

// The main window, while it exists.
extern TPrinceps* Princeps;
