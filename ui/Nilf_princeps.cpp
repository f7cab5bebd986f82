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
constexpr int MessageMemoire = 302;
// Characters of a result appended between two rounds of events: at about 2 ns a character
// (copy, line-break scan, wrap of the growing line) a slice takes some tens of milliseconds.
constexpr std::size_t TrancheParDefaut = std::size_t{1} << 23;
std::size_t TrancheAjout = TrancheParDefaut;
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
    if (FAjouts.empty()) {
        Sortie->AjouterLigne(ligne);
        return;
    }
    FAjouts.push_back(TAjout{true, Texte(), ligne});
}

void TPrinceps::AfficherResultat(Texte r)
{
    try {
        FAjouts.push_back(TAjout{false, Entete, std::move(r)});
    } catch (const std::bad_alloc&) {
        AjouterLigneMemoire();
        return;
    }
    if (FAjouts.size() == 1)
        PoursuivreAjouts();
}

void TPrinceps::AjouterLigneMemoire()
{
    try {
        Sortie->AjouterLigne(LoadStr(MessageMemoire));
    } catch (const std::bad_alloc&) {
        // Not even the line: the memo stays as it was.
    }
}

void TPrinceps::PoursuivreAjouts()
{
    while (!FAjouts.empty()) {
        TAjout& a = FAjouts.front();
        if (a.Ligne) {
            try {
                Sortie->AjouterLigne(a.Corps);
            } catch (const std::bad_alloc&) {
                AjouterLigneMemoire();
            }
        } else if (!Avancer(a)) {
            // The rest after the events waiting now (input, drawing).
            QMetaObject::invokeMethod(
                this, [this] { Proteger([this] { PoursuivreAjouts(); }); }, Qt::QueuedConnection);
            return;
        }
        FAjouts.pop_front();
    }
}

bool TPrinceps::Avancer(TAjout& a)
{
    const std::u16string_view corps = a.Corps;
    if (a.Fait == 0)
        a.Debut = Sortie->Taille();
    try {
        if (corps.size() <= TrancheAjout) {
            // In one piece: the append either happens whole or not at all.
            Sortie->AjouterTexte(a.Entete + a.Corps + u"\r\n");
            return true;
        }
        if (a.Fait == 0) {
            Sortie->Reserver(a.Entete.size() + corps.size() + 2);
            Sortie->AjouterTexte(a.Entete);
        }
        std::size_t n = std::min(TrancheAjout, corps.size() - a.Fait);
        if (a.Fait + n < corps.size() && corps[a.Fait + n - 1] == u'\r')
            ++n;  // a line break is never cut in two
        Sortie->AjouterTexte(corps.substr(a.Fait, n));
        a.Fait += n;
        if (a.Fait < corps.size())
            return false;
        Sortie->AjouterTexte(u"\r\n");
    } catch (const std::bad_alloc&) {
        // What went in of this result is taken back; the memo is as it was before it.
        Sortie->TronquerA(a.Debut);
        AjouterLigneMemoire();
    }
    return true;
}

void TPrinceps::DefinirTrancheAjout(std::size_t n)
{
    TrancheAjout = n > 0 ? n : TrancheParDefaut;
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
