// The edit box's text, font, view and drawing. Keys, focus, input method and what
// lies under the mouse are in Nilf_edit_saisie.cpp.
//
// The view starts at a character, DebutVue, at the left edge of the text
// zone. Whatever moves the caret brings it into view as a line edit does: a
// caret left of the view becomes its first character; a caret past its right
// edge ends it; and when the end of the text is in view with room after it,
// the view goes back to fill that room. Each of these measures characters
// one by one, and stops once it has measured a view's width: no step costs
// more than the characters of one view, however long the text.
#include "Nilf_edit.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethod>
#include <QPainter>
#include <QPaintEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include "Nilf_memo_dessin.h"
#include "Nilf_memo_enroulement.h"
#include "Nilf_texte_qt.h"

namespace {

// Between the style's contents rectangle and the text, as a line edit keeps.
constexpr int MargeX = 2;
constexpr int MargeY = 1;

// How a character shows in the box: a control character (a line break pasted, a tab) as its
// visible symbol of the Control Pictures block (U+240A for a line break), not as a blank or
// the font's missing-glyph box.
char16_t Visible(char16_t c)
{
    if (c < 0x20)
        return static_cast<char16_t>(0x2400 + c);
    return c == 0x7F ? char16_t{0x2421} : c;
}

} // namespace

TEdit::TEdit(QWidget* parent) : QWidget(parent), TTexteEditable(this)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_MacShowFocusRect);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAcceptDrops(true);
    AppliquerPolice();
    InstallerAccessibiliteTexte();
}

TEdit::~TEdit() = default;

// ---- Text ----

Texte TEdit::Text() const { return Doc.VersExterne(); }

void TEdit::SetText(const Texte& texte)
{
    const std::size_t commun = Doc.RemplacerExterne(texte);
    DebutVue = std::min(DebutVue, commun);
    Historique.Oublier();
    Preedition.clear();
    Souris.Abandonner();
    PosAncre = PosCurseur = Doc.Taille();
    Changement();
}

Texte TEdit::TexteDe(std::size_t debut, std::size_t fin) const
{
    fin = std::min(fin, Doc.Taille());
    return Doc.Extraire(std::min(debut, fin), fin);
}

// ---- Font and measures ----

void TEdit::AppliquerPolice()
{
    MesurerPolice(font(), TLignes::Une);
}

void TEdit::OptionCadre(QStyleOptionFrame& option) const
{
    option.initFrom(this);
    option.rect = contentsRect();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
}

QRect TEdit::Zone() const
{
    QStyleOptionFrame option;
    OptionCadre(option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this)
        .adjusted(MargeX, MargeY, -MargeX, -MargeY);
}

int TEdit::HautLigne() const
{
    const QRect z = Zone();
    return z.top() + (z.height() - HauteurLigne + 1) / 2;
}

std::int64_t TEdit::Avance(std::size_t pos, std::size_t& longueur) const
{
    const char16_t c = Doc[pos];
    if (EstHaute(c) && pos + 1 < Doc.Taille() && EstBasse(Doc[pos + 1])) {
        longueur = 2;
        return Chasse->Avance(0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (Doc[pos + 1] - 0xDC00));
    }
    longueur = 1;
    return Chasse->Avance(Visible(c));
}

std::int64_t TEdit::Mesure(std::size_t debut, std::size_t fin, std::int64_t limite) const
{
    std::int64_t x = 0;
    for (std::size_t i = debut; i < fin && x <= limite;) {
        std::size_t l;
        x += Avance(i, l);
        i += l;
    }
    return x;
}

std::u16string TEdit::TexteVisible(std::size_t& fin) const
{
    const std::int64_t largeur = std::int64_t{Zone().width()} * 64;
    std::int64_t x = 0;
    fin = DebutVue;
    while (fin < Doc.Taille() && x < largeur) {
        std::size_t l;
        x += Avance(fin, l);
        fin += l;
    }
    std::u16string t = Doc.Extraire(DebutVue, fin);
    for (char16_t& c : t)
        c = Visible(c);
    return t;
}

QRect TEdit::BoiteCaractere(std::size_t pos) const
{
    pos = std::min(pos, Doc.Taille());
    const QRect z = Zone();
    const std::int64_t loin = std::int64_t{z.width() + 1} * 64;
    const std::int64_t x = pos < DebutVue ? -Mesure(pos, DebutVue, loin) : Mesure(DebutVue, pos, loin);
    std::size_t l = 0;
    const std::int64_t w = pos < Doc.Taille() ? Avance(pos, l) : 0;
    const auto px = [&](std::int64_t v) { return z.left() + static_cast<int>(std::clamp<std::int64_t>(v, -loin, 2 * loin) / 64); };
    return QRect(QPoint(px(x), HautLigne()), QPoint(px(x + w) - 1, HautLigne() + HauteurLigne - 1));
}


void TEdit::LigneVue(std::size_t, std::size_t& debut, std::size_t& fin)
{
    debut = 0;
    fin = Doc.Taille();
}

QRect TEdit::RectCaractere(std::size_t pos)
{
    const QRect r = BoiteCaractere(pos);
    return r.intersects(Zone()) ? r : QRect();
}

std::optional<std::size_t> TEdit::PositionAuPoint(QPoint point)
{
    if (!Zone().contains(point))
        return std::nullopt;
    return PositionEn(point);
}

void TEdit::MontrerTexte(std::size_t debut, std::size_t)
{
    // Until the caret moves again: the view follows the caret.
    debut = std::min(debut, Doc.Taille());
    if (debut < DebutVue || BoiteCaractere(debut).left() >= Zone().right()) {
        DebutVue = debut;
        update();
    }
}

std::size_t TEdit::PositionEn(QPoint point) const
{
    std::size_t fin;
    const std::u16string t = TexteVisible(fin);
    const std::int64_t x = std::int64_t{point.x() - Zone().left()} * 64;
    return DebutVue + PositionA(t.data(), 0, t.size(), x, *Chasse);
}

QRect TEdit::RectCurseur() const
{
    const QRect z = Zone();
    const std::int64_t x = PosCurseur < DebutVue ? 0 : Mesure(DebutVue, PosCurseur, std::int64_t{z.width()} * 64);
    return {z.left() + static_cast<int>(std::min<std::int64_t>(x / 64, z.width() - 1)), HautLigne(), 1, HauteurLigne};
}

// ---- View ----

std::size_t TEdit::Reculer(std::size_t pos, std::int64_t w, std::int64_t largeur) const
{
    // w: the width from pos to the end of what must show; a character goes in while it fits.
    while (pos > 0) {
        const std::size_t q = CarAvant(Doc, pos);
        std::size_t l;
        w += Avance(q, l);
        if (w > largeur)
            break;
        pos = q;
    }
    return pos;
}

void TEdit::AssurerVisible()
{
    // One pixel is kept at the right for the caret.
    const std::int64_t largeur = std::int64_t{std::max(1, Zone().width() - 1)} * 64;
    const std::size_t n = Doc.Taille();
    DebutVue = std::min(DebutVue, n);
    if (PosCurseur < DebutVue)
        DebutVue = PosCurseur;
    else if (Mesure(DebutVue, PosCurseur, largeur) > largeur) {
        // The caret at the right edge: as many characters before it as fit.
        DebutVue = Reculer(PosCurseur, 0, largeur);
        return;
    }
    // Room after the end of the text: the view goes back to fill it.
    DebutVue = Reculer(DebutVue, Mesure(DebutVue, n, largeur), largeur);
}

// After every change of text, caret or selection.
void TEdit::Changement()
{
    AssurerVisible();
    Ed.Montrer();
}

// ---- Drawing ----

void TEdit::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionFrame option;
    OptionCadre(option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, this);

    const QRect z = Zone();
    p.setClipRect(z);
    p.setFont(Police);
    const QPalette::ColorGroup groupe =
        !isEnabled() ? QPalette::Disabled : hasFocus() ? QPalette::Active : QPalette::Inactive;
    const TCouleurs couleurs{palette().color(groupe, QPalette::Text), palette().color(groupe, QPalette::Highlight),
                             palette().color(groupe, QPalette::HighlightedText)};
    std::size_t fin;
    const std::u16string t = TexteVisible(fin);
    const std::size_t a = std::clamp(SelDebut(), DebutVue, fin) - DebutVue;
    const std::size_t b = std::clamp(SelFin(), DebutVue, fin) - DebutVue;
    const int y = HautLigne();
    DessinerLigne(p, t, a, b, 0, z.left(), y, HauteurLigne, Ascendante, *Chasse, couleurs);
    const auto trait = [&](std::int64_t x) {
        const int cx = z.left() + static_cast<int>(std::min<std::int64_t>(x / 64, z.width() - 1));
        p.fillRect(QRect(cx, y, 1, HauteurLigne), couleurs.Encre);
    };
    // Text dragged over the box: where it would go.
    if (PosDepot && *PosDepot >= DebutVue && *PosDepot <= fin)
        trait(Largeur(t.data(), 0, *PosDepot - DebutVue, *Chasse));
    if (PosCurseur < DebutVue || PosCurseur > fin)
        return;
    std::int64_t x = Largeur(t.data(), 0, PosCurseur - DebutVue, *Chasse);
    if (!Preedition.isEmpty())
        x += DessinerPreedition(p, Preedition, z.left() + static_cast<qreal>(x) / 64, y, HauteurLigne, Ascendante,
                                *Chasse, palette().color(groupe, QPalette::Base), couleurs.Encre);
    if (hasFocus() && Ed.CurseurAllume())
        trait(x);
}

void TEdit::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    AssurerVisible();
}

void TEdit::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        AppliquerPolice();
        AssurerVisible();
        updateGeometry();
        update();
    }
    QWidget::changeEvent(e);
}

QSize TEdit::sizeHint() const
{
    const QFontMetrics fm(font());
    QStyleOptionFrame option;
    OptionCadre(option);
    const int h = std::max(fm.height(), 14) + 2 * MargeY;
    const int w = fm.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * MargeX;
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(w, h), this);
}

QSize TEdit::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    QStyleOptionFrame option;
    OptionCadre(option);
    const int h = fm.height() + std::max(2 * MargeY, fm.leading());
    const int w = fm.maxWidth() + 2 * MargeX;
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(w, h), this);
}
