// The main window's actions and what a run shows in it (Nilf_princeps.h): a fraction asked
// for and its run, a stop, the methods, a save, help and the about box; the results and the
// lines appended to the memo; the status line and its forecast; the close that waits for a
// run.
#include "Nilf_princeps.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusBar>
#include <QVBoxLayout>

#include "Nilf_About.h"
#include "Nilf_application.h"
#include "Nilf_calculs.h"
#include "Nilf_chaines.h"
#include "Nilf_dialogue_enregistrer.h"
#include "Nilf_enregistrement.h"
#include "Nilf_etat.h"
#include "Nilf_forme.h"
#include "Nilf_lien_action.h"
#include "Nilf_memoire.h"
#include "Nilf_texte_qt.h"

TPrinceps* Princeps = nullptr;

namespace {

constexpr int HauteurPanneau = 37;
const QSize ZoneClient(657, 386);
constexpr int DureeAvisMs = 5000;
// A few refreshes a second: the figures move visibly, and reading them costs nothing (the
// system's memory figures: a few small files).
constexpr int PeriodeEtatMs = 250;

// The wait pointer over the program while it lives.
struct TCurseurAttente {
    TCurseurAttente() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCurseurAttente() { QGuiApplication::restoreOverrideCursor(); }
    TCurseurAttente(const TCurseurAttente&) = delete;
    TCurseurAttente& operator=(const TCurseurAttente&) = delete;
};

// The caption with "&" before the first of its letters that `prises` does not hold (compared
// without case), which `prises` then holds: no two items of a menu underline the same letter.
QString AvecLettre(const QString& legende, QString& prises)
{
    for (qsizetype i = 0; i < legende.size(); ++i) {
        const QChar c = legende[i].toLower();
        if (c.isLetter() && !prises.contains(c)) {
            prises += c;
            return legende.left(i) + u'&' + legende.mid(i);
        }
    }
    return legende;
}

}  // namespace

TPrinceps::TPrinceps(QWidget* parent) : QMainWindow(parent)
{
    setupUi(this);
    PreparerForme(this);
    // The menus are windows of their own: they take the form's font as the menu bar does.
    for (QMenu* menu : {Menu1, Algorithme1, N1})
        menu->setFont(font());
    // What assistive technologies announce: each label names its box (no access key is
    // added: the captions stay as they are).
    Label1->setBuddy(edNum);
    Label2->setBuddy(edDen);
    edNum->setAccessibleName(QStringLiteral("Numérateur"));
    edDen->setAccessibleName(QStringLiteral("Dénominateur"));
    Sortie->setAccessibleName(QStringLiteral("Résultats"));
    Sortie->setAccessibleDescription(QStringLiteral("Les décompositions et les messages du programme"));

    // The splitter moves the top panel's lower edge; the memo takes the rest.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({HauteurPanneau, ZoneClient.height() - HauteurPanneau - Splitter1->handleWidth()});
    // The status line below the client area, which keeps its size: the window grows by the bar.
    // While a run goes, the forecast takes a second line under it.
    auto* lignes = new QWidget;
    lignes->setAccessibleName(QStringLiteral("État du calcul"));
    auto* disposition = new QVBoxLayout(lignes);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    lbEtat = new TLigneEtat;
    lbEtat->Afficher(VersQString(LoadStr(Chaine::Accueil)));
    lbPrevision = new TLigneEtat;
    lbPrevision->hide();
    // Whole, on two lines if need be: its end may warn that memory will run out.
    lbPrevision->setWordWrap(true);
    lbPrevision->setAccessibleName(QStringLiteral("Prévision de l'étape en cours"));
    for (TLigneEtat* ligne : {lbEtat, lbPrevision}) {
        ligne->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        disposition->addWidget(ligne);
    }
    StatusBar1->addWidget(lignes, 1);
    NommerEtBorner();
    FMinuterieEtat.setInterval(PeriodeEtatMs);
    connect(&FMinuterieEtat, &QTimer::timeout, this, [this] { AfficherEtat(); });
    resize(ZoneClient.width(),
           ZoneClient.height() + MainMenu1->sizeHint().height() + StatusBar1->sizeHint().height());
    move(0, 0);

    // The actions beyond the form's own captions: Enregistrer, and the methods, by their
    // names, the greedy one checked.
    acEnregistrer->setText(VersQString(LoadStr(Chaine::MenuEnregistrer)));
    DemanderFichier = DialogueEnregistrer;
    QString lettres;
    for (const TNomsMethode& n : Methodes) {
        ActionMethode(n.Methode)->setText(AvecLettre(QString::fromUtf8(n.Menu), lettres));
        ActionMethode(n.Methode)->setChecked(n.Methode == FMethode);
    }

    // Each menu item, its action and the action's handler.
    struct Commande {
        QAction* item;
        QAction* action;
        void (TPrinceps::*gestionnaire)(QObject*);
    };
    std::vector<Commande> commandes = {
        {Calcul1, acCalcul, &TPrinceps::acCalculExecute},
        {Stop1, acStop, &TPrinceps::acStopExecute},
        {ALaLigne1, acALaLigne, &TPrinceps::acALaLigneExecute},
        {Enregistrer1, acEnregistrer, &TPrinceps::acEnregistrerExecute},
        {Quitter1, acQuitter, &TPrinceps::acQuitterExecute},
        {Aide1, acHelp, &TPrinceps::acHelpExecute},
        {proposde1, acAbout, &TPrinceps::acAboutExecute}};
    for (const TNomsMethode& n : Methodes)
        commandes.push_back({ItemMethode(n.Methode), ActionMethode(n.Methode), &TPrinceps::acMethodeExecute});
    for (const auto [item, action, gestionnaire] : commandes) {
        LierAction(item, action);
        connect(action, &QAction::triggered, this,
                [this, action, gestionnaire] { Proteger([&] { (this->*gestionnaire)(action); }); });
    }
    CreerVerification();
    addActions(ActionList1->actions());
    // F10 opens the first menu, as on Windows and in KDE; from there the arrows and the
    // underlined letters reach every item.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] {
        // The bar may still hold the menu it last opened by a letter: it is let go first.
        MainMenu1->setActiveAction(nullptr);
        MainMenu1->setActiveAction(Menu1->menuAction());
    });

    acALaLigne->setChecked(ALaLigne);
    // The edit boxes and the memo leave the window's shortcuts (Ctrl+Z, Ctrl+L, F9, F1) to it
    // of their own accord; Return, or Enter on the keypad, in either box computes, as F9 does.
    for (TEdit* boite : {edNum, edDen})
        connect(boite, &TEdit::Valider, acCalcul, &QAction::trigger);
    // A change of a text refused for want of memory is said for a moment over the run's figures.
    for (TEditeur* edition : {&edNum->Edition(), &edDen->Edition(), &Sortie->Edition()})
        connect(edition, &TEditeur::Refus, this,
                [this](const QString& message) { StatusBar1->showMessage(message, DureeAvisMs); });
}

TPrinceps::~TPrinceps()
{
    ArreterEtAttendre(true);
    FinirEtat();
    if (::Princeps == this)
        ::Princeps = nullptr;
}

void TPrinceps::acCalculExecute(QObject*)
{
    const Texte num = edNum->Text(), den = edDen->Text();
    TDemande demande = VerifierDemande(num, den);
    if (demande.Message != 0) {
        Sortie->AjouterLigne(LoadStr(demande.Message));
        SignalerErreurSaisie(DiagnostiquerSaisie(num, den));
        return;
    }
    EffacerErreurSaisie();
    if (FVerification) {
        // The check of a line stops, and the run starts once it has ended.
        FDemandeEnAttente = std::move(demande);
        FMethodeEnAttente = FMethode;
        FVerification->Terminate();
        return;
    }
    if (AlgoEnCours == nullptr) {
        Lancer(demande, FMethode);
        return;
    }
    // One run at a time: the one in progress stops after its step, and the new one starts
    // once its end has been shown.
    FDemandeEnAttente = std::move(demande);
    FMethodeEnAttente = FMethode;
    DemanderArret();
}

void TPrinceps::SignalerErreurSaisie(const TErreurSaisie& erreur)
{
    TEdit* const boite = erreur.Boite == TBoiteSaisie::Denominateur ? edDen : edNum;
    FErreurSaisie = VersQString(TexteErreurSaisie(erreur));
    if (FBoiteFautive && FBoiteFautive != boite)
        FBoiteFautive->setAccessibleDescription(QString());
    FBoiteFautive = boite;
    // Its description changes (an event assistive technologies hear), and it is read again
    // with the box's name as the focus comes to it.
    boite->setAccessibleDescription(FErreurSaisie);
    lbEtat->Afficher(FErreurSaisie);  // the label's new name is announced too
    boite->setFocus(Qt::OtherFocusReason);
    boite->ToutSelectionner();
}

void TPrinceps::EffacerErreurSaisie()
{
    if (FBoiteFautive)
        FBoiteFautive->setAccessibleDescription(QString());
    FBoiteFautive = nullptr;
    if (FErreurSaisie.isEmpty())
        return;
    FErreurSaisie.clear();
    AfficherEtat();
}

void TPrinceps::acStopExecute(QObject*)
{
    FDemandeEnAttente.reset();
    if (FVerification)
        FVerification->Terminate();
    DemanderArret();
    // A result still going into the memo is taken back, as a run stopped before its end.
    if (Sortie->ArreterAjout(LoadStr(Chaine::Interruption)) && AlgoEnCours == nullptr) {
        Progression.Fin = TFinCalcul::Arrete;
        AfficherEtat();
    }
}

void TPrinceps::DemanderArret()
{
    if (AlgoEnCours == nullptr)
        return;
    AlgoEnCours->Terminate();
    FArretDemande = true;
    FErreurSaisie.clear();  // the stop's own line takes the place
    AfficherEtat();
}

void TPrinceps::acALaLigneExecute(QObject*)
{
    ALaLigne = !ALaLigne;
    acALaLigne->setChecked(ALaLigne);
}

QAction* TPrinceps::ActionMethode(TMethode m) const
{
    QAction* const actions[NombreMethodes] = {acGlouton, acGolomb, acGrahamJewett, acTakenouchi,
                                              acBinaire, acFractionContinue, acEngel, acPlusCourte};
    return actions[static_cast<std::size_t>(m)];
}

QAction* TPrinceps::ItemMethode(TMethode m) const
{
    QAction* const items[NombreMethodes] = {Glouton1, Golomb1, GrahamJewett1, Takenouchi1,
                                            Binaire1, FractionContinue1, Engel1, PlusCourte1};
    return items[static_cast<std::size_t>(m)];
}

void TPrinceps::acMethodeExecute(QObject* Sender)
{
    // A run in progress goes on by its own method; the next F9 uses this one.
    for (const TNomsMethode& n : Methodes)
        if (ActionMethode(n.Methode) == Sender)
            FMethode = n.Methode;
    // One mark, even on the item chosen again (choosing it toggled its action).
    for (const TNomsMethode& n : Methodes)
        ActionMethode(n.Methode)->setChecked(n.Methode == FMethode);
}

void TPrinceps::acEnregistrerExecute(QObject*)
{
    if (FFichier.isEmpty()) {
        QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (dossier.isEmpty() || !QDir(dossier).exists())
            dossier = QDir::homePath();
        FFichier = QDir(dossier).filePath(QStringLiteral("Nilfrac.txt"));
    }
    const QString chemin = DemanderFichier(this, VersQString(LoadStr(Chaine::TitreEnregistrer)), FFichier,
                                           VersQString(LoadStr(Chaine::FiltresEnregistrer)));
    if (chemin.isEmpty())
        return;
    FFichier = chemin;
    Enregistrer(chemin);
}

void TPrinceps::Enregistrer(const QString& chemin, bool sonTour)
{
    const QString nom = QDir::toNativeSeparators(chemin);
    if (!sonTour && Sortie->AjoutEnCours()) {
        // As typing does, it waits for the result going in and what waits before it.
        StatusBar1->showMessage(VersQString(LoadStr(Chaine::EnregistrementAttendu)).arg(nom));
        Sortie->Edition().Differer([this, chemin] { Proteger([&] { Enregistrer(chemin, true); }); });
        return;
    }
    Texte raison;
    {
        // Hundreds of megabytes take a few seconds to write.
        const TCurseurAttente attente;
        raison = EnregistrerMemo(*Sortie, chemin);
    }
    if (!raison.empty()) {
        StatusBar1->clearMessage();
        ShowMessage(VersTexte(VersQString(LoadStr(Chaine::EchecEnregistrement)).arg(nom, VersQString(raison))));
        return;
    }
    // For a moment over the run's figures, which come back after it.
    StatusBar1->showMessage(VersQString(LoadStr(Chaine::Enregistre)).arg(nom), DureeAvisMs);
}

void TPrinceps::acQuitterExecute(QObject*)
{
    close();
}

void TPrinceps::acHelpExecute(QObject*)
{
    if (!Application || !Application->HelpShowTableOfContents())
        ShowMessage(u"L'aide en ligne n'est pas disponible.");
}

void TPrinceps::acAboutExecute(QObject*)
{
    if (::AboutBox)
        ::AboutBox->ShowModal();
}

void TPrinceps::AjouterLigne(const Texte& ligne) { Sortie->AjouterLigne(ligne); }

void TPrinceps::AfficherResultat(Texte r)
{
    FractionCourante = TFraction();
    Sortie->AjouterResultat(Entete, std::move(r), LoadStr(Chaine::MessageMemoire));
}

void TPrinceps::AfficherResultatAscii(TTexteAscii&& r)
{
    // The run's last fraction is not shown: its cells go back before the memo takes the
    // result, as the budget counts (BesoinEtape).
    FractionCourante = TFraction();
    const std::size_t total = r.Taille();
    Sortie->AjouterResultat(Entete, r.Extraire(), total, LoadStr(Chaine::MessageMemoire));
}

bool TPrinceps::AjoutsEnAttente() const { return Sortie->AjoutEnCours(); }

void TPrinceps::DefinirTrancheAjout(std::size_t n) { TEditeur::DefinirTranche(n); }

void TPrinceps::CalculTermine()
{
    FinirEtat();
    if (!FDemandeEnAttente || AlgoEnCours != nullptr)
        return;
    const TDemande demande = std::move(*FDemandeEnAttente);
    FDemandeEnAttente.reset();
    Lancer(demande, FMethodeEnAttente);
}

void TPrinceps::Lancer(const TDemande& demande, TMethode methode)
{
    Entete = demande.Entete;
    FPlaceDepart = PlaceLibre(SourcesSysteme());
    FDurees.Oublier();
    LancerCalcul(demande, *this, methode);
    if (AlgoEnCours == nullptr)
        return;
    FChrono.start();
    FArretDemande = false;
    FMinuterieEtat.start();
    if (!FCurseurOccupe) {
        // Busy, but the window answers: the toolkit's pointer with a sign of work.
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        FCurseurOccupe = true;
    }
    AfficherEtat();
}

double TPrinceps::OctetsAffichageParCaractere() const
{
    return Sortie->TexteLarge() ? OctetsMemoParCaractere : OctetsMemoEtroitParCaractere;
}

void TPrinceps::AfficherEtat()
{
    // A run whose end was not reported (its report failed) is over all the same.
    if (AlgoEnCours == nullptr && FMinuterieEtat.isActive()) {
        FinirEtat();
        return;
    }
    TEtatCalcul e;
    e.Entete = Entete;
    e.Termes = Progression.Termes.load(std::memory_order_relaxed);
    e.Chiffres = Progression.ChiffresTerme.load(std::memory_order_relaxed);
    e.Millisecondes = FMinuterieEtat.isActive() ? FChrono.elapsed() : FDuree;
    e.Fin = FMinuterieEtat.isActive() ? TFinCalcul::EnCours : Progression.Fin;
    e.ArretDemande = FArretDemande;
    e.Methode = Progression.Methode;
    e.TermesCherches = Progression.TermesCherches.load(std::memory_order_relaxed);
    e.Verification = Progression.Verification.load(std::memory_order_relaxed);
    AfficherPrevision();
    // A refused request's sentence stays until the next accepted one, or the end of the run
    // in progress, which has news of its own.
    if (FErreurSaisie.isEmpty())
        lbEtat->Afficher(TexteEtat(e));
}

void TPrinceps::AfficherPrevision()
{
    // The forecast follows the greedy step's figures: no other method has one. In its place,
    // the shortest sum says how far its search has gone, until it has its terms.
    QString recherche;
    if (Progression.Methode == TMethode::PlusCourte && Progression.Termes.load(std::memory_order_relaxed) == 0)
        recherche = TexteRecherche(Progression.TermesCherches.load(std::memory_order_relaxed));
    if (!FMinuterieEtat.isActive() || FArretDemande
        || (Progression.Methode != TMethode::Glouton && recherche.isEmpty())) {
        lbPrevision->hide();
        lbPrevision->Afficher(QString());
        // Hidden, it is named for what it shows; shown, its text is its name, announced.
        lbPrevision->setAccessibleName(QStringLiteral("Prévision de l'étape en cours"));
        return;
    }
    QString texte = recherche;
    if (texte.isEmpty()) {
        const TReleve r = LireProgression(Progression);
        FDurees.Noter(r.ChiffresEtape, r.SecondesEtape);
        TEtatPrevision etat = r.Etat;
        etat.Place = PlaceLibre(SourcesSysteme());
        etat.PlaceDepart = FPlaceDepart;
        etat.Affichage = OctetsAffichageParCaractere();
        texte = TextePrevision(Prevoir(etat, FDurees));
    }
    lbPrevision->setAccessibleName(QString());
    lbPrevision->Afficher(texte);
    lbPrevision->show();
}

void TPrinceps::FinirEtat()
{
    if (!FMinuterieEtat.isActive())
        return;
    FMinuterieEtat.stop();
    FDuree = FChrono.elapsed();
    FErreurSaisie.clear();
    if (FCurseurOccupe) {
        QGuiApplication::restoreOverrideCursor();
        FCurseurOccupe = false;
    }
    AfficherEtat();
}

void TPrinceps::ArreterEtAttendre(bool liberation)
{
    acStopExecute(nullptr);
    // The step in progress is abandoned, and its completion event, which adds the stopped run's
    // line, runs here. The worker then frees what the run held: only the window's end waits
    // for that, so that closing it does not.
    if (liberation)
        AttendreTravailleurs();
    else
        AttendreEvenementsTravailleurs();
}

void TPrinceps::closeEvent(QCloseEvent* e)
{
    ArreterEtAttendre(false);
    e->accept();
}
