// The edit box's keys, mouse, context menu, clipboard, primary selection,
// undo and input method.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleHints>
#include <new>
#include <stdexcept>

#include "Nilf_edit.h"
#include "Nilf_selection_primaire.h"

namespace {

// A change the memory cannot take leaves the text as it was, and the user is told.
template <class F>
void SansPerte(QWidget* boite, F&& changement)
{
    bool refus = false;
    try {
        changement();
    } catch (const std::bad_alloc&) {
        refus = true;
    } catch (const std::length_error&) {
        refus = true;
    }
    if (refus)
        QMessageBox::warning(boite->window(), QCoreApplication::applicationName(),
                             QString::fromUtf8("Ce texte est trop long pour la mémoire disponible : la zone de "
                                               "saisie n'a pas été modifiée."));
}

} // namespace

// ---- Keys ----

TCommande TEdit::Commande(const QKeyEvent* e, bool& etendre) const
{
    const TCommande c = CommandeDe(e, etendre);
    switch (c) {
    // No lines nor pages to go to: those keys are the window's.
    case TCommande::LigneHaut:
    case TCommande::LigneBas:
    case TCommande::PageHaut:
    case TCommande::PageBas:
        return TCommande::Aucune;
    default:
        return c;
    }
}

bool TEdit::event(QEvent* e)
{
    // Keys of the box win over the window's shortcuts; the others go to the window.
    // Return and Enter too: the box only reports them.
    if (e->type() == QEvent::ShortcutOverride) {
        bool etendre;
        const auto* touche = static_cast<QKeyEvent*>(e);
        const TCommande c = Commande(touche, etendre);
        if (c != TCommande::Saut && AvantRaccourcis(touche, c)) {
            e->accept();
            return true;
        }
    }
    return QWidget::event(e);
}

void TEdit::keyPressEvent(QKeyEvent* e)
{
    bool etendre;
    const TCommande c = Commande(e, etendre);
    if (c == TCommande::Saut)
        emit Valider();
    if (c == TCommande::Aucune || c == TCommande::Saut) {
        e->ignore();
        return;
    }
    SansPerte(this, [&] { Executer(c, etendre, e->text()); });
    e->accept();
}

void TEdit::Executer(TCommande c, bool etendre, const QString& texte)
{
    // A single line: its ends are the text's; no lines nor pages to go to.
    if (c == TCommande::DebutLigne)
        c = TCommande::DebutTexte;
    else if (c == TCommande::FinLigne)
        c = TCommande::FinTexte;
    if (c == TCommande::ToutSel) {
        ToutSelectionner();
        PublierSelection();
    } else
        TEditionCommune::Executer(*this, c, etendre, texte);
    if (etendre)
        PublierSelection();
}

void TEdit::Placer(std::size_t pos, bool etendre)
{
    PosCurseur = std::min(pos, Doc.Taille());
    if (!etendre)
        PosAncre = PosCurseur;
    Historique.Rompre();
    Changement();
}

void TEdit::PublierSelection()
{
    if (PosAncre != PosCurseur)
        TSelectionPrimaire::Courante().Definir(TexteSelectionne());
}

// ---- Editing, clipboard and undo ----

std::u16string TEdit::Appliquer(std::size_t debut, std::size_t fin, std::u16string_view s)
{
    std::u16string retire = Doc.Extraire(debut, fin);
    Doc.Supprimer(debut, fin);
    try {
        Doc.Inserer(debut, s);
    } catch (...) {
        // What was taken out goes back into the room it left: nothing to allocate.
        Doc.Inserer(debut, retire);
        throw;
    }
    if (DebutVue > debut)
        DebutVue = DebutVue >= fin ? DebutVue - (fin - debut) + s.size() : debut;
    return retire;
}

void TEdit::Remplacer(std::size_t debut, std::size_t fin, std::u16string_view s, TFusion fusion)
{
    if (debut == fin && s.empty())
        return;
    const std::size_t curseur = PosCurseur, ancre = PosAncre;
    std::u16string retire = Appliquer(debut, fin, s);
    Preedition.clear();
    PosCurseur = PosAncre = debut + s.size();
    Changement();
    Historique.Noter(debut, std::move(retire), s.size(), curseur, ancre, fusion);
}

void TEdit::Annuler()
{
    if (TEditionCommune::Annuler(*this))
        Changement();
}

void TEdit::Retablir()
{
    if (TEditionCommune::Retablir(*this))
        Changement();
}

void TEdit::Copier() { TEditionCommune::Copier(*this); }

void TEdit::Couper() { TEditionCommune::Couper(*this); }

void TEdit::Coller()
{
    const QString presse = QGuiApplication::clipboard()->text();
    std::u16string copie;
    const std::u16string_view s = Interne(presse, copie);
    if (!s.empty() || PosAncre != PosCurseur)
        Remplacer(SelDebut(), SelFin(), s, TFusion::Aucune);
}

void TEdit::Supprimer() { TEditionCommune::Supprimer(*this); }

void TEdit::RemplacerTexte(std::size_t debut, std::size_t fin, const QString& texte)
{
    TEditionCommune::RemplacerTexte(*this, debut, fin, texte);
}

void TEdit::ToutSelectionner()
{
    PosAncre = 0;
    PosCurseur = Doc.Taille();
    Changement();
}

QMenu* TEdit::CreerMenuContextuel(QWidget* parent)
{
    TMenuEdition m;
    m.Annuler = [this] { SansPerte(this, [this] { Annuler(); }); };
    m.Retablir = [this] { SansPerte(this, [this] { Retablir(); }); };
    m.Couper = [this] { SansPerte(this, [this] { Couper(); }); };
    m.Copier = [this] { Copier(); };
    m.Coller = [this] { SansPerte(this, [this] { Coller(); }); };
    m.Supprimer = [this] { SansPerte(this, [this] { Supprimer(); }); };
    m.ToutSelectionner = [this] {
        ToutSelectionner();
        PublierSelection();
    };
    m.PeutAnnuler = PeutAnnuler();
    m.PeutRetablir = PeutRetablir();
    m.Selection = PosAncre != PosCurseur;
    m.ToutChoisi = SelFin() - SelDebut() == Doc.Taille();
    return CreerMenuEdition(parent, this, m);
}

void TEdit::contextMenuEvent(QContextMenuEvent* e)
{
    std::unique_ptr<QMenu> menu(CreerMenuContextuel(this));
    menu->exec(e->globalPos());
    e->accept();
}

// ---- Text dropped on the box ----

void TEdit::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
    else
        e->ignore();
}

void TEdit::dragMoveEvent(QDragMoveEvent* e)
{
    if (!e->mimeData()->hasText()) {
        e->ignore();
        return;
    }
    // The caret follows the mouse: the text goes where it is.
    Depot = true;
    Placer(PositionEn(e->position().toPoint()), false);
    e->acceptProposedAction();
}

void TEdit::dragLeaveEvent(QDragLeaveEvent*)
{
    Depot = false;
    update();
}

void TEdit::dropEvent(QDropEvent* e)
{
    Depot = false;
    if (!e->mimeData()->hasText()) {
        e->ignore();
        return;
    }
    const std::size_t pos = PositionEn(e->position().toPoint());
    SansPerte(this, [&] {
        const QString texte = e->mimeData()->text();
        std::u16string copie;
        Remplacer(pos, pos, Interne(texte, copie), TFusion::Aucune);
    });
    e->acceptProposedAction();
}

// ---- Mouse ----

void TEdit::mousePressEvent(QMouseEvent* e)
{
    const QPoint point = e->position().toPoint();
    if (e->button() == Qt::MiddleButton) {
        // The primary selection goes in where the mouse is, when the button is released.
        Placer(PositionEn(point), false);
        e->accept();
        return;
    }
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    if (DepuisDoubleClic.isValid()
        && DepuisDoubleClic.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval()
        && (point - PointDoubleClic).manhattanLength() < QGuiApplication::styleHints()->startDragDistance()) {
        DepuisDoubleClic.invalidate();
        ToutSelectionner();
        PublierSelection();
        Glisse = false;
        e->accept();
        return;
    }
    Placer(PositionEn(point), e->modifiers() & Qt::ShiftModifier);
    Glisse = true;
    ParMots = false;
    DernierPoint = point;
    e->accept();
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const QPoint point = e->position().toPoint();
    // The word under the mouse: the character whose box holds the point.
    std::size_t pos = PositionEn(point);
    if (pos > DebutVue && point.x() < BoiteCaractere(pos).left())
        pos = CarAvant(Doc, pos);
    MotAutour(Doc, pos, MotDebut, MotFin);
    PosAncre = MotDebut;
    PosCurseur = MotFin;
    Glisse = true;
    ParMots = true;
    DepuisDoubleClic.start();
    PointDoubleClic = point;
    Changement();
    PublierSelection();
    e->accept();
}

void TEdit::EtendreGlisse(QPoint point)
{
    // Held past an edge, the caret goes one character beyond the view, which follows it.
    const QRect z = Zone();
    std::size_t pos;
    if (point.x() < z.left())
        pos = DebutVue > 0 ? CarAvant(Doc, DebutVue) : 0;
    else if (point.x() > z.right()) {
        pos = PositionEn(QPoint(z.right(), point.y()));
        if (pos < Doc.Taille())
            pos = CarApres(Doc, pos);
    } else
        pos = PositionEn(point);
    if (ParMots) {
        std::size_t debut, fin;
        MotAutour(Doc, pos, debut, fin);
        if (pos < MotDebut) {
            PosAncre = MotFin;
            PosCurseur = std::min(debut, pos);
        } else {
            PosAncre = MotDebut;
            PosCurseur = std::max({fin, MotFin, pos});
        }
    } else
        PosCurseur = pos;
    Changement();
}

void TEdit::mouseMoveEvent(QMouseEvent* e)
{
    if (!Glisse || !(e->buttons() & Qt::LeftButton)) {
        e->ignore();
        return;
    }
    DernierPoint = e->position().toPoint();
    EtendreGlisse(DernierPoint);
    const QRect z = Zone();
    if (DernierPoint.x() < z.left() || DernierPoint.x() > z.right())
        Defilement.start(50, this);
    else
        Defilement.stop();
    e->accept();
}

void TEdit::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        if (Glisse)
            PublierSelection();
        Glisse = false;
        Defilement.stop();
    } else if (e->button() == Qt::MiddleButton) {
        SansPerte(this, [this] {
            const QString texte = TSelectionPrimaire::Courante().Texte();
            std::u16string copie;
            const std::u16string_view s = Interne(texte, copie);
            if (!s.empty())
                Remplacer(PosCurseur, PosCurseur, s, TFusion::Aucune);
        });
    }
    e->accept();
}

void TEdit::timerEvent(QTimerEvent* e)
{
    if (e->timerId() == Clignotement.timerId()) {
        CurseurAllume = !CurseurAllume;
        update();
    } else if (e->timerId() == Defilement.timerId()) {
        if (Glisse)
            EtendreGlisse(DernierPoint);
        else
            Defilement.stop();
    } else
        QWidget::timerEvent(e);
}

// ---- Focus ----

void TEdit::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    // Reached with the keyboard, the box offers its whole text to be typed over.
    const Qt::FocusReason r = e->reason();
    if ((r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason)
        && PosAncre == PosCurseur)
        ToutSelectionner();
    RelancerClignotement();
    update();
}

void TEdit::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    // Leaving for another widget ends the selection; for a menu or another window, it stays.
    const Qt::FocusReason r = e->reason();
    if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
        PosAncre = PosCurseur;
    Clignotement.stop();
    Glisse = false;
    Defilement.stop();
    update();
}

// ---- Input method ----

void TEdit::inputMethodEvent(QInputMethodEvent* e)
{
    std::size_t debut = SelDebut();
    std::size_t fin = SelFin();
    PlageDeSaisie(e, Doc, PosCurseur, debut, fin);
    const QString validee = e->commitString();
    if (!validee.isEmpty() || e->replacementLength() > 0)
        SansPerte(this, [&] {
            std::u16string copie;
            Remplacer(debut, fin, Interne(validee, copie), TFusion::Frappe);
        });
    Preedition = e->preeditString();
    Changement();
    e->accept();
}

QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery requete) const
{
    // Around the caret, at most a few hundred characters each side.
    const std::size_t debut = PosCurseur > 256 ? PosCurseur - 256 : 0;
    const std::size_t fin = std::min(Doc.Taille(), PosCurseur + 256);
    switch (requete) {
    case Qt::ImCursorRectangle:
        return RectCurseur();
    case Qt::ImFont:
        return Police;
    case Qt::ImHints:
        return static_cast<int>(inputMethodHints());
    default: {
        const QVariant v = EtatDeSaisie(requete, Doc, debut, fin, PosCurseur, PosAncre);
        return v.isValid() ? v : QWidget::inputMethodQuery(requete);
    }
    }
}
