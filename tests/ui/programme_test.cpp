// The program as a whole: its start-up, its end, and the exceptions it shows.
// Each test starts it again, as the user would.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Nilf_About.h"
#include "Nilf_aide.h"
#include "Nilf_application.h"
#include "Nilf_chaines.h"
#include "Nilf_naturels.h"
#include "Nilf_princeps.h"
#include "Nilf_programme.h"
#include "Nilf_texte_qt.h"
#include "boites.h"

namespace {

struct TDemarrage {
    int Code = -1;
    std::vector<TBoiteVue> Boites;
};

// Starts the program; `pendant` runs from its event loop once the main window is shown.
// The message boxes that come up meanwhile are noted and closed.
TDemarrage Demarrer(const std::function<void()>& pendant, const std::function<void()>& avant = {})
{
    int argc = 1;
    char nom[] = "nilfrac";
    char* argv[] = {nom, nullptr};
    TDemarrage d;
    d.Code = ProgrammeNilfrac(argc, argv, [&] {
        new TGuetteurBoites(d.Boites, Application);
        if (avant)
            avant();
        QTimer::singleShot(0, Application, pendant);
    });
    return d;
}

// An object whose event handler lets an exception out.
class TLanceur : public QObject {
public:
    std::function<void()> Lancer;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            Lancer();
        return QObject::event(e);
    }
};

TEST(Programme, StartsWithItsTitleAndWindowsAndEndsWithCodeZero)
{
    bool vu = false;
    const TDemarrage d = Demarrer([&] {
        vu = true;
        EXPECT_EQ(Application->Title(), u"Programme Nilfrac");
        EXPECT_EQ(Application->applicationDisplayName(), QStringLiteral("Programme Nilfrac"));
        ASSERT_NE(Princeps, nullptr);
        ASSERT_NE(AboutBox, nullptr);
        EXPECT_EQ(Application->MainForm(), Princeps);
        EXPECT_TRUE(Princeps->isVisible());
        EXPECT_EQ(Princeps->windowTitle(), QStringLiteral("Nilfrac"));
        EXPECT_EQ(Princeps->pos(), QPoint(0, 0));
        EXPECT_FALSE(QApplication::windowIcon().isNull());
        EXPECT_FALSE(AboutBox->isVisible());
        EXPECT_EQ(AboutBox->windowTitle(), QStringLiteral("A propos de NILFRAC"));
        EXPECT_FALSE(ALaLigne);
        EXPECT_FALSE(Princeps->acALaLigne->isChecked());
        Princeps->acQuitter->trigger();
    });
    EXPECT_TRUE(vu);
    EXPECT_EQ(d.Code, 0);
    EXPECT_TRUE(d.Boites.empty());
    EXPECT_EQ(Princeps, nullptr);
    EXPECT_EQ(AboutBox, nullptr);
    EXPECT_EQ(Application, nullptr);
}

TEST(Programme, FindsItsHelpFileInItsOwnFolder)
{
    // The tests run from another folder than the program's, which holds the help file.
    ASSERT_FALSE(QDir::current().exists(QStringLiteral("Nilfrac.chm")));
    const TDemarrage d = Demarrer([] {
        EXPECT_EQ(Application->HelpFile(), QDir(QCoreApplication::applicationDirPath()).filePath("Nilfrac.chm"));
        Princeps->acHelp->trigger();
        ASSERT_NE(Application->FenetreAide(), nullptr);
        EXPECT_TRUE(Application->FenetreAide()->isVisible());
        // Closing the main window ends the program, the help window open or not.
        Princeps->close();
    });
    EXPECT_EQ(d.Code, 0);
    EXPECT_TRUE(d.Boites.empty());
}

TEST(Programme, ClosingTheWindowDuringARunEndsWithCodeZero)
{
    Texte sortie;
    const TDemarrage d = Demarrer([&] {
        Princeps->edNum->setText(QStringLiteral("22"));
        Princeps->edDen->setText(QStringLiteral("26753"));
        Princeps->acCalcul->trigger();
        ASSERT_NE(AlgoEnCours, nullptr);
        Princeps->close();
        sortie = Princeps->Sortie->Text();
    });
    EXPECT_EQ(d.Code, 0);
    EXPECT_EQ(AlgoEnCours, nullptr);
    EXPECT_EQ(sortie, u"\r\n" + LoadStr(301) + u"\r\n");
}

TEST(Programme, AnExceptionFromAHandlerIsShownAndTheWindowGoesOn)
{
    struct Cas {
        const char* nom;
        std::function<void()> lancer;  // from the event loop, or from a modal dialog's
        QString message;
    };
    TLanceur lanceur;
    auto parEvenement = [&](std::function<void()> lancer) {
        return [&lanceur, lancer] {
            lanceur.Lancer = lancer;
            QEvent e(QEvent::User);
            QCoreApplication::sendEvent(&lanceur, &e);
        };
    };
    const QString memoire = VersQString(LoadStr(302));
    const Cas cas[] = {
        {"gestionnaire", [] { Proteger([] { throw Exception::CreateRes(202); }); },
         VersQString(LoadStr(202))},
        {"gestionnaire, autre exception", [] { Proteger([] { throw 42; }); }, QString()},
        {"gestionnaire, mémoire épuisée", [] { Proteger([] { throw std::bad_alloc(); }); }, memoire},
        {"événement", parEvenement([] { throw Exception::CreateRes(201); }), VersQString(LoadStr(201))},
        {"événement, taille des nombres", parEvenement([] { throw TailleExcessive(); }), memoire},
        {"pendant une boîte modale",
         [] {
             QTimer::singleShot(0, [] {
                 Proteger([] { throw Exception(u"Au milieu"); });
                 AboutBox->done(QDialog::Accepted);
             });
             Princeps->acAbout->trigger();
         },
         QStringLiteral("Au milieu")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Texte avant, apres;
        const TDemarrage d = Demarrer([&] {
            Princeps->Sortie->AjouterLigne(u"déjà là");
            avant = Princeps->Sortie->Text();
            c.lancer();
            EXPECT_EQ(Princeps->Sortie->Text(), avant);
            EXPECT_TRUE(Princeps->isVisible());
            Princeps->edNum->setText(QStringLiteral("2"));
            Princeps->edDen->setText(QStringLiteral("3"));
            Princeps->acCalcul->trigger();
            EXPECT_TRUE(QTest::qWaitFor([] { return AlgoEnCours == nullptr; }, 60000));
            apres = Princeps->Sortie->Text();
            Princeps->acQuitter->trigger();
        });
        EXPECT_EQ(d.Code, 0);
        EXPECT_EQ(apres, avant + u"2/3 = 1/2+1/6\r\n");
        ASSERT_EQ(d.Boites.size(), 1u);
        EXPECT_EQ(d.Boites[0].Texte, c.message);
        EXPECT_EQ(d.Boites[0].Titre, QStringLiteral("Programme Nilfrac"));
        EXPECT_EQ(d.Boites[0].Icone, QMessageBox::Critical);
    }
}

TEST(Programme, AnExceptionDuringStartUpIsShownAndTheProgramEndsWithCodeZero)
{
    const struct {
        const char* nom;
        std::function<void()> avant;
        QString message;
    } cas[] = {
        {"exception du programme", [] { throw Exception(u"Au démarrage"); }, QStringLiteral("Au démarrage")},
        {"gestionnaire", [] { Proteger([] { throw Exception(u"Gestionnaire"); }); },
         QStringLiteral("Gestionnaire")},
        {"mémoire épuisée", [] { throw std::bad_alloc(); }, VersQString(LoadStr(302))},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const TDemarrage d = Demarrer([] {}, c.avant);
        EXPECT_EQ(d.Code, 0);
        ASSERT_EQ(d.Boites.size(), 1u);
        EXPECT_EQ(d.Boites[0].Texte, c.message);
        EXPECT_EQ(d.Boites[0].Icone, QMessageBox::Critical);
    }
}

}  // namespace
