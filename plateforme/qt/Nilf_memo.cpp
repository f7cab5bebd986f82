// The memo's text, font, wrap, view and drawing. Keys, mouse and menu are in
// Nilf_memo_saisie.cpp.
#include "Nilf_memo.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethod>
#include <QPainter>
#include <QPaintEvent>
#include <QStyleHints>
#include <cmath>

#include "Nilf_memo_enroulement.h"

namespace {

constexpr int MargeX = 2;
constexpr int MargeY = 1;

std::int32_t EnSoixanteQuatriemes(qreal v) { return static_cast<std::int32_t>(std::lround(v * 64)); }

// Control characters are drawn as the replacement character; a tab is four blanks.
std::int32_t MesurerPoint(const QFontMetricsF& fm, char32_t c)
{
    if (c == u'\t')
        return 4 * EnSoixanteQuatriemes(fm.horizontalAdvance(QChar(u' ')));
    if (c < 0x20 || c == 0x7F)
        c = 0xFFFD;
    if (c >= 0xD800 && c < 0xE000)
        c = 0xFFFD;
    return EnSoixanteQuatriemes(fm.horizontalAdvance(QString::fromUcs4(&c, 1)));
}

// The advance of a digit when all ten share it and strings of them measure
// exactly the sum of their characters (no kerning between them); else 0.
std::int32_t AvanceDesChiffres(const QFontMetricsF& fm)
{
    const std::int32_t a = MesurerPoint(fm, u'0');
    for (char32_t c = u'1'; c <= u'9'; ++c)
        if (MesurerPoint(fm, c) != a)
            return 0;
    const QString dix = QStringLiteral("0123456789");
    for (const QString& s : {dix.repeated(10), QStringLiteral("9876543210").repeated(10),
                             QStringLiteral("1100229384756").repeated(7)})
        if (EnSoixanteQuatriemes(fm.horizontalAdvance(s)) != a * s.size())
            return 0;
    return a;
}

} // namespace

TMemo::TMemo(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
    AppliquerPolice();
    Doc.InsererExterne(0, u"\r\n");
}

TMemo::~TMemo() = default;

// ---- The window's operations ----

void TMemo::AjouterLigne(const Texte& ligne)
{
    const std::size_t commun = Doc.Taille();
    if (commun > 0 && Doc[commun - 1] != u'\n')
        Doc.Inserer(commun, u"\n");
    Doc.InsererExterne(Doc.Taille(), ligne);
    Doc.Inserer(Doc.Taille(), u"\n");
    ApresProgramme(commun);
}

Texte TMemo::Text() const { return Doc.VersExterne(); }

void TMemo::SetText(const Texte& texte) { ApresProgramme(Doc.RemplacerExterne(texte)); }

void TMemo::AjouterTexte(std::u16string_view texte)
{
    const std::size_t commun = Doc.Taille();
    Doc.InsererExterne(commun, texte);
    ApresProgramme(commun);
}

void TMemo::TronquerA(std::size_t debut)
{
    if (debut >= Doc.Taille())
        return;
    Doc.Supprimer(debut, Doc.Taille());
    ApresProgramme(debut);
}

void TMemo::ApresProgramme(std::size_t commun)
{
    Annulations.clear();
    Preedition.clear();
    HautPos = std::min(HautPos, commun);
    Glisse = false;
    Defilement.stop();
    PosAncre = PosCurseur = Doc.Taille();
    FinDeLigne = false;
    XVoulu = -1;
    Changement(true);
}

void TMemo::Selectionner(std::size_t ancre, std::size_t curseur)
{
    PosAncre = std::min(ancre, Doc.Taille());
    PosCurseur = std::min(curseur, Doc.Taille());
    FinDeLigne = false;
    XVoulu = -1;
    Changement(true);
}

QString TMemo::TexteSelectionne() const
{
    QString s(static_cast<qsizetype>(SelFin() - SelDebut()), Qt::Uninitialized);
    Doc.Copier(SelDebut(), SelFin(), reinterpret_cast<char16_t*>(s.data()));
    return s;
}

std::size_t TMemo::PremierVisible() const
{
    auto* moi = const_cast<TMemo*>(this);
    moi->Preparer();
    return moi->DebutLigne(moi->Haut());
}

int TMemo::LargeurDeLigne() const { return std::max(1, Zone().width() - 1); }

// ---- Font and wrap ----

void TMemo::AppliquerPolice()
{
    Police = font();
    // Without kerning a line is as wide as the sum of its characters.
    Police.setKerning(false);
    const QFontMetricsF fm(Police);
    const QFontMetrics fmi(Police);
    HauteurLigne = std::max(1, fmi.lineSpacing());
    Ascendante = fmi.ascent();
    Chasse = std::make_unique<TChasse>([fm](char32_t c) { return MesurerPoint(fm, c); },
                                       AvanceDesChiffres(fm));
    ++Generation;
}

QRect TMemo::Zone() const { return contentsRect().adjusted(MargeX, MargeY, -MargeX, -MargeY); }

int TMemo::NbVisibles() const { return std::max(1, Zone().height() / HauteurLigne); }

const TTexteMemo::Paragraphe& TMemo::Enroule(std::size_t k)
{
    // One pixel is kept at the right for the caret.
    const std::int64_t largeur = std::int64_t{LargeurDeLigne()} * 64;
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
        Enrouler(Doc.Contigu(debut, fin), fin - debut, LargeurEnroulement, *Chasse, suite);
        const std::uint32_t decalage = static_cast<std::uint32_t>(debut - Doc.DebutPara(k));
        for (std::uint32_t c : suite)
            p.Coupures.push_back(c + decalage);
        p.Prolonge = false;
    } else if (p.Generation != Generation) {
        const std::size_t debut = Doc.DebutPara(k);
        const std::size_t fin = Doc.FinPara(k);
        Enrouler(Doc.Contigu(debut, fin), fin - debut, LargeurEnroulement, *Chasse, p.Coupures);
        p.Prolonge = false;
        if (p.Coupures.capacity() > 2 * p.Coupures.size() + 64)
            p.Coupures.shrink_to_fit();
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
    if (Suivre) {
        Suivre = false;
        AssurerVisible();
    }
}

void TMemo::AssurerVisible()
{
    const TLigne c = LigneDe(PosCurseur, FinDeLigne);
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
    RelancerClignotement();
    update();
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
}

void TMemo::RelancerClignotement()
{
    CurseurAllume = true;
    const int periode = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (hasFocus() && periode > 0)
        Clignotement.start(periode, this);
    else
        Clignotement.stop();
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
    const QColor encre = palette().color(groupe, QPalette::Text);
    const QColor fondSel = palette().color(groupe, QPalette::Highlight);
    const QColor encreSel = palette().color(groupe, QPalette::HighlightedText);
    const std::size_t s = SelDebut();
    const std::size_t f = SelFin();
    const TLigne curseur = LigneDe(PosCurseur, FinDeLigne);
    const std::int64_t espace = Chasse->Avance(u' ');
    CurseurAffiche = false;

    TLigne l = Haut();
    for (int y = z.top(); y < z.top() + z.height(); y += HauteurLigne) {
        const std::size_t debut = DebutLigne(l);
        const std::u16string t = TexteLigne(l);
        const std::size_t fin = debut + t.size();
        auto xDe = [&](std::size_t pos) { return Largeur(t.data(), 0, pos - debut, *Chasse); };
        auto px = [&](std::int64_t x) { return z.left() + static_cast<qreal>(x) / 64; };
        // Selected part of the line, with a blank's width for a selected line break.
        const std::size_t a = std::clamp(s, debut, fin);
        const std::size_t b = std::clamp(f, debut, fin);
        const bool sautChoisi = f > fin && s <= fin && fin == Doc.FinPara(l.Para) && fin < Doc.Taille();
        if (a < b || sautChoisi) {
            const std::int64_t xa = xDe(a);
            const std::int64_t xb = xDe(b) + (sautChoisi ? espace : 0);
            p.fillRect(QRectF(px(xa), y, static_cast<qreal>(xb - xa) / 64, HauteurLigne), fondSel);
        }
        // The text, in pieces cut at the selection's ends and at tabs.
        std::size_t u = 0;
        while (u < t.size()) {
            if (t[u] == u'\t') {
                ++u;
                continue;
            }
            std::size_t v = u + 1;
            const bool choisi = debut + u >= a && debut + u < b;
            while (v < t.size() && t[v] != u'\t' && (debut + v >= a && debut + v < b) == choisi)
                ++v;
            QString morceau(reinterpret_cast<const QChar*>(t.data() + u), static_cast<qsizetype>(v - u));
            for (QChar& c : morceau)
                if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                    c = QChar(0xFFFD);
            p.setPen(choisi ? encreSel : encre);
            p.drawText(QPointF(px(Largeur(t.data(), 0, u, *Chasse)), y + Ascendante), morceau);
            u = v;
        }
        if (l == curseur) {
            CurseurAffiche = true;
            std::int64_t x = xDe(PosCurseur);
            if (!Preedition.isEmpty()) {
                const std::int64_t w =
                    Largeur(reinterpret_cast<const char16_t*>(Preedition.utf16()), 0,
                            static_cast<std::size_t>(Preedition.size()), *Chasse);
                const QRectF r(px(x), y, static_cast<qreal>(w) / 64, HauteurLigne);
                p.fillRect(r, palette().color(groupe, QPalette::Base));
                p.setPen(encre);
                p.drawText(QPointF(px(x), y + Ascendante), Preedition);
                p.drawLine(QPointF(r.left(), y + Ascendante + 1.5), QPointF(r.right(), y + Ascendante + 1.5));
                x += w;
            }
            if (hasFocus() && CurseurAllume) {
                const int cx = z.left() + static_cast<int>(std::min<std::int64_t>(x / 64, z.width() - 1));
                p.fillRect(QRect(cx, y, 1, HauteurLigne), encre);
            }
        }
        if (!Suivante(l))
            break;
    }
}

void TMemo::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    // The wraps follow the new width when they are next used; a caret that
    // was in view stays in view.
    if (CurseurAffiche)
        Suivre = true;
}

void TMemo::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange) {
        AppliquerPolice();
        if (CurseurAffiche)
            Suivre = true;
        update();
    }
    QFrame::changeEvent(e);
}

QSize TMemo::sizeHint() const { return {256, 192}; }

QSize TMemo::minimumSizeHint() const
{
    return {4 * MargeX + 2 * frameWidth() + 8, 2 * MargeY + 2 * frameWidth() + HauteurLigne};
}
