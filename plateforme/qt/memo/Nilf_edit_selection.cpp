/*
 * Gives access to the primary selection through a replaceable object, by default one working on
 * Qt's clipboard in Selection mode.
 */
#include "Nilf_edit_selection.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

class TSelectionSysteme : public TSelectionPrimaire {
public:
    QString Lire() const override
    {
        QClipboard* c = QGuiApplication::clipboard();
        return c->supportsSelection() ? c->text(QClipboard::Selection) : QString();
    }
    void Ecrire(const QString& texte) override
    {
        QClipboard* c = QGuiApplication::clipboard();
        if (c->supportsSelection())
            c->setText(texte, QClipboard::Selection);
    }
};

// Not owned: it must outlive its use here.
TSelectionPrimaire* Remplacante = nullptr;

} // namespace

TSelectionPrimaire& TSelectionPrimaire::Courante()
{
    static TSelectionSysteme systeme;
    // Chosen at each call, so a reference kept from before Remplacer still leads to the former
    // object.
    return Remplacante ? *Remplacante : systeme;
}

void TSelectionPrimaire::Remplacer(TSelectionPrimaire* s) { Remplacante = s; }
