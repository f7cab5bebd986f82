// The drawing of one line of text, and the font drawn with its advances
// (Nilf_memo_dessin.h).
#include "Nilf_memo_dessin.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <cmath>

namespace {

std::int32_t EnSoixanteQuatriemes(qreal v) { return static_cast<std::int32_t>(std::lround(v * 64)); }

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

QFont PoliceDessinee(const QFont& police)
{
    QFont f = police;
    f.setKerning(false);
    return f;
}

std::unique_ptr<TChasse> ChasseDe(const QFont& policeDessinee)
{
    const QFontMetricsF fm(policeDessinee);
    return std::make_unique<TChasse>([fm](char32_t c) { return MesurerPoint(fm, c); }, AvanceDesChiffres(fm));
}

void DessinerLigne(QPainter& p, std::u16string_view t, std::size_t a, std::size_t b, std::int64_t plusSel, qreal x,
                   int y, int hauteur, int ascendante, const TChasse& chasse, const TCouleurs& couleurs)
{
    auto px = [&](std::size_t i) { return x + static_cast<qreal>(Largeur(t.data(), 0, i, chasse)) / 64; };
    if (a < b || plusSel > 0) {
        const qreal xa = px(a);
        p.fillRect(QRectF(xa, y, px(b) - xa + static_cast<qreal>(plusSel) / 64, hauteur), couleurs.FondSel);
    }
    // The text, in pieces cut at the selection's ends and at tabs.
    std::size_t u = 0;
    while (u < t.size()) {
        if (t[u] == u'\t') {
            ++u;
            continue;
        }
        std::size_t v = u + 1;
        const bool choisi = u >= a && u < b;
        while (v < t.size() && t[v] != u'\t' && (v >= a && v < b) == choisi)
            ++v;
        QString morceau(reinterpret_cast<const QChar*>(t.data() + u), static_cast<qsizetype>(v - u));
        for (QChar& c : morceau)
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                c = QChar(0xFFFD);
        p.setPen(choisi ? couleurs.EncreSel : couleurs.Encre);
        p.drawText(QPointF(px(u), y + ascendante), morceau);
        u = v;
    }
}

std::int64_t DessinerPreedition(QPainter& p, const QString& texte, qreal x, int y, int hauteur, int ascendante,
                                const TChasse& chasse, const QColor& fond, const QColor& encre)
{
    const std::int64_t w = Largeur(reinterpret_cast<const char16_t*>(texte.utf16()), 0,
                                   static_cast<std::size_t>(texte.size()), chasse);
    const QRectF r(x, y, static_cast<qreal>(w) / 64, hauteur);
    p.fillRect(r, fond);
    p.setPen(encre);
    p.drawText(QPointF(x, y + ascendante), texte);
    p.drawLine(QPointF(r.left(), y + ascendante + 1.5), QPointF(r.right(), y + ascendante + 1.5));
    return w;
}
