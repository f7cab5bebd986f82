// F1: the help window on the built help file, and the message when there is none.
#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTest>
#include <QTreeWidget>

#include "Nilf_aide.h"
#include "Nilf_princeps.h"
#include "appli_ui.h"
#include "boites.h"

namespace {

class Aide : public ::testing::Test {
protected:
    void SetUp() override
    {
        Princeps = new TPrinceps;
        Princeps->show();
        Princeps->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Princeps));
        Princeps->edNum->setFocus();
    }
    void TearDown() override
    {
        delete Princeps;
        if (TFenetreAide* aide = TFenetreAide::DeLApplication())
            aide->close();
        Application->SetHelpFile(QString());
    }
    static TFenetreAide* F1()
    {
        Princeps->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Princeps));
        Princeps->edNum->setFocus();
        QTest::keyClick(Princeps->edNum, Qt::Key_F1);
        return TFenetreAide::DeLApplication();
    }
    // Clicks on the link whose text is `texte` in the page shown.
    static void CliquerLien(QTextBrowser* page, const QString& texte)
    {
        const QTextCursor trouve = page->document()->find(texte);
        ASSERT_FALSE(trouve.isNull()) << texte.toStdString();
        QTextCursor milieu(page->document());
        milieu.setPosition((trouve.selectionStart() + trouve.selectionEnd()) / 2);
        ASSERT_TRUE(milieu.charFormat().isAnchor()) << texte.toStdString();
        page->setTextCursor(milieu);
        page->ensureCursorVisible();
        const QPoint point = page->cursorRect(milieu).center();
        QTest::mouseClick(page->viewport(), Qt::LeftButton, {}, point);
    }
    static QStringList Noms(const QTreeWidgetItem* parent)
    {
        QStringList noms;
        for (int i = 0; i < parent->childCount(); ++i)
            noms << parent->child(i)->text(0);
        return noms;
    }
};

TEST_F(Aide, F1ShowsTheTableOfContentsOfTheHelpFile)
{
    Application->SetHelpFile(QStringLiteral(NILFRAC_AIDE));
    std::vector<TBoiteVue> boites;
    TGuetteurBoites guetteur(boites);
    TFenetreAide* aide = F1();
    ASSERT_NE(aide, nullptr);
    EXPECT_TRUE(boites.empty());
    EXPECT_TRUE(aide->isVisible());
    EXPECT_EQ(aide->windowTitle(), QStringLiteral("Aide de Nilfrac"));
    EXPECT_EQ(aide->Onglets->currentWidget(), aide->Sommaire);

    const QTreeWidgetItem* racine = aide->Sommaire->invisibleRootItem();
    EXPECT_EQ(Noms(racine), (QStringList{"Nilfrac", "L'algorithme glouton", "Pendant un calcul",
                                         "Suivre et garder les résultats", "Les messages"}));
    EXPECT_EQ(Noms(racine->child(0)), (QStringList{"Utiliser Nilfrac", "Menus et raccourcis"}));
    EXPECT_EQ(Noms(racine->child(2)), (QStringList{"Arrêter un calcul", "Un terme par ligne"}));
    // The default page, marked in the table.
    EXPECT_EQ(aide->Page->source().path(), QStringLiteral("/accueil.htm"));
    EXPECT_TRUE(aide->Page->toPlainText().contains(QStringLiteral("2/3 = 1/2+1/6")));
    EXPECT_EQ(aide->Sommaire->currentItem(), racine->child(0));
    EXPECT_GT(aide->Index->count(), 5);
}

TEST_F(Aide, PagesAndLinksAreBrowsable)
{
    Application->SetHelpFile(QStringLiteral(NILFRAC_AIDE));
    TFenetreAide* aide = F1();
    ASSERT_NE(aide, nullptr);
    QTreeWidgetItem* algorithme = aide->Sommaire->topLevelItem(1);
    aide->Sommaire->setCurrentItem(algorithme);
    EXPECT_EQ(aide->Page->source().path(), QStringLiteral("/algorithme.htm"));
    EXPECT_TRUE(aide->Page->toPlainText().contains(QStringLiteral("4/13 = 1/4+1/18+1/468")));

    // A link of the page (its address is relative to the page).
    CliquerLien(aide->Page, QStringLiteral("Les messages"));
    EXPECT_EQ(aide->Page->source().path(), QStringLiteral("/messages.htm"));
    EXPECT_TRUE(aide->Page->toPlainText().contains(QStringLiteral("Calculs interrompus par l'utilisateur.")));
    EXPECT_EQ(aide->Sommaire->currentItem()->text(0), QStringLiteral("Les messages"));
    ASSERT_TRUE(aide->Precedent->isEnabled());
    aide->Precedent->click();
    EXPECT_EQ(aide->Page->source().path(), QStringLiteral("/algorithme.htm"));

    // The index leads to its pages too, and the shortcuts are where it says.
    const struct {
        const char* entree;
        const char* page;
        const char* texte;
    } cas[] = {
        {"Ctrl+Z", "/arret.htm", "Calculs interrompus par l'utilisateur."},
        {"Ctrl+S", "/suivi.htm", "Enregistrer…"},
        {"Barre d'état", "/suivi.htm", "Arrêt demandé…"},
        {"Raccourcis", "/raccourcis.htm", "Ctrl+S"},
        {"Raccourcis", "/raccourcis.htm", "Entrée"},
    };
    for (const auto& c : cas) {
        const auto trouves = aide->Index->findItems(QString::fromUtf8(c.entree), Qt::MatchExactly);
        ASSERT_EQ(trouves.size(), 1) << c.entree;
        emit aide->Index->itemClicked(trouves.front());
        EXPECT_EQ(aide->Page->source().path(), QString::fromUtf8(c.page));
        EXPECT_TRUE(aide->Page->toPlainText().contains(QString::fromUtf8(c.texte))) << c.entree << " " << c.texte;
    }
}

TEST_F(Aide, AMissingOrUnreadableHelpFileGivesTheMessageBox)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString illisible = dossier.filePath(QStringLiteral("Nilfrac.chm"));
    {
        QFile f(illisible);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Ceci n'est pas un fichier d'aide compilé.\n");
    }
    for (const QString& fichier : {dossier.filePath(QStringLiteral("absent.chm")), illisible}) {
        Application->SetHelpFile(fichier);
        std::vector<TBoiteVue> boites;
        TGuetteurBoites guetteur(boites);
        TFenetreAide* aide = F1();
        ASSERT_EQ(boites.size(), 1u) << fichier.toStdString();
        EXPECT_EQ(boites[0].Texte, QStringLiteral("L'aide en ligne n'est pas disponible."));
        EXPECT_EQ(boites[0].Titre, QStringLiteral("Programme Nilfrac"));
        EXPECT_EQ(boites[0].Icone, QMessageBox::NoIcon);
        EXPECT_TRUE(aide == nullptr || !aide->isVisible());
    }
}

}  // namespace
