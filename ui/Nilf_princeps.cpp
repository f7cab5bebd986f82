#include "Nilf_princeps.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "Nilf_About.h"
#include "Nilf_application.h"
#include "Nilf_chaines.h"
#include "Nilf_forme.h"
#include "Nilf_lien_action.h"
#include "Nilf_texte_qt.h"

TPrinceps* Princeps = nullptr;

namespace {

constexpr int HauteurPanneau = 37;
const QSize ZoneClient(657, 386);

}  // namespace

TPrinceps::TPrinceps(QWidget* parent) : QMainWindow(parent)
{
    setupUi(this);
    PreparerForme(this);
    // The menus are windows of their own: they take the form's font as the menu bar does.
    for (QMenu* menu : {Menu1, N1})
        menu->setFont(font());

    // The splitter moves the top panel's lower edge; the memo takes the rest.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({HauteurPanneau, ZoneClient.height() - HauteurPanneau - Splitter1->handleWidth()});
    resize(ZoneClient.width(), ZoneClient.height() + MainMenu1->sizeHint().height());
    move(0, 0);

    // Each menu item, its action and the action's handler.
    struct Commande {
        QAction* item;
        QAction* action;
        void (TPrinceps::*gestionnaire)(QObject*);
    };
    const Commande commandes[] = {
        {Calcul1, acCalcul, &TPrinceps::acCalculExecute},
        {Stop1, acStop, &TPrinceps::acStopExecute},
        {ALaLigne1, acALaLigne, &TPrinceps::acALaLigneExecute},
        {Quitter1, acQuitter, &TPrinceps::acQuitterExecute},
        {Aide1, acHelp, &TPrinceps::acHelpExecute},
        {proposde1, acAbout, &TPrinceps::acAboutExecute}};
    for (const auto [item, action, gestionnaire] : commandes) {
        LierAction(item, action);
        connect(action, &QAction::triggered, this,
                [this, action, gestionnaire] { Proteger([&] { (this->*gestionnaire)(action); }); });
    }
    addActions(ActionList1->actions());

    acALaLigne->setChecked(ALaLigne);
    FenetreCalcul = this;
    // The window's shortcuts come before what the edit boxes would do with the same keys
    // (undo, and so on); the memo leaves them to the window of its own accord.
    for (QLineEdit* boite : {edNum, edDen})
        boite->installEventFilter(this);
}

TPrinceps::~TPrinceps()
{
    ArreterEtAttendre();
    if (FenetreCalcul == this)
        FenetreCalcul = nullptr;
    if (::Princeps == this)
        ::Princeps = nullptr;
}

void TPrinceps::acCalculExecute(QObject*)
{
    TDemande demande = VerifierDemande(VersTexte(edNum->text()), VersTexte(edDen->text()));
    if (demande.Message != 0) {
        Sortie->AjouterLigne(LoadStr(demande.Message));
        return;
    }
    if (AlgoEnCours == nullptr) {
        Lancer(demande);
        return;
    }
    // One run at a time: the one in progress stops after its step, and the new one starts
    // once its end has been shown.
    FDemandeEnAttente = std::move(demande);
    AlgoEnCours->Terminate();
}

void TPrinceps::acStopExecute(QObject*)
{
    FDemandeEnAttente.reset();
    if (AlgoEnCours != nullptr)
        AlgoEnCours->Terminate();
}

void TPrinceps::acALaLigneExecute(QObject*)
{
    ALaLigne = !ALaLigne;
    acALaLigne->setChecked(ALaLigne);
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

void TPrinceps::AjouterLigne(const Texte& ligne)
{
    Sortie->AjouterLigne(ligne);
}

void TPrinceps::AfficherResultat(const Texte& r)
{
    Sortie->AjouterTexte(Entete + r + u"\r\n");
}

// Piece by piece, each piece freed before the memo takes it: the result is
// never held twice whole. A line break never falls between two pieces.
void TPrinceps::AfficherResultatAscii(TTexteAscii&& r)
{
    std::vector<std::string> morceaux = r.Extraire();
    Texte t = Entete;
    for (std::string& m : morceaux) {
        t.append(m.begin(), m.end());
        std::string().swap(m);
        Sortie->AjouterTexte(t);
        t.clear();
    }
    Sortie->AjouterTexte(t + u"\r\n");
}

void TPrinceps::CalculTermine()
{
    if (!FDemandeEnAttente || AlgoEnCours != nullptr)
        return;
    const TDemande demande = std::move(*FDemandeEnAttente);
    FDemandeEnAttente.reset();
    Lancer(demande);
}

void TPrinceps::Lancer(const TDemande& demande)
{
    Entete = demande.Entete;
    LancerCalcul(demande);
}

void TPrinceps::ArreterEtAttendre()
{
    acStopExecute(nullptr);
    // The step in progress ends, and its completion event, which adds the stopped run's line,
    // runs here.
    AttendreTravailleurs();
}

void TPrinceps::closeEvent(QCloseEvent* e)
{
    ArreterEtAttendre();
    e->accept();
}

bool TPrinceps::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        auto* touche = static_cast<QKeyEvent*>(e);
        const QKeySequence sequence(
            QKeyCombination(touche->modifiers() & ~Qt::KeypadModifier, Qt::Key(touche->key())));
        for (const QAction* action : ActionList1->actions()) {
            if (!action->shortcut().isEmpty()
                && action->shortcut().matches(sequence) == QKeySequence::ExactMatch) {
                e->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(objet, e);
}
