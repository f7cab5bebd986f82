// The toolkit's side of editing: the keys' commands, the Unicode class of a character,
// the toolkit's text made the text's own, the edit menu, the input method's answers, the
// system's clipboard.
#include "Nilf_memo_edition.h"

#include <QAction>
#include <QBasicTimer>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStyleHints>
#include <QWidget>
#include <algorithm>

#include "Nilf_texte_accessible.h"
#include "Nilf_texte_qt.h"

namespace {

using C = QKeySequence;

} // namespace

// The class of a character past ASCII by the toolkit's Unicode tables.
int ClasseUnicode(char16_t c)
{
    const QChar q(c);
    if (q.isSpace())
        return 0;
    return q.isLetterOrNumber() || q.isMark() || q.isSurrogate() ? 1 : 2;
}

TCommande CommandeDe(const QKeyEvent* e, bool& etendre)
{
    struct Touche {
        C::StandardKey Cle;
        TCommande Commande;
        bool Etendre;
    };
    static const Touche touches[] = {
        {C::MoveToNextChar, TCommande::Droite, false}, {C::SelectNextChar, TCommande::Droite, true},
        {C::MoveToPreviousChar, TCommande::Gauche, false}, {C::SelectPreviousChar, TCommande::Gauche, true},
        {C::MoveToNextWord, TCommande::MotDroite, false}, {C::SelectNextWord, TCommande::MotDroite, true},
        {C::MoveToPreviousWord, TCommande::MotGauche, false}, {C::SelectPreviousWord, TCommande::MotGauche, true},
        {C::MoveToNextLine, TCommande::LigneBas, false}, {C::SelectNextLine, TCommande::LigneBas, true},
        {C::MoveToPreviousLine, TCommande::LigneHaut, false}, {C::SelectPreviousLine, TCommande::LigneHaut, true},
        {C::MoveToStartOfLine, TCommande::DebutLigne, false}, {C::SelectStartOfLine, TCommande::DebutLigne, true},
        {C::MoveToEndOfLine, TCommande::FinLigne, false}, {C::SelectEndOfLine, TCommande::FinLigne, true},
        {C::MoveToStartOfDocument, TCommande::DebutTexte, false},
        {C::SelectStartOfDocument, TCommande::DebutTexte, true},
        {C::MoveToEndOfDocument, TCommande::FinTexte, false}, {C::SelectEndOfDocument, TCommande::FinTexte, true},
        {C::MoveToNextPage, TCommande::PageBas, false}, {C::SelectNextPage, TCommande::PageBas, true},
        {C::MoveToPreviousPage, TCommande::PageHaut, false}, {C::SelectPreviousPage, TCommande::PageHaut, true},
        {C::SelectAll, TCommande::ToutSel, false}, {C::Copy, TCommande::Copier, false},
        {C::Cut, TCommande::Couper, false}, {C::Paste, TCommande::Coller, false},
        {C::Redo, TCommande::Retablir, false},
        {C::Delete, TCommande::Suppr, false}, {C::Backspace, TCommande::Retour, false},
        {C::DeleteEndOfWord, TCommande::SupprMot, false}, {C::DeleteStartOfWord, TCommande::RetourMot, false},
        {C::InsertParagraphSeparator, TCommande::Saut, false}, {C::InsertLineSeparator, TCommande::Saut, false},
    };
    etendre = false;
    for (const Touche& t : touches)
        if (e->matches(t.Cle)) {
            etendre = t.Etendre;
            return t.Commande;
        }
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (e->key() == Qt::Key_Backspace && (mods & ~Qt::ShiftModifier) == Qt::NoModifier)
        return TCommande::Retour;
    // Undo stays reachable from the keyboard without Ctrl+Z, which is the window's.
    if (e->key() == Qt::Key_Backspace && mods == Qt::AltModifier)
        return TCommande::Annuler;
    const QString t = e->text();
    const bool commande = (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier);
    if (!t.isEmpty() && !commande && !(mods & Qt::MetaModifier) && t[0].unicode() >= 0x20 && t[0].unicode() != 0x7F)
        return TCommande::Texte;
    return TCommande::Aucune;
}

bool AvantRaccourcis(const QKeyEvent* e, TCommande c)
{
    if (c == TCommande::Aucune)
        return false;
    const auto mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    return c != TCommande::Texte || mods != Qt::AltModifier;
}

std::u16string_view Interne(const QString& t, std::u16string& copie)
{
    return Interne({reinterpret_cast<const char16_t*>(t.utf16()), static_cast<std::size_t>(t.size())}, copie);
}

QMenu* CreerMenuEdition(QWidget* parent, QObject* cible, const TMenuEdition& m)
{
    auto* menu = new QMenu(parent);
    auto ajouter = [&](const QString& texte, const std::function<void()>& action, bool actif) {
        if (!action)
            return;
        QAction* a = menu->addAction(texte);
        a->setEnabled(actif);
        QObject::connect(a, &QAction::triggered, cible, action);
    };
    const QMimeData* presse = QGuiApplication::clipboard()->mimeData();
    ajouter(QString::fromUtf8("&Annuler\tAlt+Retour arrière"), m.Annuler, m.PeutAnnuler);
    ajouter(QString::fromUtf8("&Rétablir\tCtrl+Maj+Z"), m.Retablir, m.PeutRetablir);
    menu->addSeparator();
    ajouter(QStringLiteral("Co&uper\tCtrl+X"), m.Couper, m.Selection);
    ajouter(QStringLiteral("&Copier\tCtrl+C"), m.Copier, m.Selection);
    ajouter(QStringLiteral("C&oller\tCtrl+V"), m.Coller, presse && presse->hasText());
    ajouter(QStringLiteral("&Supprimer\tSuppr"), m.Supprimer, m.Selection);
    menu->addSeparator();
    ajouter(QString::fromUtf8("&Tout sélectionner\tCtrl+A"), m.ToutSelectionner, !m.ToutChoisi);
    return menu;
}

void PlageDeSaisie(const QInputMethodEvent* e, const TTexteMemo& t, std::size_t curseur, std::size_t& debut,
                   std::size_t& fin)
{
    if (e->replacementLength() > 0 && debut == fin) {
        const long long a = static_cast<long long>(curseur) + e->replacementStart();
        debut = static_cast<std::size_t>(std::clamp<long long>(a, 0, static_cast<long long>(t.Taille())));
        fin = std::min(debut + static_cast<std::size_t>(e->replacementLength()), t.Taille());
    }
}

QVariant EtatDeSaisie(Qt::InputMethodQuery requete, const TTexteMemo& t, std::size_t debut, std::size_t fin,
                      std::size_t curseur, std::size_t ancre)
{
    switch (requete) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorPosition:
        return static_cast<int>(curseur - debut);
    case Qt::ImAnchorPosition:
        return static_cast<int>(std::clamp(ancre, debut, fin) - debut);
    case Qt::ImSurroundingText:
        return VersQString(t.Extraire(debut, fin));
    case Qt::ImCurrentSelection: {
        const std::size_t a = std::min(curseur, ancre);
        return VersQString(t.Extraire(a, std::min(std::max(curseur, ancre), a + 4096)));
    }
    case Qt::ImAbsolutePosition:
        return static_cast<qlonglong>(curseur);
    default:
        return {};
    }
}

namespace {

class TPressePapiersQt : public TPressePapiers {
public:
    void Lire(const std::function<void(std::u16string_view)>& f) override
    {
        const QString t = QGuiApplication::clipboard()->text();
        f({reinterpret_cast<const char16_t*>(t.utf16()), static_cast<std::size_t>(t.size())});
    }
    void Ecrire(const TTexteMemo& t, std::size_t debut, std::size_t fin) override
    {
        QGuiApplication::clipboard()->setText(VersQString(t, debut, fin));
    }
};

} // namespace

TPressePapiers& PressePapiersSysteme()
{
    static TPressePapiersQt presse;
    return presse;
}
