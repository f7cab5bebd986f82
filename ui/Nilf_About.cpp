// The about box (Nilf_About.h).
#include "Nilf_About.h"

#include <QScreen>

#include "Nilf_application.h"
#include "Nilf_forme.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setupUi(this);
    val_version->setText(QStringLiteral("2.1.0"));
    val_date->setText(QStringLiteral("2012-03-27"));
    PreparerForme(this);
    setFixedSize(298, 262);
    // Its title names it.
    setAccessibleDescription(QStringLiteral("Nom, version et date du programme Nilfrac"));
}

TAboutBox::~TAboutBox()
{
    if (::AboutBox == this)
        ::AboutBox = nullptr;
}

int TAboutBox::ShowModal()
{
    const TRetourFocus retour;
    return exec();
}

void TAboutBox::showEvent(QShowEvent* e)
{
    if (const QScreen* ecran = screen()) {
        QRect cadre = frameGeometry();
        cadre.moveCenter(ecran->geometry().center());
        move(cadre.topLeft());
    }
    QDialog::showEvent(e);
}
