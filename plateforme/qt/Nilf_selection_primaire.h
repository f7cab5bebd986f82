// The primary selection of X11 desktops: the text last selected in any
// program, which a middle click pastes. A text widget sets it when the user
// selects, and reads it on a middle click, through the one in use here: the
// system's, or one installed in its place (on platforms without it, such as
// the offscreen one, a stand-in of this program alone).
#pragma once

#include <QString>

class TSelectionPrimaire {
public:
    virtual ~TSelectionPrimaire() = default;
    // False where the platform has no primary selection: nothing is kept nor pasted.
    virtual bool Disponible() const = 0;
    virtual void Definir(const QString& texte) = 0;
    virtual QString Texte() const = 0;

    static TSelectionPrimaire& Courante();
    // s (kept by the caller) in place of the system's; nullptr: the system's again.
    static void Installer(TSelectionPrimaire* s);
};

// A primary selection of this program alone.
class TSelectionPrimaireLocale : public TSelectionPrimaire {
public:
    bool Disponible() const override { return true; }
    void Definir(const QString& texte) override { Contenu = texte; }
    QString Texte() const override { return Contenu; }

private:
    QString Contenu;
};
