// The memo's text, font, wrap, view and drawing. Keys, wheel and what lies under the
// mouse are in Nilf_memo_saisie.cpp.
#include "Nilf_memo.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPainter>
#include <QPaintEvent>
#include <new>

#include "Nilf_memo_dessin.h"

namespace {

constexpr int MargeX = 2;
constexpr int MargeY = 1;

} // namespace

TMemo::TMemo(QWidget* parent) : QFrame(parent), TTexteEditable(this)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
    setAcceptDrops(true);
    // Must run before anything wraps or measures: it sets Chasse, which Enroule and the x
    // computations dereference, and HauteurLigne, which NbVisibles divides by.
    AppliquerPolice();
    // Written straight into Doc rather than through Ed's operations; a new memo holds one line
    // break instead of being empty.
    Doc.InsererExterne(0, u"\r\n");
    InstallerAccessibiliteTexte();
}

TMemo::~TMemo() = default;

// ---- The window's operations ----

void TMemo::AjouterLigne(const Texte& ligne) { Ed.AjouterLigne(ligne); }

Texte TMemo::Text() const { return Doc.VersExterne(); }

void TMemo::SetText(const Texte& texte) { Ed.DefinirTexte(texte); }

void TMemo::AjouterTexte(std::u16string_view texte, bool suite) { Ed.AjouterTexte(texte, suite); }

void TMemo::TronquerA(std::size_t debut) { Ed.TronquerA(debut); }

// Const for callers, yet it may settle pending view changes and wrap paragraphs, hence the cast.
// It returns the start of the first line, not HautPos itself, which can fall inside a line after a
// new wrap.
std::size_t TMemo::PremierVisible() const
{
    auto* moi = const_cast<TMemo*>(this);
    moi->Preparer();
    return moi->DebutLigne(moi->Haut());
}

// At least 1, so that wrapping gets a positive width even when the widget is smaller than its
// margins.
int TMemo::LargeurDeLigne() const { return std::max(1, Zone().width() - 1); }

// ---- Font and wrap ----

void TMemo::AppliquerPolice()
{
    MesurerPolice(font(), TLignes::Empilees);
    ++Generation;
}

QRect TMemo::Zone() const { return contentsRect().adjusted(MargeX, MargeY, -MargeX, -MargeY); }

// Whole lines only, and never 0: a line cut off at the bottom is drawn but doesn't count as
// visible when the view scrolls.
int TMemo::NbVisibles() const { return std::max(1, Zone().height() / HauteurLigne); }

const TTexteMemo::Paragraphe& TMemo::Enroule(std::size_t k)
{
    // One pixel is kept at the right for the caret.
    const std::int64_t largeur = std::int64_t{LargeurDeLigne()} * 64;
    // Widths are in 64ths of a pixel: 254 pixels give 16256. The width is compared here, at use,
    // so a resize needs no wrapping of its own.
    if (largeur != LargeurEnroulement) {
        LargeurEnroulement = largeur;
        ++Generation;
    }
    auto& p = Doc.Para(k);
    if (p.Generation == Generation && p.Prolonge) {
        // Grown at its end: the wrap starts again from its last line.
        const std::size_t debut = Doc.DebutPara(k) + (p.Coupures.empty() ? 0 : p.Coupures.back());
        const std::size_t fin = Doc.FinPara(k);
        std::vector<std::uint32_t> suite;
        Doc.LireContigu(debut, fin, [&](const auto* t) { Enrouler(t, fin - debut, LargeurEnroulement, *Chasse, suite); });
        const std::uint32_t decalage = static_cast<std::uint32_t>(debut - Doc.DebutPara(k));
        // Enrouler counts from where it started, while Coupures counts from the paragraph's start.
        // With breaks {40, 80}, wrapping restarts at 80, and a new break at 38 is stored as 118.
        for (std::uint32_t c : suite)
            p.Coupures.push_back(c + decalage);
        p.Prolonge = false;
    } else if (p.Generation != Generation) {
        const std::size_t debut = Doc.DebutPara(k);
        const std::size_t fin = Doc.FinPara(k);
        Doc.LireContigu(debut, fin,
                        [&](const auto* t) { Enrouler(t, fin - debut, LargeurEnroulement, *Chasse, p.Coupures); });
        p.Prolonge = false;
        // A wider view can leave far fewer breaks than before; with 10 left, the storage is given
        // back once its capacity exceeds 84.
        if (p.Coupures.capacity() > 2 * p.Coupures.size() + 64)
            p.Coupures.shrink_to_fit();
        // Set last: if wrapping throws, the paragraph still counts as stale and is wrapped in full
        // next time.
        p.Generation = Generation;
    }
    return p;
}

std::size_t TMemo::DebutLigne(TLigne l)
{
    const auto& p = Enroule(l.Para);
    return p.Debut + (l.Rang ? p.Coupures[l.Rang - 1] : 0);
}

std::size_t TMemo::FinLigne(TLigne l)
{
    const auto& p = Enroule(l.Para);
    return l.Rang < p.Coupures.size() ? p.Debut + p.Coupures[l.Rang] : Doc.FinPara(l.Para);
}

bool TMemo::Suivante(TLigne& l)
{
    // At the last line of the text, l is left untouched and the result is false; the scrolling
    // loops rely on this to stop on a valid line.
    if (l.Rang + 1 < NbLignes(l.Para)) {
        ++l.Rang;
        return true;
    }
    if (l.Para + 1 < Doc.NbParagraphes()) {
        l = {l.Para + 1, 0};
        return true;
    }
    return false;
}

bool TMemo::Precedente(TLigne& l)
{
    if (l.Rang > 0) {
        --l.Rang;
        return true;
    }
    if (l.Para > 0) {
        l = {l.Para - 1, NbLignes(l.Para - 1) - 1};
        return true;
    }
    return false;
}

TMemo::TLigne TMemo::LigneDe(std::size_t pos, bool finDeLigne)
{
    pos = std::min(pos, Doc.Taille());
    const std::size_t k = Doc.ParaDe(pos);
    const auto& p = Enroule(k);
    const std::size_t decalage = pos - p.Debut;
    std::size_t r = static_cast<std::size_t>(
        std::upper_bound(p.Coupures.begin(), p.Coupures.end(), decalage) - p.Coupures.begin());
    if (finDeLigne && r > 0 && p.Coupures[r - 1] == decalage)
        --r;
    return {k, r};
}

// The top of the view is kept as a text position, not a line number, so a new width or font leaves
// the same text at the top.
TMemo::TLigne TMemo::Haut() { return LigneDe(HautPos, false); }

// The highest first line that still fills the view, or the first line.
TMemo::TLigne TMemo::HautMax()
{
    TLigne l = LigneDe(Doc.Taille(), false);
    for (int i = 1; i < NbVisibles() && Precedente(l); ++i) {
    }
    return l;
}

std::u16string TMemo::TexteLigne(TLigne l) { return Doc.Extraire(DebutLigne(l), FinLigne(l)); }

// In 64ths of a pixel from the line's left edge; pos must not precede the start of l.
std::int64_t TMemo::XDans(TLigne l, std::size_t pos)
{
    const std::u16string t = Doc.Extraire(DebutLigne(l), pos);
    return Largeur(t.data(), 0, t.size(), *Chasse);
}

std::size_t TMemo::PositionDans(TLigne l, std::int64_t x, bool& finDeLigne)
{
    const std::size_t debut = DebutLigne(l);
    const std::u16string t = TexteLigne(l);
    const std::size_t pos = debut + PositionA(t.data(), 0, t.size(), x, *Chasse);
    // The end of a line that wraps is the start of the next one: the caret
    // stays at the end of this one.
    finDeLigne = pos == debut + t.size() && l.Rang + 1 < NbLignes(l.Para);
    return pos;
}

std::size_t TMemo::PositionDe(QPoint point, bool& finDeLigne)
{
    Preparer();
    const QRect z = Zone();
    TLigne l = Haut();
    const int dy = point.y() - z.top();
    long rang = dy >= 0 ? dy / HauteurLigne : -((-dy + HauteurLigne - 1) / HauteurLigne);
    for (; rang > 0 && Suivante(l); --rang) {
    }
    for (; rang < 0 && Precedente(l); ++rang) {
    }
    return PositionDans(l, std::int64_t{point.x() - z.left()} * 64, finDeLigne);
}

QRect TMemo::RectCurseur()
{
    Preparer();
    const QRect z = Zone();
    const TLigne c = LigneDe(PosCurseur, FinDeLigne);
    TLigne l = Haut();
    long rang = 0;
    // The count stops one line past the view's height, so a distant caret costs no walk through
    // the whole text. Its rectangle then lies just outside the view, not at its true distance.
    if (c < l) {
        for (; l != c && -rang <= NbVisibles() && Precedente(l); --rang) {
        }
    } else {
        for (; l != c && rang <= NbVisibles() && Suivante(l); ++rang) {
        }
    }
    const int x = static_cast<int>(std::min<std::int64_t>(XDans(c, PosCurseur) / 64, z.width() - 1));
    return {z.left() + x, z.top() + static_cast<int>(rang) * HauteurLigne, 1, HauteurLigne};
}

// ---- View ----

void TMemo::Preparer()
{
    // The order matters: surrounding the caret chooses a top line, filling may move that up, and
    // following comes last so that the caret ends up in view.
    if (AEntourer) {
        AEntourer = false;
        Entourer();
    }
    // Moving the first line up to fill the view keeps in it all it showed below.
    if (Remplir) {
        Remplir = false;
        const TLigne max = HautMax();
        if (max < Haut())
            HautPos = DebutLigne(max);
    }
    if (Suivre) {
        Suivre = false;
        AssurerVisible();
    }
}

void TMemo::Entourer()
{
    // In view already, the caret stays where it is shown; else its line goes a third down the
    // view, so that what precedes it shows above it.
    const TLigne c = LigneDe(PosCurseur, FinDeLigne);
    TLigne l = Haut();
    // A caret above the first line can't be reached by walking down, so it counts as out of view
    // without a search.
    bool vue = !(c < l);
    if (vue) {
        for (int i = 1; i < NbVisibles() && l != c && Suivante(l); ++i) {
        }
        vue = l == c;
    }
    if (vue)
        return;
    l = c;
    // With 12 visible lines, 4 go above the caret's line, or fewer near the start of the text.
    for (int i = 0; i < NbVisibles() / 3 && Precedente(l); ++i) {
    }
    HautPos = DebutLigne(l);
}

void TMemo::MontrerAutour()
{
    AEntourer = true;
    Remplir = true; // no room left below the text when it is long enough
}

void TMemo::Remplace(std::size_t debut, std::size_t avant, std::size_t apres)
{
    // Keeps the same text at the top. With the top at 100, replacing 10 characters at 20 by 4
    // moves it to 94; a top inside the replaced part falls back to its start. A change starting
    // exactly at the top leaves it there.
    if (HautPos > debut)
        HautPos = HautPos >= debut + avant ? HautPos - avant + apres : debut;
}

void TMemo::Choisi()
{
    // A caret set by position alone goes to the start of the lower line when it falls on a wrap.
    FinDeLigne = false;
    XVoulu = -1;
}

void TMemo::AssurerVisible() { MontrerLigne(LigneDe(PosCurseur, FinDeLigne)); }

// Scrolls as little as possible: a line above the view becomes its first, one below becomes its
// last, and one already in view moves nothing.
void TMemo::MontrerLigne(TLigne c)
{
    TLigne l = Haut();
    if (c < l) {
        HautPos = DebutLigne(c);
        return;
    }
    for (int i = 1; i < NbVisibles() && l != c && Suivante(l); ++i) {
    }
    if (l == c)
        return;
    l = c;
    for (int i = 1; i < NbVisibles() && Precedente(l); ++i) {
    }
    HautPos = DebutLigne(l);
}

void TMemo::DefilerDe(long n)
{
    Preparer();
    TLigne l = Haut();
    if (n > 0) {
        // Scrolling down stops where the last line reaches the bottom of the view; scrolling up
        // stops at the first line.
        const TLigne max = HautMax();
        for (; n > 0 && l < max && Suivante(l); --n) {
        }
    } else {
        for (; n < 0 && Precedente(l); ++n) {
        }
    }
    HautPos = DebutLigne(l);
    update();
}

// After every change of text, caret or selection.
void TMemo::Changement(bool suivre)
{
    // Shown, the view follows the caret at once, as if drawn after every key;
    // hidden, when it is next drawn (its width may not be known yet).
    Suivre = Suivre || suivre;
    if (isVisible())
        Preparer();
    // Comes after the view has settled, because the input method and assistive technologies told
    // here may ask where the caret is.
    Ed.Montrer();
}

// ---- Drawing ----

void TMemo::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    Preparer();
    const QRect z = Zone();
    QPainter p(this);
    p.setClipRect(z.intersected(e->rect()));
    p.setFont(Police);
    const QPalette::ColorGroup groupe = hasFocus() ? QPalette::Active : QPalette::Inactive;
    const TCouleurs couleurs{palette().color(groupe, QPalette::Text), palette().color(groupe, QPalette::Highlight),
                             palette().color(groupe, QPalette::HighlightedText)};
    const std::size_t s = SelDebut();
    const std::size_t f = SelFin();
    const TLigne curseur = LigneDe(PosCurseur, FinDeLigne);
    const TLigne depot = PosDepot ? LigneDe(*PosDepot, false) : TLigne{};
    // Records whether this drawing reached the caret's line; resizeEvent and changeEvent read it
    // later to decide whether the view must follow the caret.
    CurseurAffiche = false;

    TLigne l = Haut();
    for (int y = z.top(); y < z.top() + z.height(); y += HauteurLigne) {
        const std::size_t debut = DebutLigne(l);
        const std::u16string t = TexteLigne(l);
        const std::size_t fin = debut + t.size();
        // Selected part of the line, with a blank's width for a selected line break.
        const std::size_t a = std::clamp(s, debut, fin);
        // Clamping leaves an empty range on lines outside the selection. For a line [10, 15) and a
        // selection [12, 16), the highlight runs from 2 to 5.
        const std::size_t b = std::clamp(f, debut, fin);
        // Only a paragraph's last line ends in a line break; a wrap has none to highlight, and
        // neither has the end of the text.
        const bool sautChoisi = f > fin && s <= fin && fin == Doc.FinPara(l.Para) && fin < Doc.Taille();
        DessinerLigne(p, t, a - debut, b - debut, sautChoisi ? Chasse->Avance(u' ') : 0, z.left(), y, HauteurLigne,
                      Ascendante, *Chasse, couleurs);
        if (l == curseur) {
            CurseurAffiche = true;
            std::int64_t x = Largeur(t.data(), 0, PosCurseur - debut, *Chasse);
            // The text being composed isn't in Doc: it is drawn at the caret, and the caret then
            // moves right by the width returned.
            if (!Preedition.isEmpty())
                x += DessinerPreedition(p, Preedition, z.left() + static_cast<qreal>(x) / 64, y, HauteurLigne,
                                        Ascendante, *Chasse, palette().color(groupe, QPalette::Base),
                                        couleurs.Encre);
            if (hasFocus() && Ed.CurseurAllume()) {
                const int cx = z.left() + static_cast<int>(std::min<std::int64_t>(x / 64, z.width() - 1));
                p.fillRect(QRect(cx, y, 1, HauteurLigne), couleurs.Encre);
            }
        }
        // Drawn whether or not the widget has focus, and without blinking, unlike the caret.
        if (PosDepot && l == depot) {
            const std::int64_t xd = Largeur(t.data(), 0, *PosDepot - debut, *Chasse);
            const int dx = z.left() + static_cast<int>(std::min<std::int64_t>(xd / 64, z.width() - 1));
            p.fillRect(QRect(dx, y, 1, HauteurLigne), couleurs.Encre);
        }
        if (!Suivante(l))
            break;
    }
}

void TMemo::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    // The wraps follow the new width when they are next used; the text fills
    // the view, and a caret that was in view stays in view.
    Remplir = true;
    // Uses what the last drawing showed, so a user who had scrolled away from the caret isn't
    // pulled back to it.
    if (CurseurAffiche)
        Suivre = true;
}

void TMemo::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange) {
        AppliquerPolice();
        Remplir = true;
        if (CurseurAffiche)
            Suivre = true;
        update();
    }
    QFrame::changeEvent(e);
}

QSize TMemo::sizeHint() const { return {256, 192}; }

QSize TMemo::minimumSizeHint() const
{
    // Leaves room for one full line of text in height.
    return {4 * MargeX + 2 * frameWidth() + 8, 2 * MargeY + 2 * frameWidth() + HauteurLigne};
}
