// The editing control's changes and commands on its editing state: each waits behind an
// append going in, what a paste or a cut takes is taken at once, refusals are said, and the
// selection the user makes becomes the primary selection. The widget's events are in
// Nilf_editeur_evenements.cpp, the program's appends in Nilf_editeur_ajouts.cpp.
#include "Nilf_editeur.h"
#include "Nilf_editeur_ajout.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

#include "Nilf_chaines.h"
#include "Nilf_selection_primaire.h"
#include "Nilf_texte_accessible.h"
#include "Nilf_texte_qt.h"

namespace {

// A selection up to this long is copied as it is published (at most 128 KiB), and a middle
// click pastes it even once it has been changed or removed, as X11 programs do; a longer one
// is read from the text only when pasted.
constexpr std::size_t SeuilCopieSelection = std::size_t{1} << 16;
// The longest selection given to another program. The toolkit's X11 clipboard makes the
// answer whole (UTF-8, one byte a digit) and holds it until the other program has read it,
// which then holds it again in its own form: up to 16 Mi characters that is at most 48 MiB
// for the time of the paste, beside a memo that may hold hundreds of millions of characters
// (a result of 10^8 digits would double the memory of both programs, for a middle click).
constexpr std::size_t SelectionServieMax = std::size_t{1} << 24;

// The commands that change the text.
bool Modifiante(TCommande c)
{
    switch (c) {
    case TCommande::Texte:
    case TCommande::Saut:
    case TCommande::Retour:
    case TCommande::Suppr:
    case TCommande::RetourMot:
    case TCommande::SupprMot:
    case TCommande::Couper:
    case TCommande::Coller:
    case TCommande::Annuler:
    case TCommande::Retablir:
        return true;
    default:
        return false;
    }
}

} // namespace

TEditeur::TEditeur(QWidget* widget, TVueEditeur& vue)
    : QObject(widget), Noyau(vue, *this, PressePapiersSysteme(), ClasseUnicode), Signaleur(widget), Widget(widget),
      Vue(vue)
{
    Noyau.Doc.Observer(&Gardien);
    widget->installEventFilter(this);
}

TEditeur::~TEditeur()
{
    if (Liberation.joinable())
        Liberation.join();
}

QString TEditeur::TexteSelectionne() const { return VersQString(Noyau.Doc, SelDebut(), SelFin()); }

// ---- Changes and their refusal ----

void TEditeur::Refuser(int numero) { emit Refus(VersQString(LoadStr(numero))); }

bool TEditeur::Remplacer(std::size_t debut, std::size_t fin, std::u16string_view s, TFusion fusion)
{
    return Noyau.Remplacer(debut, fin, s, fusion);
}

void TEditeur::RemplacerTexte(std::size_t debut, std::size_t fin, const QString& texte, TFusion fusion)
{
    if (Occupe()) {
        Differer([this, debut, fin, texte, fusion] { RemplacerTexte(debut, fin, texte, fusion); });
        return;
    }
    fin = std::min(fin, Noyau.Doc.Taille());
    std::u16string copie;
    Remplacer(std::min(debut, fin), fin, Interne(texte, copie), fusion);
}

// ---- Commands ----

bool TEditeur::Executer(TCommande c, bool etendre, const QString& texte)
{
    if (Modifiante(c) && Occupe()) {
        // After the append, as if typed once it was in. What a paste or a cut takes from
        // the clipboard or the selection is taken now, as the user saw it.
        if (c == TCommande::Coller) {
            const QString presse = QGuiApplication::clipboard()->text();
            Differer([this, presse] { RemplacerTexte(SelDebut(), SelFin(), presse); });
        } else if (c == TCommande::Couper) {
            if (!Selection())
                return true;
            Copier();
            Differer([this, d = SelDebut(), f = SelFin()] {
                Remplacer(d, std::min(f, Noyau.Doc.Taille()), u"", TFusion::Aucune);
            });
        } else
            Differer([this, c, etendre, texte] { Executer(c, etendre, texte); });
        return true;
    }
    std::u16string copie;
    const std::u16string_view tape = c == TCommande::Texte ? Interne(texte, copie) : std::u16string_view{};
    const TIssue issue = Noyau.Executer(c, etendre, tape);
    if (issue == TIssue::Publier)
        PublierSelection();
    return issue != TIssue::Inconnue;
}

void TEditeur::Annuler() { Executer(TCommande::Annuler, false, {}); }

void TEditeur::Retablir() { Executer(TCommande::Retablir, false, {}); }

void TEditeur::Copier() { Noyau.Copier(); }

void TEditeur::Couper() { Executer(TCommande::Couper, false, {}); }

void TEditeur::Coller() { Executer(TCommande::Coller, false, {}); }

void TEditeur::CollerPrimaire(std::size_t pos)
{
    TSelectionPrimaire& primaire = TSelectionPrimaire::Courante();
    QString texte;
    try {
        if (primaire.Disponible())
            texte = primaire.Texte();
    } catch (const std::bad_alloc&) {
        Refuser(Chaine::ModificationSansMemoire);
        return;
    }
    if (!texte.isEmpty())
        RemplacerTexte(pos, pos, texte);
}

void TEditeur::Supprimer()
{
    if (!Selection())
        return;
    if (Occupe()) {
        Differer([this] { Supprimer(); });
        return;
    }
    Noyau.Supprimer();
}

// Serves a long selection from the text while it holds what was selected.
class TEditeur::TSourceEditeur : public TSourceSelection {
public:
    TSourceEditeur(TEditeur* e, std::shared_ptr<TPlagePubliee> plage) : Ed(e), Plage(std::move(plage)) {}
    QVariant Servir(bool utf8) override
    {
        if (!Ed || !Plage->Valide)
            return {};
        return Ed->Servir(Plage->Debut, Plage->Fin, utf8);
    }

private:
    QPointer<TEditeur> Ed;
    std::shared_ptr<TPlagePubliee> Plage;
};

void TEditeur::TGardien::Changement(std::size_t debut)
{
    if (Ed.Publiee && debut < Ed.Publiee->Fin) {
        Ed.Publiee->Valide = false;
        Ed.Publiee.reset();
    }
}

void TEditeur::TGardien::AvantSuppression(const TTexteMemo& texte, std::size_t debut, std::size_t fin)
{
    Changement(debut);
    Ed.Signaleur.AvantSuppression(texte, debut, fin);
}

void TEditeur::TGardien::ApresInsertion(const TTexteMemo& texte, std::size_t debut, std::size_t n)
{
    Changement(debut);
    Ed.Signaleur.ApresInsertion(texte, debut, n);
}

QVariant TEditeur::Servir(std::size_t debut, std::size_t fin, bool utf8)
{
    fin = std::min(fin, Noyau.Doc.Taille());
    debut = std::min(debut, fin);
    if (utf8 && fin - debut > SelectionServieMax) {
        const QLocale fr(QLocale::French);
        emit Refus(VersQString(LoadStr(Chaine::SelectionTropLongue))
                       .arg(fr.toString(static_cast<qulonglong>(fin - debut)),
                            fr.toString(static_cast<qulonglong>(SelectionServieMax))));
        return {};
    }
    try {
        if (utf8)
            return VersUtf8(Noyau.Doc, debut, fin);
        return VersQString(Noyau.Doc, debut, fin);
    } catch (const std::bad_alloc&) {
        Refuser(Chaine::PressePapiersSansMemoire);
        return {};
    }
}

void TEditeur::PublierSelection()
{
    TSelectionPrimaire& primaire = TSelectionPrimaire::Courante();
    if (!Selection() || !primaire.Disponible())
        return;
    if (Publiee) {
        Publiee->Valide = false;
        Publiee.reset();
    }
    try {
        if (SelFin() - SelDebut() <= SeuilCopieSelection) {
            primaire.Definir(std::make_unique<TSourceFixe>(TexteSelectionne()));
            return;
        }
        auto plage = std::make_shared<TPlagePubliee>(TPlagePubliee{SelDebut(), SelFin(), true});
        primaire.Definir(std::make_unique<TSourceEditeur>(this, plage));
        Publiee = std::move(plage);
    } catch (const std::bad_alloc&) {
        // Not even room for a short copy: the primary selection stays what it was.
    }
}
