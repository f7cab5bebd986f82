// The memo as assistive technologies see it: ranges of its text, its lines as
// shown, the boxes of its characters in view.
#include "Nilf_memo.h"
#include "Nilf_memo_enroulement.h"

void TMemo::LigneVue(std::size_t pos, std::size_t& debut, std::size_t& fin)
{
    TLigne l = LigneDe(pos, false);
    debut = DebutLigne(l);
    fin = Suivante(l) ? DebutLigne(l) : Doc.Taille();
}

QRect TMemo::RectCaractere(std::size_t pos)
{
    Preparer();
    pos = std::min(pos, Doc.Taille());
    const QRect z = Zone();
    const TLigne c = LigneDe(pos, false);
    TLigne l = Haut();
    if (c < l)
        return {};
    // The lines drawn, the last one maybe in part.
    for (int y = z.top(); y < z.top() + z.height(); y += HauteurLigne) {
        if (l == c) {
            const std::int64_t x = XDans(c, pos);
            // A line break or the end of the text: a blank's width.
            std::int64_t largeur = Chasse->Avance(u' ');
            if (pos < FinLigne(c)) {
                const char16_t paire[2] = {Doc[pos], pos + 1 < Doc.Taille() ? Doc[pos + 1] : u'\0'};
                std::size_t n;
                largeur = Chasse->Avance(PointDeCode(paire, 2, 0, n));
            }
            const int gauche = z.left() + static_cast<int>(x / 64);
            return {gauche, y, std::max(1, static_cast<int>((x + largeur) / 64) - static_cast<int>(x / 64)),
                    HauteurLigne};
        }
        if (!Suivante(l))
            break;
    }
    return {};
}

std::optional<std::size_t> TMemo::PositionAuPoint(QPoint point)
{
    if (!Zone().contains(point))
        return std::nullopt;
    return Lieu({point.x(), point.y()}).Car;
}

void TMemo::MontrerTexte(std::size_t debut, std::size_t)
{
    Preparer();
    MontrerLigne(LigneDe(std::min(debut, Doc.Taille()), false));
    update();
}
