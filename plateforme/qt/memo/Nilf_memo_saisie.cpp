// The memo's keys, mouse, wheel, context menu, clipboard, undo and input method.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWheelEvent>

#include "Nilf_memo.h"
#include "Nilf_memo_enroulement.h"
#include "Nilf_texte_qt.h"

enum class TMemo::TCommande {
    Aucune, Texte, Saut, Retour, Suppr, RetourMot, SupprMot, Couper, Copier, Coller, ToutSel, Annuler,
    Gauche, Droite, MotGauche, MotDroite, LigneHaut, LigneBas, DebutLigne, FinLigne, DebutTexte, FinTexte,
    PageHaut, PageBas
};

namespace {

using C = QKeySequence;

// Class of a character for moving by words and double-clicks:
// 0 blank, 1 letter or digit, 2 other sign, 3 line break.
int Classe(char16_t c)
{
    if (c == u'\n')
        return 3;
    if (c == u' ' || c == u'\t')
        return 0;
    if (c < 128)
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'
                   ? 1
                   : 2;
    const QChar q(c);
    if (q.isSpace())
        return 0;
    return q.isLetterOrNumber() || q.isMark() || q.isSurrogate() ? 1 : 2;
}

// The character boundary before pos (> 0) and after pos (< the size): a
// surrogate pair is one character.
std::size_t CarAvant(const TTexteMemo& t, std::size_t pos)
{
    const std::size_t a = pos - 1;
    return a > 0 && EstBasse(t[a]) && EstHaute(t[a - 1]) ? a - 1 : a;
}

std::size_t CarApres(const TTexteMemo& t, std::size_t pos)
{
    const std::size_t b = pos + 1;
    return b < t.Taille() && EstHaute(t[b - 1]) && EstBasse(t[b]) ? b + 1 : b;
}

// Text from the outside (clipboard, input method): '\n' line breaks.
std::u16string Interne(const QString& t)
{
    std::u16string r;
    r.reserve(static_cast<std::size_t>(t.size()));
    for (qsizetype i = 0; i < t.size(); ++i) {
        char16_t c = t[i].unicode();
        if (c == u'\r') {
            if (i + 1 < t.size() && t[i + 1] == u'\n')
                ++i;
            c = u'\n';
        }
        if (c != 0)
            r += c;
    }
    return r;
}

} // namespace

// ---- Keys ----

TMemo::TCommande TMemo::Commande(const QKeyEvent* e, bool& etendre) const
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

bool TMemo::event(QEvent* e)
{
    // Keys of the memo win over the window's shortcuts; the others
    // (Ctrl+Z, Ctrl+L, F9, F1...) go to the window.
    if (e->type() == QEvent::ShortcutOverride) {
        bool etendre;
        if (Commande(static_cast<QKeyEvent*>(e), etendre) != TCommande::Aucune) {
            e->accept();
            return true;
        }
    }
    return QFrame::event(e);
}

void TMemo::keyPressEvent(QKeyEvent* e)
{
    bool etendre;
    const TCommande c = Commande(e, etendre);
    if (c == TCommande::Aucune) {
        e->ignore();
        return;
    }
    Executer(c, etendre, e->text());
    e->accept();
}

void TMemo::Executer(TCommande c, bool etendre, const QString& texte)
{
    const bool selection = PosAncre != PosCurseur;
    const std::size_t n = Doc.Taille();
    switch (c) {
    case TCommande::Aucune:
        break;
    case TCommande::Texte:
        Remplacer(SelDebut(), SelFin(), Interne(texte), TFusion::Frappe);
        break;
    case TCommande::Saut:
        Remplacer(SelDebut(), SelFin(), u"\n", TFusion::Frappe);
        break;
    case TCommande::Retour:
        if (selection)
            Supprimer();
        else if (PosCurseur > 0)
            Remplacer(CarAvant(Doc, PosCurseur), PosCurseur, u"", TFusion::Retour);
        break;
    case TCommande::Suppr:
        if (selection)
            Supprimer();
        else if (PosCurseur < n)
            Remplacer(PosCurseur, CarApres(Doc, PosCurseur), u"", TFusion::Suppression);
        break;
    case TCommande::RetourMot:
        if (selection)
            Supprimer();
        else
            Remplacer(MotPrecedent(PosCurseur), PosCurseur, u"", TFusion::Aucune);
        break;
    case TCommande::SupprMot:
        if (selection)
            Supprimer();
        else
            Remplacer(PosCurseur, MotSuivant(PosCurseur), u"", TFusion::Aucune);
        break;
    case TCommande::Couper:
        Couper();
        break;
    case TCommande::Copier:
        Copier();
        break;
    case TCommande::Coller:
        Coller();
        break;
    case TCommande::ToutSel:
        ToutSelectionner();
        break;
    case TCommande::Annuler:
        Annuler();
        break;
    case TCommande::Gauche:
        if (selection && !etendre)
            Placer(SelDebut(), false);
        else
            Placer(PosCurseur > 0 ? CarAvant(Doc, PosCurseur) : 0, etendre);
        break;
    case TCommande::Droite:
        if (selection && !etendre)
            Placer(SelFin(), false);
        else
            Placer(PosCurseur < n ? CarApres(Doc, PosCurseur) : n, etendre);
        break;
    case TCommande::MotGauche:
        Placer(MotPrecedent(PosCurseur), etendre);
        break;
    case TCommande::MotDroite:
        Placer(MotSuivant(PosCurseur), etendre);
        break;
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
    case TCommande::DebutTexte:
        Placer(0, etendre);
        break;
    case TCommande::FinTexte:
        Placer(n, etendre);
        break;
    case TCommande::PageHaut:
        DefilerDe(-NbVisibles());
        DeplacerLignes(-NbVisibles(), etendre);
        break;
    case TCommande::PageBas:
        DefilerDe(NbVisibles());
        DeplacerLignes(NbVisibles(), etendre);
        break;
    }
}

void TMemo::Placer(std::size_t pos, bool etendre, bool finDeLigne)
{
    PosCurseur = std::min(pos, Doc.Taille());
    if (!etendre)
        PosAncre = PosCurseur;
    FinDeLigne = finDeLigne;
    XVoulu = -1;
    if (!Annulations.empty())
        Annulations.back().Fusion = TFusion::Aucune;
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

std::size_t TMemo::MotSuivant(std::size_t pos) const
{
    const std::size_t n = Doc.Taille();
    if (pos >= n)
        return n;
    const int c = Classe(Doc[pos]);
    if (c == 3)
        ++pos;
    else if (c != 0)
        while (pos < n && Classe(Doc[pos]) == c)
            ++pos;
    while (pos < n && Classe(Doc[pos]) == 0)
        ++pos;
    return pos;
}

std::size_t TMemo::MotPrecedent(std::size_t pos) const
{
    const std::size_t depart = pos;
    while (pos > 0 && Classe(Doc[pos - 1]) == 0)
        --pos;
    if (pos > 0 && Doc[pos - 1] == u'\n') {
        if (pos != depart)
            return pos;
        --pos;
        while (pos > 0 && Classe(Doc[pos - 1]) == 0)
            --pos;
        if (pos == 0 || Doc[pos - 1] == u'\n')
            return pos;
    }
    if (pos == 0)
        return 0;
    const int c = Classe(Doc[pos - 1]);
    while (pos > 0 && Classe(Doc[pos - 1]) == c)
        --pos;
    return pos;
}

void TMemo::MotAutour(std::size_t pos, std::size_t& debut, std::size_t& fin) const
{
    const std::size_t n = Doc.Taille();
    if (pos >= n || Doc[pos] == u'\n') {
        if (pos == 0 || Doc[pos - 1] == u'\n') {
            debut = fin = pos;
            return;
        }
        --pos;
    }
    const int c = Classe(Doc[pos]);
    debut = pos;
    while (debut > 0 && Classe(Doc[debut - 1]) == c)
        --debut;
    fin = pos + 1;
    while (fin < n && Classe(Doc[fin]) == c)
        ++fin;
}

// ---- Editing, clipboard and undo ----

void TMemo::Appliquer(std::size_t debut, std::size_t fin, std::u16string_view s)
{
    Doc.Supprimer(debut, fin);
    Doc.Inserer(debut, s);
    if (HautPos > debut)
        HautPos = HautPos >= fin ? HautPos - (fin - debut) + s.size() : debut;
}

void TMemo::Remplacer(std::size_t debut, std::size_t fin, std::u16string_view s, TFusion fusion)
{
    if (debut == fin && s.empty())
        return;
    std::u16string retire = Doc.Extraire(debut, fin);
    bool fusionne = false;
    if (fusion != TFusion::Aucune && !Annulations.empty() && Annulations.back().Fusion == fusion) {
        TModification& m = Annulations.back();
        FOctetsAnnulations -= Octets(m);
        if (fusion == TFusion::Frappe && debut == fin && m.Position + m.Inseres == debut) {
            m.Inseres += s.size();
            fusionne = true;
        } else if (fusion == TFusion::Retour && s.empty() && m.Inseres == 0 && fin == m.Position) {
            m.Retire.insert(0, retire);
            m.Position = debut;
            fusionne = true;
        } else if (fusion == TFusion::Suppression && s.empty() && m.Inseres == 0 && debut == m.Position) {
            m.Retire += retire;
            fusionne = true;
        }
        FOctetsAnnulations += Octets(m);
        Borner();
    }
    if (!fusionne)
        Noter({debut, std::move(retire), s.size(), PosCurseur, PosAncre, fusion});
    Appliquer(debut, fin, s);
    Preedition.clear();
    PosCurseur = PosAncre = debut + s.size();
    FinDeLigne = false;
    XVoulu = -1;
    Changement(true);
}

void TMemo::Noter(TModification m)
{
    FOctetsAnnulations += Octets(m);
    Annulations.push_back(std::move(m));
    Borner();
}

std::size_t TMemo::Octets(const TModification& m)
{
    // A short text lives inside its string; a longer one takes its capacity and the end mark.
    static const std::size_t enPlace = std::u16string().capacity();
    const std::size_t texte = m.Retire.capacity() > enPlace ? (m.Retire.capacity() + 1) * sizeof(char16_t) : 0;
    return sizeof(TModification) + texte;
}

void TMemo::Borner()
{
    while (Annulations.size() > 1 && FOctetsAnnulations > FLimiteAnnulations) {
        FOctetsAnnulations -= Octets(Annulations.front());
        Annulations.pop_front();
    }
}

void TMemo::DefinirLimiteAnnulations(std::size_t octets)
{
    FLimiteAnnulations = octets;
    Borner();
}

void TMemo::Annuler()
{
    if (Annulations.empty())
        return;
    const TModification m = std::move(Annulations.back());
    Annulations.pop_back();
    FOctetsAnnulations -= Octets(m);
    Appliquer(m.Position, m.Position + m.Inseres, m.Retire);
    PosCurseur = std::min(m.CurseurAvant, Doc.Taille());
    PosAncre = std::min(m.AncreAvant, Doc.Taille());
    FinDeLigne = false;
    XVoulu = -1;
    Changement(true);
}

void TMemo::Copier()
{
    if (PosAncre != PosCurseur)
        QGuiApplication::clipboard()->setText(TexteSelectionne());
}

void TMemo::Couper()
{
    if (PosAncre == PosCurseur)
        return;
    Copier();
    Remplacer(SelDebut(), SelFin(), u"", TFusion::Aucune);
}

void TMemo::Coller()
{
    const std::u16string s = Interne(QGuiApplication::clipboard()->text());
    if (!s.empty())
        Remplacer(SelDebut(), SelFin(), s, TFusion::Aucune);
}

void TMemo::Supprimer()
{
    if (PosAncre != PosCurseur)
        Remplacer(SelDebut(), SelFin(), u"", TFusion::Aucune);
}

void TMemo::ToutSelectionner()
{
    PosAncre = 0;
    PosCurseur = Doc.Taille();
    FinDeLigne = false;
    XVoulu = -1;
    Changement(true);
}

QMenu* TMemo::CreerMenuContextuel(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    const bool selection = PosAncre != PosCurseur;
    auto ajouter = [&](const QString& texte, void (TMemo::*action)(), bool actif) {
        QAction* a = menu->addAction(texte);
        a->setEnabled(actif);
        connect(a, &QAction::triggered, this, action);
    };
    ajouter(QStringLiteral("&Annuler"), &TMemo::Annuler, PeutAnnuler());
    menu->addSeparator();
    ajouter(QStringLiteral("Co&uper\tCtrl+X"), &TMemo::Couper, selection);
    ajouter(QStringLiteral("&Copier\tCtrl+C"), &TMemo::Copier, selection);
    ajouter(QStringLiteral("C&oller\tCtrl+V"), &TMemo::Coller, !QGuiApplication::clipboard()->text().isEmpty());
    ajouter(QStringLiteral("&Supprimer\tSuppr"), &TMemo::Supprimer, selection);
    menu->addSeparator();
    ajouter(QString::fromUtf8("&Tout sélectionner\tCtrl+A"), &TMemo::ToutSelectionner,
            SelFin() - SelDebut() < Doc.Taille());
    return menu;
}

void TMemo::contextMenuEvent(QContextMenuEvent* e)
{
    std::unique_ptr<QMenu> menu(CreerMenuContextuel(this));
    menu->exec(e->globalPos());
    e->accept();
}

// ---- Mouse and wheel ----

std::size_t TMemo::CarSous(QPoint point)
{
    bool fin;
    const std::size_t pos = PositionDe(point, fin);
    const TLigne l = LigneDe(pos, fin);
    const std::int64_t x = std::int64_t{point.x() - Zone().left()} * 64;
    return pos > DebutLigne(l) && x < XDans(l, pos) ? pos - 1 : pos;
}

void TMemo::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    bool fin;
    const std::size_t pos = PositionDe(e->position().toPoint(), fin);
    Placer(pos, e->modifiers() & Qt::ShiftModifier, fin);
    Glisse = true;
    ParMots = false;
    DernierPoint = e->position().toPoint();
    e->accept();
}

void TMemo::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    MotAutour(CarSous(e->position().toPoint()), MotDebut, MotFin);
    PosAncre = MotDebut;
    PosCurseur = MotFin;
    FinDeLigne = false;
    XVoulu = -1;
    Glisse = true;
    ParMots = true;
    Changement(true);
    e->accept();
}

void TMemo::EtendreGlisse(QPoint point)
{
    bool fin;
    const std::size_t pos = PositionDe(point, fin);
    if (ParMots) {
        std::size_t debut, finMot;
        MotAutour(CarSous(point), debut, finMot);
        if (pos < MotDebut) {
            PosAncre = MotFin;
            PosCurseur = std::min(debut, pos);
        } else {
            PosAncre = MotDebut;
            PosCurseur = std::max({finMot, MotFin, pos});
        }
        fin = false;
    } else
        PosCurseur = pos;
    FinDeLigne = fin;
    XVoulu = -1;
    Changement(true);
}

void TMemo::mouseMoveEvent(QMouseEvent* e)
{
    if (!Glisse || !(e->buttons() & Qt::LeftButton)) {
        e->ignore();
        return;
    }
    DernierPoint = e->position().toPoint();
    EtendreGlisse(DernierPoint);
    // Held above or below the text, the selection goes on and the view scrolls.
    const QRect z = Zone();
    if (DernierPoint.y() < z.top() || DernierPoint.y() >= z.top() + z.height())
        Defilement.start(50, this);
    else
        Defilement.stop();
    e->accept();
}

void TMemo::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        Glisse = false;
        Defilement.stop();
    }
    e->accept();
}

void TMemo::wheelEvent(QWheelEvent* e)
{
    Molette += e->angleDelta().y();
    const int crans = Molette / 120;
    Molette -= crans * 120;
    if (crans)
        DefilerDe(-static_cast<long>(crans) * QGuiApplication::styleHints()->wheelScrollLines());
    e->accept();
}

void TMemo::timerEvent(QTimerEvent* e)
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
        QFrame::timerEvent(e);
}

void TMemo::focusInEvent(QFocusEvent* e)
{
    QFrame::focusInEvent(e);
    RelancerClignotement();
    update();
}

void TMemo::focusOutEvent(QFocusEvent* e)
{
    QFrame::focusOutEvent(e);
    Clignotement.stop();
    Glisse = false;
    Defilement.stop();
    update();
}

// ---- Input method ----

void TMemo::inputMethodEvent(QInputMethodEvent* e)
{
    std::size_t debut = SelDebut();
    std::size_t fin = SelFin();
    if (e->replacementLength() > 0 && debut == fin) {
        const long long a = static_cast<long long>(PosCurseur) + e->replacementStart();
        debut = static_cast<std::size_t>(std::clamp<long long>(a, 0, static_cast<long long>(Doc.Taille())));
        fin = std::min(debut + static_cast<std::size_t>(e->replacementLength()), Doc.Taille());
    }
    if (!e->commitString().isEmpty() || e->replacementLength() > 0)
        Remplacer(debut, fin, Interne(e->commitString()), TFusion::Frappe);
    Preedition = e->preeditString();
    Changement(true);
    e->accept();
}

QVariant TMemo::inputMethodQuery(Qt::InputMethodQuery requete) const
{
    auto* moi = const_cast<TMemo*>(this);
    // Around the caret: its paragraph, at most a few hundred characters each side.
    const std::size_t k = Doc.ParaDe(PosCurseur);
    const std::size_t debut = std::max(Doc.DebutPara(k), PosCurseur > 256 ? PosCurseur - 256 : 0);
    const std::size_t fin = std::min(Doc.FinPara(k), PosCurseur + 256);
    switch (requete) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return moi->RectCurseur();
    case Qt::ImFont:
        return Police;
    case Qt::ImCursorPosition:
        return static_cast<int>(PosCurseur - debut);
    case Qt::ImAnchorPosition:
        return static_cast<int>(std::clamp(PosAncre, debut, fin) - debut);
    case Qt::ImSurroundingText:
        return VersQString(Doc.Extraire(debut, fin));
    case Qt::ImCurrentSelection:
        return VersQString(Doc.Extraire(SelDebut(), std::min(SelFin(), SelDebut() + 4096)));
    case Qt::ImAbsolutePosition:
        return static_cast<qlonglong>(PosCurseur);
    case Qt::ImHints:
        return static_cast<int>(Qt::ImhMultiLine);
    default:
        return QFrame::inputMethodQuery(requete);
    }
}
