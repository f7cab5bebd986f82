// A form built from its Designer description made to look as described
// (Nilf_forme.h).
#include "Nilf_forme.h"

#include <QFont>
#include <QLabel>
#include <QWidget>

namespace {

// The families of the forms' descriptions and what stands in for each when it is missing:
// the sans-serif and serif faces that come with every Debian desktop.
void DefinirRemplacants()
{
    static const bool fait = [] {
        QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("Cambria"), {QStringLiteral("DejaVu Serif")});
        QFont::insertSubstitutions(QStringLiteral("Britannic Bold"), {QStringLiteral("DejaVu Sans")});
        return true;
    }();
    (void)fait;
}

void Preparer(QWidget* w)
{
    const QVariant hauteur = w->property("hauteurPolice");
    if (hauteur.isValid() && hauteur.toInt() < 0) {
        QFont f = w->font();
        f.setPixelSize(-hauteur.toInt());
        w->setFont(f);
    }
    if (w->property("fondBouton").toBool()) {
        w->setBackgroundRole(QPalette::Button);
        w->setAutoFillBackground(true);
    }
    // Children after their parent, so that they inherit its font before their own is set.
    for (QObject* enfant : w->children())
        if (enfant->isWidgetType())
            Preparer(static_cast<QWidget*>(enfant));
    if (auto* etiquette = qobject_cast<QLabel*>(w); etiquette && !etiquette->wordWrap()
        && etiquette->pixmap().isNull())
        etiquette->adjustSize();
}

}  // namespace

void PreparerForme(QWidget* forme)
{
    DefinirRemplacants();
    Preparer(forme);
}
