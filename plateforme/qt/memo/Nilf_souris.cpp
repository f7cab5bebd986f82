// The editing widgets' mouse events handed to the gestures, and their drag and drop.
#include "Nilf_souris.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <algorithm>
#include <string>

#include "Nilf_editeur.h"

namespace {

TBouton Bouton(Qt::MouseButton b)
{
    return b == Qt::LeftButton ? TBouton::Gauche : b == Qt::MiddleButton ? TBouton::Milieu : TBouton::Autre;
}

TPoint Point(const QPointF& p)
{
    const QPoint q = p.toPoint();
    return {q.x(), q.y()};
}

// The user's settings, read at each event: they may change while the program runs.
TSeuilsGestes Seuils()
{
    const QStyleHints* h = QGuiApplication::styleHints();
    return {static_cast<std::uint64_t>(std::max(0, h->mouseDoubleClickInterval())), h->startDragDistance()};
}

} // namespace

TSourisEditeur::TSourisEditeur(QWidget* widget, TEditeur& ed, TVueSouris& vue)
    : QObject(widget), Widget(widget), Ed(ed), Vue(vue)
{
    widget->installEventFilter(this);
}

bool TSourisEditeur::eventFilter(QObject* objet, QEvent* e)
{
    if (objet != Widget)
        return false;
    bool pris = false;
    const auto souris = [e] { return static_cast<const QMouseEvent*>(e); };
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        const auto* m = souris();
        pris = Gestes.Appui(Bouton(m->button()), m->modifiers() & Qt::ShiftModifier, m->timestamp(),
                            Point(m->position()), Seuils());
        break;
    }
    case QEvent::MouseButtonDblClick: {
        const auto* m = souris();
        pris = Gestes.DoubleClic(Bouton(m->button()), m->timestamp(), Point(m->position()));
        break;
    }
    case QEvent::MouseMove:
        pris = Gestes.Mouvement(Point(souris()->position()), souris()->buttons() & Qt::LeftButton, Seuils());
        break;
    case QEvent::MouseButtonRelease:
        pris = Gestes.Relache(Bouton(souris()->button()), Point(souris()->position()));
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Text is welcome, and the caret of the drop shows where it would go.
        auto* d = static_cast<QDragMoveEvent*>(e);
        if (!d->mimeData()->hasText()) {
            d->ignore();
            return true;
        }
        Vue.MontrerDepot(Vue.Lieu(Point(d->position())).Pos);
        d->acceptProposedAction();
        return true;
    }
    case QEvent::DragLeave:
        Vue.MontrerDepot(std::nullopt);
        return true;
    case QEvent::Drop:
        return Deposer(e);
    case QEvent::FocusOut:
        Gestes.Abandonner();
        return false;
    default:
        return false;
    }
    if (pris)
        e->accept();
    return pris;
}

bool TSourisEditeur::Deposer(QEvent* e)
{
    Vue.MontrerDepot(std::nullopt);
    auto* d = static_cast<QDropEvent*>(e);
    if (!d->mimeData()->hasText()) {
        d->ignore();
        return true;
    }
    const std::size_t pos = Vue.Lieu(Point(d->position())).Pos;
    const std::size_t debut = Ed.SelDebut();
    const std::size_t fin = Ed.SelFin();
    if (d->source() == Widget && d->dropAction() == Qt::MoveAction) {
        // The selection moved within the widget (dropped on itself, it stays), as one
        // replacement over it and where it goes: one step to undo.
        DeposeIci = true;
        Ed.Differer([this, debut, fin, pos] {
            if (std::max(fin, pos) <= Ed.Noyau.Doc.Taille())
                Ed.Noyau.Transporter(debut, fin, pos);
        });
    } else
        Ed.RemplacerTexte(pos, pos, d->mimeData()->text());
    d->acceptProposedAction();
    return true;
}

void TSourisEditeur::GlisserSelection()
{
    const std::size_t debut = Ed.SelDebut();
    const std::size_t fin = Ed.SelFin();
    auto* donnees = new QMimeData;
    donnees->setText(Ed.TexteSelectionne());
    auto* glisse = new QDrag(Widget);
    glisse->setMimeData(donnees);
    DeposeIci = false;
    const Qt::DropAction action = glisse->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    // Moved into another program: the text leaves the widget.
    if (action == Qt::MoveAction && !DeposeIci)
        Ed.Differer([this, debut, fin] {
            if (fin <= Ed.Noyau.Doc.Taille())
                Ed.Remplacer(debut, fin, u"", TFusion::Aucune);
        });
    DeposeIci = false;
}

void TSourisEditeur::timerEvent(QTimerEvent* e)
{
    if (e->timerId() == Minuterie.timerId())
        Gestes.Tic();
    else
        QObject::timerEvent(e);
}

std::size_t TSourisEditeur::Ancre() const { return Ed.Noyau.Ancre; }

std::size_t TSourisEditeur::Curseur() const { return Ed.Noyau.Curseur; }

void TSourisEditeur::Choisir(std::size_t ancre, std::size_t curseur, bool finDeLigne)
{
    Vue.ChoisirALaSouris(ancre, curseur, finDeLigne);
}

void TSourisEditeur::Publier() { Ed.PublierSelection(); }

void TSourisEditeur::CollerPrimaire(std::size_t pos) { Ed.CollerPrimaire(pos); }

void TSourisEditeur::Defilement(bool marche)
{
    if (marche)
        Minuterie.start(50, this);
    else
        Minuterie.stop();
}
