// The font drawn, without kerning, with its advances, and the drawing of one
// line of text. Control characters are drawn as the replacement character; a
// tab is the room of four blanks.
#pragma once

#include <QColor>
#include <QFont>
#include <cstdint>
#include <memory>
#include <string_view>

#include "Nilf_memo_enroulement.h"

class QPainter;
class QString;

// The font drawn, without kerning, so that a line is as wide as the sum of its characters.
QFont PoliceDessinee(const QFont& police);
// The advances of the font drawn, and the shared advance of the digits when
// they lay out side by side exactly.
std::unique_ptr<TChasse> ChasseDe(const QFont& policeDessinee);

struct TCouleurs {
    QColor Encre;
    QColor FondSel;
    QColor EncreSel;
};

// One line t whose start is at x, in the box [y, y + hauteur) with its
// baseline at y + ascendante. [a, b) of t is selected; plusSel widens the
// selection's background after b (a selected line break). The painter has
// the font drawn.
void DessinerLigne(QPainter& p, std::u16string_view t, std::size_t a, std::size_t b, std::int64_t plusSel, qreal x,
                   int y, int hauteur, int ascendante, const TChasse& chasse, const TCouleurs& couleurs);
// Text being composed by an input method, at x and underlined over the text
// behind it; returns its width (1/64 px).
std::int64_t DessinerPreedition(QPainter& p, const QString& texte, qreal x, int y, int hauteur, int ascendante,
                                const TChasse& chasse, const QColor& fond, const QColor& encre);
