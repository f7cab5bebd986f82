// The memo's keys, wheel and input method, and what lies under the mouse; the editing
// itself is TEditeur's, the mouse's gestures TSourisEditeur's.
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QStyleHints>
#include <QWheelEvent>

#include "Nilf_memo.h"
#include "Nilf_memo_edition.h"

// ---- Keys ----

bool TMemo::ExecuterPropre(TCommande c, bool etendre)
{
    switch (c) {
    case TCommande::LigneHaut:
        DeplacerLignes(-1, etendre);
        break;
    case TCommande::LigneBas:
        DeplacerLignes(1, etendre);
        break;
    case TCommande::DebutLigne:
        Placer(DebutLigne(LigneDe(PosCurseur, FinDeLigne)), etendre);
        break;
    case TCommande::FinLigne: {
        const TLigne l = LigneDe(PosCurseur, FinDeLigne);
        Placer(FinLigne(l), etendre, l.Rang + 1 < NbLignes(l.Para));
        break;
    }
    case TCommande::PageHaut:
        DefilerDe(-NbVisibles());
        DeplacerLignes(-NbVisibles(), etendre);
        break;
    case TCommande::PageBas:
        DefilerDe(NbVisibles());
        DeplacerLignes(NbVisibles(), etendre);
        break;
    default:
        return false;
    }
    return true;
}

void TMemo::Placer(std::size_t pos, bool etendre, bool finDeLigne)
{
    Ed.Noyau.Deplacer(pos, etendre);
    FinDeLigne = finDeLigne;
    XVoulu = -1;
    Changement(true);
}

void TMemo::DeplacerLignes(long n, bool etendre)
{
    TLigne l = LigneDe(PosCurseur, FinDeLigne);
    const std::int64_t x = XVoulu >= 0 ? XVoulu : XDans(l, PosCurseur);
    long reste = n;
    for (; reste > 0 && Suivante(l); --reste) {
    }
    for (; reste < 0 && Precedente(l); ++reste) {
    }
    if (reste != 0) {
        // No line as far as asked: to the start or the end of the text.
        Placer(n < 0 ? 0 : Doc.Taille(), etendre);
        return;
    }
    bool fin;
    const std::size_t pos = PositionDans(l, x, fin);
    Placer(pos, etendre, fin);
    XVoulu = x;
}

// ---- What lies under the mouse ----

TLieu TMemo::Lieu(TPoint p)
{
    TLieu lieu;
    lieu.Pos = PositionDe(QPoint(p.X, p.Y), lieu.FinDeLigne);
    const TLigne l = LigneDe(lieu.Pos, lieu.FinDeLigne);
    const std::int64_t x = std::int64_t{p.X - Zone().left()} * 64;
    lieu.Car = lieu.Pos > DebutLigne(l) && x < XDans(l, lieu.Pos) ? lieu.Pos - 1 : lieu.Pos;
    return lieu;
}

// Above or below the text the view scrolls, one line a tick.
bool TMemo::Hors(TPoint p)
{
    const QRect z = Zone();
    return p.Y < z.top() || p.Y >= z.top() + z.height();
}

// A paragraph is a line of the text with its line break.
void TMemo::Unite(TUnite u, std::size_t car, std::size_t& debut, std::size_t& fin)
{
    if (u == TUnite::Mot) {
        MotAutour(Doc, car, debut, fin);
        return;
    }
    const std::size_t k = Doc.ParaDe(car);
    debut = Doc.DebutPara(k);
    fin = k + 1 < Doc.NbParagraphes() ? Doc.DebutPara(k + 1) : Doc.Taille();
}

void TMemo::ChoisirALaSouris(std::size_t ancre, std::size_t curseur, bool finDeLigne)
{
    PosAncre = std::min(ancre, Doc.Taille());
    Placer(curseur, true, finDeLigne);
}

void TMemo::MontrerDepot(std::optional<std::size_t> pos)
{
    PosDepot = pos;
    update();
}

// ---- Wheel ----

void TMemo::wheelEvent(QWheelEvent* e)
{
    Molette += e->angleDelta().y();
    const int crans = Molette / 120;
    Molette -= crans * 120;
    if (crans)
        DefilerDe(-static_cast<long>(crans) * QGuiApplication::styleHints()->wheelScrollLines());
    e->accept();
}


// ---- Input method ----

QVariant TMemo::inputMethodQuery(Qt::InputMethodQuery requete) const
{
    if (requete == Qt::ImCursorRectangle)
        return const_cast<TMemo*>(this)->RectCurseur();
    const QVariant v = Ed.EtatSaisie(requete, Police, Qt::ImhMultiLine);
    return v.isValid() ? v : QFrame::inputMethodQuery(requete);
}
