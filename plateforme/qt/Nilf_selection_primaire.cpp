// The primary selection of X11 desktops, or its stand-in
// (Nilf_selection_primaire.h).
#include "Nilf_selection_primaire.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>

namespace {

const QString TextePlat = QStringLiteral("text/plain");
const QString TextePlatUtf8 = QStringLiteral("text/plain;charset=utf-8");

// Plain text that its source makes when a program asks for it. The toolkit's X11
// clipboard asks for bytes (QMimeData::data) to answer another program, and for a
// QString (QMimeData::text) when this program pastes its own selection.
class TDonneesDifferees : public QMimeData {
public:
    explicit TDonneesDifferees(std::unique_ptr<TSourceSelection> source) : Source(std::move(source)) {}
    QStringList formats() const override { return {TextePlat, TextePlatUtf8}; }
    bool hasFormat(const QString& type) const override { return type == TextePlat || type == TextePlatUtf8; }

protected:
    QVariant retrieveData(const QString& type, QMetaType genre) const override
    {
        if (!hasFormat(type))
            return {};
        return Source->Servir(genre.id() != QMetaType::QString);
    }

private:
    std::unique_ptr<TSourceSelection> Source;
};

class TSelectionSysteme : public TSelectionPrimaire {
public:
    bool Disponible() const override { return QGuiApplication::clipboard()->supportsSelection(); }
    void Definir(std::unique_ptr<TSourceSelection> source) override
    {
        if (Disponible())
            QGuiApplication::clipboard()->setMimeData(new TDonneesDifferees(std::move(source)),
                                                      QClipboard::Selection);
    }
    QString Texte() const override
    {
        return Disponible() ? QGuiApplication::clipboard()->text(QClipboard::Selection) : QString();
    }
};

TSelectionPrimaire* Installee = nullptr;

} // namespace

QVariant TSourceFixe::Servir(bool utf8)
{
    if (!utf8)
        return Contenu;
    try {
        return Contenu.toUtf8();
    } catch (const std::bad_alloc&) {
        return {};
    }
}

TSelectionPrimaire& TSelectionPrimaire::Courante()
{
    static TSelectionSysteme systeme;
    return Installee ? *Installee : systeme;
}

void TSelectionPrimaire::Installer(TSelectionPrimaire* s) { Installee = s; }
