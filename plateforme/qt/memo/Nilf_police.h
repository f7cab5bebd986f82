// The font the memo and the edit box draw with, and its measures: one place for both,
// with the one way they differ, the height of a line.
#pragma once

#include <QFont>
#include <memory>

class TChasse;

// How lines of text are laid out: one line alone, as high as the font (the edit box, as a
// line edit: the leading lies between lines, and there is none), or lines stacked one line
// spacing apart, the font's height and its leading (the memo).
enum class TLignes { Une, Empilees };

struct TPoliceMesuree {
    TPoliceMesuree();
    ~TPoliceMesuree();
    // From the widget's font: the font drawn (PoliceDessinee), its advances and heights.
    void MesurerPolice(const QFont& police, TLignes lignes);

    std::unique_ptr<TChasse> Chasse;
    QFont Police;
    int HauteurLigne = 1; // from the top of a line to the top of the next, at least 1
    int Ascendante = 0;   // from the top of a line to its baseline
};
