// The edit box's keys, focus and input method, and what lies under the mouse; the editing
// itself is TEditeur's, the mouse's gestures TSourisEditeur's.
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <new>
#include <stdexcept>

#include "Nilf_edit.h"

// ---- Keys ----

TCommande TEdit::Commande(const QKeyEvent* e, bool& etendre) const
{
    const TCommande c = CommandeDe(e, etendre);
    switch (c) {
    // No lines nor pages to go to: those keys are the window's; Return and Enter too,
    // which the box only reports.
    case TCommande::Saut:
    case TCommande::LigneHaut:
    case TCommande::LigneBas:
    case TCommande::PageHaut:
    case TCommande::PageBas:
        return TCommande::Aucune;
    default:
        return c;
    }
}

void TEdit::keyPressEvent(QKeyEvent* e)
{
    // The keys of the box's commands never come here (TEditeur takes them).
    if (e->matches(QKeySequence::InsertParagraphSeparator) || e->matches(QKeySequence::InsertLineSeparator))
        emit Valider();
    e->ignore();
}

bool TEdit::ExecuterPropre(TCommande c, bool etendre)
{
    // A single line: its ends are the text's.
    if (c == TCommande::DebutLigne)
        Placer(0, etendre);
    else if (c == TCommande::FinLigne)
        Placer(Doc.Taille(), etendre);
    else
        return false;
    return true;
}

void TEdit::Placer(std::size_t pos, bool etendre)
{
    Ed.Noyau.Deplacer(pos, etendre);
    Changement();
}

// ---- Editing, clipboard and undo ----

void TEdit::Remplace(std::size_t debut, std::size_t avant, std::size_t apres)
{
    if (DebutVue > debut)
        DebutVue = DebutVue >= debut + avant ? DebutVue - avant + apres : debut;
}

// ---- What lies under the mouse ----

// Past the left or right edge, the position just beyond the view there: a drag held there
// goes on one character a tick, and the view follows.
TLieu TEdit::Lieu(TPoint p)
{
    const QRect z = Zone();
    std::size_t pos;
    if (p.X < z.left())
        pos = DebutVue > 0 ? CarAvant(Doc, DebutVue) : 0;
    else if (p.X > z.right()) {
        pos = PositionEn(QPoint(z.right(), p.Y));
        if (pos < Doc.Taille())
            pos = CarApres(Doc, pos);
    } else
        pos = PositionEn(QPoint(p.X, p.Y));
    const bool avant = pos > DebutVue && p.X < BoiteCaractere(pos).left();
    return {pos, false, avant ? CarAvant(Doc, pos) : pos};
}

bool TEdit::Hors(TPoint p)
{
    const QRect z = Zone();
    return p.X < z.left() || p.X > z.right();
}

// A single line: the paragraph is the whole text.
void TEdit::Unite(TUnite u, std::size_t car, std::size_t& debut, std::size_t& fin)
{
    if (u == TUnite::Mot) {
        MotAutour(Doc, car, debut, fin);
        return;
    }
    debut = 0;
    fin = Doc.Taille();
}

void TEdit::ChoisirALaSouris(std::size_t ancre, std::size_t curseur, bool)
{
    PosAncre = std::min(ancre, Doc.Taille());
    Placer(curseur, true);
}

void TEdit::MontrerDepot(std::optional<std::size_t> pos)
{
    PosDepot = pos;
    update();
}

// ---- Focus ----

void TEdit::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    // Reached with the keyboard, the box offers its whole text to be typed over.
    const Qt::FocusReason r = e->reason();
    if ((r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason)
        && PosAncre == PosCurseur)
        Ed.ToutSelectionner();
}

void TEdit::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    // Leaving for another widget ends the selection; for a menu or another window, it stays.
    const Qt::FocusReason r = e->reason();
    if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
        PosAncre = PosCurseur;
    update();
}

// ---- Input method ----

QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery requete) const
{
    if (requete == Qt::ImCursorRectangle)
        return RectCurseur();
    const QVariant v = Ed.EtatSaisie(requete, Police, inputMethodHints());
    return v.isValid() ? v : QWidget::inputMethodQuery(requete);
}
