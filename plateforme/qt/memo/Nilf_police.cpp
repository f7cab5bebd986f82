// The font the memo and the edit box draw with, measured.
#include "Nilf_police.h"

#include <QFontMetrics>
#include <algorithm>

#include "Nilf_memo_dessin.h"
#include "Nilf_memo_enroulement.h"

TPoliceMesuree::TPoliceMesuree() = default;

TPoliceMesuree::~TPoliceMesuree() = default;

void TPoliceMesuree::MesurerPolice(const QFont& police, TLignes lignes)
{
    Police = PoliceDessinee(police);
    const QFontMetrics fm(Police);
    HauteurLigne = std::max(1, lignes == TLignes::Empilees ? fm.lineSpacing() : fm.height());
    Ascendante = fm.ascent();
    Chasse = ChasseDe(Police);
}
