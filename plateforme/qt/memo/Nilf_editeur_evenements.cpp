// The widget's events that an editing control answers the same for the memo and the edit
// box: the keys of its commands, the input method, the edit menu and the context menu that
// shows it, the caret's blinking, focus.
#include "Nilf_editeur.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFont>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyleHints>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <utility>

QMenu* TEditeur::CreerMenu(QWidget* parent)
{
    TMenuEdition m;
    m.Annuler = [this] { Annuler(); };
    m.Retablir = [this] { Retablir(); };
    m.Couper = [this] { Couper(); };
    m.Copier = [this] { Copier(); };
    m.Coller = [this] { Coller(); };
    m.Supprimer = [this] { Supprimer(); };
    m.ToutSelectionner = [this] {
        ToutSelectionner();
        PublierSelection();
    };
    m.PeutAnnuler = PeutAnnuler();
    m.PeutRetablir = PeutRetablir();
    m.Selection = Selection();
    m.ToutChoisi = SelFin() - SelDebut() == Noyau.Doc.Taille();
    QMenu* menu = CreerMenuEdition(parent, this, m);
    bool separe = false;
    for (QAction* action : ActionsMenu)
        if (action) {
            if (!std::exchange(separe, true))
                menu->addSeparator();
            menu->addAction(action);
        }
    return menu;
}

// ---- Input method ----

void TEditeur::SaisieMethode(QInputMethodEvent* e)
{
    std::size_t debut = SelDebut();
    std::size_t fin = SelFin();
    PlageDeSaisie(e, Noyau.Doc, Noyau.Curseur, debut, fin);
    const QString validee = e->commitString();
    if (!validee.isEmpty() || e->replacementLength() > 0) {
        if (Occupe())
            Differer([this, validee] { RemplacerTexte(SelDebut(), SelFin(), validee, TFusion::Frappe); });
        else
            RemplacerTexte(debut, fin, validee, TFusion::Frappe);
    }
    Preedition = e->preeditString();
    Vue.Changement(true);
    e->accept();
}

QVariant TEditeur::EtatSaisie(Qt::InputMethodQuery requete, const QFont& police, Qt::InputMethodHints indices) const
{
    switch (requete) {
    case Qt::ImFont:
        return police;
    case Qt::ImHints:
        return static_cast<int>(indices);
    default: {
        // Around the caret: its paragraph, at most a few hundred characters each side.
        const std::size_t k = Noyau.Doc.ParaDe(Noyau.Curseur);
        const std::size_t debut = std::max(Noyau.Doc.DebutPara(k), Noyau.Curseur > 256 ? Noyau.Curseur - 256 : 0);
        const std::size_t fin = std::min(Noyau.Doc.FinPara(k), Noyau.Curseur + 256);
        return EtatDeSaisie(requete, Noyau.Doc, debut, fin, Noyau.Curseur, Noyau.Ancre);
    }
    }
}

// ---- What the widget's events share ----

void TEditeur::RelancerClignotement()
{
    Allume = true;
    const int periode = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (Widget->hasFocus() && periode > 0)
        Clignotement.start(periode, this);
    else
        Clignotement.stop();
}

void TEditeur::Montrer()
{
    RelancerClignotement();
    Widget->update();
    if (Widget->hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    Signaleur.Signaler(Noyau.Ancre, Noyau.Curseur);
}

bool TEditeur::eventFilter(QObject* objet, QEvent* e)
{
    if (objet != Widget)
        return false;
    switch (e->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto* cle = static_cast<QKeyEvent*>(e);
        bool etendre;
        const TCommande c = Vue.Commande(cle, etendre);
        if (c == TCommande::Aucune)
            return false;
        // A character typed with Alt alone goes to the window's shortcuts first, so that
        // the menus' underlined letters open them.
        if (e->type() == QEvent::ShortcutOverride && !AvantRaccourcis(cle, c))
            return false;
        if (e->type() == QEvent::KeyPress)
            Executer(c, etendre, cle->text());
        e->accept();
        return true;
    }
    case QEvent::InputMethod:
        SaisieMethode(static_cast<QInputMethodEvent*>(e));
        return true;
    case QEvent::ContextMenu:
        MontrerMenu(static_cast<QContextMenuEvent*>(e));
        return true;
    case QEvent::FocusIn:
        EntreeFocus();
        return false;
    case QEvent::FocusOut:
        SortieFocus();
        return false;
    default:
        return false;
    }
}

void TEditeur::timerEvent(QTimerEvent* e)
{
    if (e->timerId() == Clignotement.timerId()) {
        Allume = !Allume;
        Widget->update();
    } else
        QObject::timerEvent(e);
}

void TEditeur::EntreeFocus()
{
    RelancerClignotement();
    Widget->update();
}

void TEditeur::SortieFocus()
{
    Clignotement.stop();
    Widget->update();
}

void TEditeur::MontrerMenu(QContextMenuEvent* e)
{
    std::unique_ptr<QMenu> menu(CreerMenu(Widget));
    menu->exec(e->globalPos());
    e->accept();
}
