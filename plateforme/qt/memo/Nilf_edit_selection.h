// The desktop's primary selection (X11): the text last selected, which a
// middle click pastes. The edit boxes go through the one given here, so that
// a test can stand in for it where the platform has none.
#pragma once

#include <QString>

class TSelectionPrimaire {
public:
    virtual ~TSelectionPrimaire() = default;
    virtual QString Lire() const = 0;
    virtual void Ecrire(const QString& texte) = 0;

    // The one in use: the stand-in given last, or the system's (which holds
    // nothing where the platform has no primary selection).
    static TSelectionPrimaire& Courante();
    // s stays the caller's; nullptr gives the system's back.
    static void Remplacer(TSelectionPrimaire* s);
};
