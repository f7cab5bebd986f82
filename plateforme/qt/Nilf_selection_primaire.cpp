#include "Nilf_selection_primaire.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

class TSelectionSysteme : public TSelectionPrimaire {
public:
    bool Disponible() const override { return QGuiApplication::clipboard()->supportsSelection(); }
    void Definir(const QString& texte) override
    {
        if (Disponible())
            QGuiApplication::clipboard()->setText(texte, QClipboard::Selection);
    }
    QString Texte() const override
    {
        return Disponible() ? QGuiApplication::clipboard()->text(QClipboard::Selection) : QString();
    }
};

TSelectionPrimaire* Installee = nullptr;

} // namespace

TSelectionPrimaire& TSelectionPrimaire::Courante()
{
    static TSelectionSysteme systeme;
    return Installee ? *Installee : systeme;
}

void TSelectionPrimaire::Installer(TSelectionPrimaire* s) { Installee = s; }
