// Ctrl+S: the memo's text in a file, and what a failure leaves.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include "Nilf_erreur_fichier.h"

#include "Nilf_chaines.h"
#include "Nilf_enregistrement.h"
#include "Nilf_princeps.h"
#include "Nilf_texte_qt.h"
#include "appli_ui.h"
#include "boites.h"

namespace {

struct TDemandeVue {
    QString Titre;
    QString Proposition;
    QString Filtres;
};

class Enregistrement : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dossier.isValid());
        Princeps = new TPrinceps;
        Princeps->show();
        Princeps->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Princeps));
        // The user's answer to the save dialog.
        Princeps->DemanderFichier = [this](QWidget*, const QString& titre, const QString& proposition,
                                           const QString& filtres) {
            Demandes.push_back({titre, proposition, filtres});
            return Reponse;
        };
    }
    void TearDown() override
    {
        SimulerEchecEnregistrement(0);
        delete Princeps;
    }

    // Ctrl+S where the caret is.
    void CtrlS(QWidget* ou)
    {
        ou->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    }
    static QByteArray Lire(const QString& chemin)
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(illisible)");
    }
    // The memo's text as a file of this system holds it.
    static QByteArray Attendu()
    {
        return VersQString(Princeps->Sortie->Text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8();
    }

    QTemporaryDir Dossier;
    QString Reponse;
    std::vector<TDemandeVue> Demandes;
};

TEST_F(Enregistrement, CtrlSWritesTheMemoByteForByteWithLfLineEnds)
{
    // Results, a message, accents, a character beyond 16 bits right across two pieces of
    // the writer, and a line typed by the user.
    Princeps->AfficherResultat(u"1/2+1/6");
    Princeps->Sortie->AjouterLigne(LoadStr(102));
    Princeps->Sortie->AjouterLigne(Texte(65535 - Princeps->Sortie->Taille(), u'7') + u"\U0001D11E fin");
    Princeps->Sortie->setFocus();
    QTest::keyClicks(Princeps->Sortie, "tape a la main");
    Reponse = Dossier.filePath(QStringLiteral("sortie.txt"));
    std::vector<TBoiteVue> boites;
    TGuetteurBoites guetteur(boites);

    for (QWidget* ou : {static_cast<QWidget*>(Princeps->edNum), static_cast<QWidget*>(Princeps->Sortie)}) {
        CtrlS(ou);
        EXPECT_EQ(Lire(Reponse), Attendu());
        Princeps->Sortie->AjouterLigne(u"encore");
    }
    EXPECT_TRUE(boites.empty());
    EXPECT_TRUE(Lire(Reponse).contains("\xF0\x9D\x84\x9E fin\n"));
    EXPECT_FALSE(Lire(Reponse).contains('\r'));
    EXPECT_EQ(QDir(Dossier.path()).entryList(QDir::Files), QStringList{QStringLiteral("sortie.txt")});

    // The dialog: its title and filters, a name in a folder of the user's first, then the
    // file saved last.
    ASSERT_EQ(Demandes.size(), 2u);
    EXPECT_EQ(Demandes[0].Titre, QStringLiteral("Enregistrer la zone de sortie"));
    EXPECT_EQ(Demandes[0].Filtres, QStringLiteral("Fichiers texte (*.txt);;Tous les fichiers (*)"));
    EXPECT_TRUE(Demandes[0].Proposition.endsWith(QStringLiteral("/Nilfrac.txt")));
    EXPECT_EQ(Demandes[1].Proposition, Reponse);
    EXPECT_TRUE(Princeps->StatusBar1->currentMessage().contains(QDir::toNativeSeparators(Reponse)));
}

TEST_F(Enregistrement, GivingUpInTheDialogWritesNothing)
{
    Reponse.clear();
    Princeps->Enregistrer1->trigger();
    EXPECT_EQ(Demandes.size(), 1u);
    EXPECT_TRUE(QDir(Dossier.path()).isEmpty());
}

TEST_F(Enregistrement, AFailureSaysWhyAndLeavesAnEarlierFileAsItWas)
{
    const QString existant = Dossier.filePath(QStringLiteral("sortie.txt"));
    {
        QFile f(existant);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ancien contenu\n");
    }
    ASSERT_TRUE(QDir(Dossier.path()).mkdir(QStringLiteral("dossier")));
    // Enough text for the writer to be past its first piece when the failure comes.
    Princeps->Sortie->AjouterLigne(Texte(200000, u'5'));
    const struct {
        const char* nom;
        int simule;
        QString chemin;
        int raison;
    } cas[] = {
        {"disque plein", CodeErreurFichier(TErreurFichier::Place), existant, 114},
        {"droits", CodeErreurFichier(TErreurFichier::Droits), existant, 115},
        {"dossier disparu", 0, Dossier.filePath(QStringLiteral("parti/sortie.txt")), 116},
        {"nom d'un dossier", 0, Dossier.filePath(QStringLiteral("dossier")), 118},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        SimulerEchecEnregistrement(c.simule);
        Reponse = c.chemin;
        std::vector<TBoiteVue> boites;
        TGuetteurBoites guetteur(boites);
        Princeps->Enregistrer1->trigger();
        ASSERT_EQ(boites.size(), 1u);
        EXPECT_EQ(boites[0].Texte.toStdString(),
                  QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré : %2.")
                      .arg(QDir::toNativeSeparators(c.chemin), VersQString(LoadStr(c.raison)))
                      .toStdString());
        EXPECT_EQ(Lire(existant), QByteArray("ancien contenu\n"));
        EXPECT_EQ(QDir(Dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  (QStringList{QStringLiteral("dossier"), QStringLiteral("sortie.txt")}));
    }
    // The text is still there to be saved.
    SimulerEchecEnregistrement(0);
    Reponse = existant;
    Princeps->Enregistrer1->trigger();
    EXPECT_EQ(Lire(existant), Attendu());
}

}  // namespace
