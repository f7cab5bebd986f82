// Vérifier la ligne: the check of a result of the memo, on a worker, and its verdict on the
// status line. The memo is only read: its changes wait until the check has ended.
#include <QAction>
#include <QMenu>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "Nilf_application.h"
#include "Nilf_chaines.h"
#include "Nilf_lien_action.h"
#include "Nilf_ligne_resultat.h"
#include "Nilf_princeps.h"
#include "Nilf_texte_qt.h"
#include "Nilf_verification_texte.h"

namespace {

QString TexteDe(int numero) { return VersQString(LoadStr(numero)); }

}  // namespace

void TPrinceps::CreerVerification()
{
    // In the group of the form's actions, whose keys the window takes; F7, which no other
    // action, no key of the memo or the boxes and no standard key of the desktops has.
    acVerifier = new QAction(VersQString(LoadStr(Chaine::MenuVerifier)), this);
    acVerifier->setShortcut(QKeySequence(Qt::Key_F7));
    ActionList1->addAction(acVerifier);
    // Its item in the menu, after ALaLigne, as the form's items are bound to their actions.
    Verifier1 = new QAction(this);
    LierAction(Verifier1, acVerifier);
    Menu1->insertAction(Enregistrer1, Verifier1);
    connect(acVerifier, &QAction::triggered, this, [this] { Proteger([&] { acVerifierExecute(acVerifier); }); });
    Sortie->Edition().ActionsMenu.push_back(acVerifier);
}

void TPrinceps::acVerifierExecute(QObject*)
{
    // One at a time: the check in progress goes on, and its line says so.
    if (FVerification)
        return;
    if (AlgoEnCours != nullptr || Sortie->AjoutEnCours()) {
        lbEtat->Afficher(TexteDe(Chaine::VerificationCalculEnCours));
        return;
    }
    TEditeur& edition = Sortie->Edition();
    const TPlage plage = ResultatAutour(edition.Noyau.Doc, edition.SelDebut());
    const std::size_t n = plage.Fin - plage.Debut;
    // The text stays where it is and as it is until the check has ended; read in place.
    edition.Retenir(plage.Debut, plage.Fin);
    try {
        auto fin = [this, debut = plage.Debut](TVerificationLigne& v) { FinVerification(v, debut); };
        if (n == 0)
            FVerification = TThread::Creer<TVerificationLigne>(std::string_view(), fin);
        else
            edition.Noyau.Doc.LireContigu(plage.Debut, plage.Fin, [&](const auto* p) {
                if constexpr (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<decltype(p)>>, char16_t>)
                    FVerification = TThread::Creer<TVerificationLigne>(std::u16string_view(p, n), fin);
                else
                    FVerification = TThread::Creer<TVerificationLigne>(
                        std::string_view(reinterpret_cast<const char*>(p), n), fin);
            });
    } catch (...) {
        // No thread for it: nothing was read.
        edition.Relacher();
        lbEtat->Afficher(TexteDe(Chaine::VerificationSansMemoire));
        return;
    }
    lbEtat->Afficher(VersQString(FormatStr(Chaine::VerificationEnCours, {verification::NombreGroupe(n)})));
}

void TPrinceps::FinVerification(TVerificationLigne& v, std::size_t debut)
{
    TEditeur& edition = Sortie->Edition();
    QString texte;
    // A fault other than memory is shown as the program shows its faults, once the memo
    // is released.
    std::exception_ptr faute;
    try {
        if (v.Arretee())
            texte = TexteDe(Chaine::VerificationArretee);
        else if (v.SansMemoire())
            texte = TexteDe(Chaine::VerificationSansMemoire);
        else if (v.FatalException())
            faute = v.FatalException();
        else {
            // n/d from the text, which is still held.
            Texte fraction;
            for (const std::size_t* nombre : {v.Numerateur, v.Denominateur}) {
                if (!fraction.empty())
                    fraction += u'/';
                edition.Noyau.Doc.Morceaux(debut + nombre[0], debut + nombre[1], [&](const auto* p, std::size_t n) {
                    if constexpr (sizeof(*p) == sizeof(char16_t))
                        fraction += verification::NombreCourt(std::u16string_view(p, n));
                    else
                        fraction += verification::NombreCourt(std::string_view(reinterpret_cast<const char*>(p), n));
                });
            }
            texte = VersQString(verification::TexteVerification(v.Verification, fraction));
        }
    } catch (const std::bad_alloc&) {
        texte = TexteDe(Chaine::VerificationSansMemoire);
    }
    edition.Relacher();
    FVerification = nullptr;
    if (!faute)
        lbEtat->Afficher(texte);
    if (FDemandeEnAttente && AlgoEnCours == nullptr) {
        const TDemande demande = std::move(*FDemandeEnAttente);
        FDemandeEnAttente.reset();
        Lancer(demande, FMethodeEnAttente);
    }
    if (faute)
        std::rethrow_exception(faute);
}
