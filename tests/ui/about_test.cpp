// The about box: its texts, and how its modal display ends.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "Nilf_About.h"
#include "appli_ui.h"

namespace {

TEST(BoiteAPropos, ShowsTheProgramsNameVersionAndDate)
{
    TAboutBox boite;
    EXPECT_EQ(boite.windowTitle(), QStringLiteral("A propos de NILFRAC"));
    EXPECT_EQ(boite.Produit->text(), QStringLiteral("Programme Nilfrac"));
    EXPECT_EQ(boite.Version->text(), QStringLiteral("Version"));
    EXPECT_EQ(boite.val_version->text(), QStringLiteral("2.1.0"));
    EXPECT_EQ(boite.Date->text(), QStringLiteral("Date:"));
    EXPECT_EQ(boite.val_date->text(), QStringLiteral("2012-03-27"));
    EXPECT_EQ(boite.Comments->text(),
              QStringLiteral("Décomposition d'une fraction en somme de fractions égyptiennes"));
    EXPECT_TRUE(boite.Comments->wordWrap());
    EXPECT_FALSE(boite.lbNom->text().isEmpty());
    EXPECT_EQ(boite.OKButton->text(), QStringLiteral("OK"));
    EXPECT_FALSE(boite.ProgramIcon->pixmap().isNull());
    EXPECT_EQ(boite.ProgramIcon->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(boite.ProgramIcon->size(), QSize(41, 43));
    // Fonts by pixel height, the labels' own ones over the form's.
    EXPECT_EQ(boite.Version->font().pixelSize(), 11);
    EXPECT_EQ(boite.Produit->font().pixelSize(), 19);
    EXPECT_TRUE(boite.Produit->font().bold());
    EXPECT_EQ(boite.lbNom->font().pixelSize(), 15);
    EXPECT_EQ(boite.Date->font().pixelSize(), 7);
    EXPECT_EQ(boite.Comments->font().pixelSize(), 13);
}

TEST(BoiteAPropos, IsAFixedDialogCentredOnTheScreen)
{
    TAboutBox boite;
    QTimer::singleShot(0, &boite, [&] {
        EXPECT_EQ(boite.size(), QSize(298, 262));
        EXPECT_EQ(boite.minimumSize(), boite.maximumSize());
        const QPoint centre = boite.screen()->geometry().center();
        EXPECT_LE((boite.frameGeometry().center() - centre).manhattanLength(), 2);
        boite.OKButton->click();
    });
    EXPECT_EQ(boite.ShowModal(), QDialog::Accepted);
}

TEST(BoiteAPropos, EnterOrOkEndsTheModalDisplayWithOkAndClosingItWithout)
{
    TAboutBox boite;
    EXPECT_TRUE(boite.OKButton->isDefault());
    QTimer::singleShot(0, &boite, [&] { QTest::keyClick(&boite, Qt::Key_Return); });
    EXPECT_EQ(boite.ShowModal(), QDialog::Accepted);
    EXPECT_FALSE(boite.isVisible());
    QTimer::singleShot(0, &boite, [&] { boite.close(); });
    EXPECT_EQ(boite.ShowModal(), QDialog::Rejected);
}

}  // namespace
