// The main window: two edit boxes for the fraction, the output memo, and the
// menu of six actions.
#pragma once

#include <QMainWindow>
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
    void AfficherResultat(const Texte& r) override;
    void AfficherResultatAscii(TTexteAscii&& r) override;
    void CalculTermine() override;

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
};

// The main window, while it exists.
extern TPrinceps* Princeps;
