// The submenu Algorithme: the eight methods as radio items, the greedy one checked at every
// start, the one checked at F9 given to the run; and the status line of each method.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QActionGroup>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

#include "attente.h"
#include "fenetre_ouverte.h"
#include "Nilf_chaines.h"
#include "Nilf_chm.h"
#include "Nilf_aide.h"
#include "Nilf_etat.h"
#include "Nilf_onglet_recherche.h"
#include "Nilf_princeps.h"
#include "Nilf_texte_qt.h"
#include "appli_ui.h"

namespace {

using namespace Qt::StringLiterals;

class MethodesFenetre : public TFenetreOuverte {
protected:
    static void Demander(const QString& num, const QString& den)
    {
        Saisir(num, den);
        QTest::keyClick(Princeps->edDen, Qt::Key_F9);
    }
    static bool AttendreFin()
    {
        return AttendreQue([] { return AlgoEnCours == nullptr && !Princeps->AjoutsEnAttente(); });
    }
    // The methods whose item is checked.
    static std::vector<TMethode> Coches()
    {
        std::vector<TMethode> coches;
        for (const TNomsMethode& n : Methodes) {
            EXPECT_EQ(Princeps->ItemMethode(n.Methode)->isChecked(), Princeps->ActionMethode(n.Methode)->isChecked());
            if (Princeps->ItemMethode(n.Methode)->isChecked())
                coches.push_back(n.Methode);
        }
        return coches;
    }
    static bool Montre(const QString& motif)
    {
        return AttendreQue(
            [&] {
                return QRegularExpression(u"^"_s + motif + u"$"_s).match(Princeps->lbEtat->text()).hasMatch();
            });
    }
};

TEST_F(MethodesFenetre, TheSubmenuHoldsTheEightMethodsAsRadioItemsTheGreedyOneChecked)
{
    const QList<QAction*> menu = Princeps->Menu1->actions();
    const qsizetype i = menu.indexOf(Princeps->Algorithme1->menuAction());
    ASSERT_GT(i, 0);
    EXPECT_EQ(menu[i - 1], Princeps->ALaLigne1);
    EXPECT_EQ(Princeps->Algorithme1->title(), u"A&lgorithme"_s);
    EXPECT_EQ(Princeps->Algorithme1->font().pixelSize(), 11);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Princeps->Algorithme1)->text(QAccessible::Name),
              u"Algorithme"_s);

    const QList<QAction*> items = Princeps->Algorithme1->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(NombreMethodes));
    QStringList lettres;
    for (std::size_t n = 0; n < NombreMethodes; ++n) {
        QAction* item = items[static_cast<qsizetype>(n)];
        EXPECT_EQ(item, Princeps->ItemMethode(Methodes[n].Methode));
        QString legende = item->text();
        const qsizetype et = legende.indexOf(u'&');
        ASSERT_GE(et, 0) << legende.toStdString();
        lettres << legende.mid(et + 1, 1).toLower();
        EXPECT_EQ(legende.remove(et, 1), QString::fromUtf8(Methodes[n].Menu));
        EXPECT_TRUE(item->isCheckable());
        EXPECT_TRUE(item->shortcut().isEmpty());
        ASSERT_NE(item->actionGroup(), nullptr);  // drawn and announced as a radio item
        EXPECT_TRUE(item->actionGroup()->isExclusive());
        EXPECT_EQ(item->actionGroup(), items.front()->actionGroup());
    }
    lettres.removeDuplicates();
    EXPECT_EQ(lettres.size(), static_cast<qsizetype>(NombreMethodes));
    EXPECT_EQ(Coches(), std::vector{TMethode::Glouton});
    EXPECT_EQ(Princeps->Methode(), TMethode::Glouton);

    // Chosen again, an item stays checked; another takes the mark; the choice is not kept.
    for (int fois = 0; fois < 2; ++fois) {
        Princeps->ItemMethode(TMethode::Engel)->trigger();
        EXPECT_EQ(Coches(), std::vector{TMethode::Engel});
    }
    Princeps->ItemMethode(TMethode::Takenouchi)->trigger();
    EXPECT_EQ(Coches(), std::vector{TMethode::Takenouchi});
    EXPECT_EQ(Princeps->Methode(), TMethode::Takenouchi);
    delete Princeps;
    Princeps = new TPrinceps;
    EXPECT_EQ(Coches(), std::vector{TMethode::Glouton});
    EXPECT_EQ(Princeps->Methode(), TMethode::Glouton);
}

// The help's page of keys gives each item its menu, its caption and its letter.
TEST_F(MethodesFenetre, TheHelpListsEveryItemWithItsLetter)
{
    const TFichierChm aide(NILFRAC_AIDE);
    ASSERT_TRUE(aide.Ouvert());
    const std::optional<std::string> page = aide.Lire("/raccourcis.htm");
    ASSERT_TRUE(page);
    const QString texte = QString::fromUtf8(*page);
    EXPECT_TRUE(texte.contains(u"<td>Menu</td><td>Algorithme</td><td></td><td>L</td>"_s));
    for (const TNomsMethode& n : Methodes) {
        const QString legende = Princeps->ItemMethode(n.Methode)->text();
        const QString ligne = u"<td>Algorithme</td><td>"_s + QString::fromUtf8(n.Menu) + u"</td><td></td><td>"_s
                              + legende.mid(legende.indexOf(u'&') + 1, 1).toUpper() + u"</td>"_s;
        EXPECT_TRUE(texte.contains(ligne)) << ligne.toStdString();
    }
}

// Each method has its page under the greedy algorithm's in the table of contents, and the
// search tab finds it first by the method's name, and by its driver name.
TEST_F(MethodesFenetre, TheHelpHasAPagePerMethodThatTheSearchFindsByName)
{
    Application->SetHelpFile(QStringLiteral(NILFRAC_AIDE));
    Princeps->edNum->setFocus();
    QTest::keyClick(Princeps->edNum, Qt::Key_F1);
    TFenetreAide* aide = TFenetreAide::DeLApplication();
    ASSERT_NE(aide, nullptr);
    const QTreeWidgetItem* glouton = aide->Sommaire->topLevelItem(1);
    ASSERT_EQ(glouton->text(0), u"L'algorithme glouton"_s);
    QStringList noms;
    for (int i = 0; i < glouton->childCount(); ++i)
        noms << glouton->child(i)->text(0);
    QStringList attendus{u"Choisir une méthode"_s};
    for (const TNomsMethode& n : Methodes)
        if (n.Methode != TMethode::Glouton)
            attendus << QString::fromUtf8(n.Menu);
    EXPECT_EQ(noms, attendus);

    ASSERT_TRUE(AttendreQue([&] { return aide->Recherche->Indexe(); }));
    const char16_t* titres[NombreMethodes] = {
        u"L'algorithme glouton", u"La méthode de Golomb", u"La méthode de Graham-Jewett",
        u"La méthode de Takenouchi", u"La méthode binaire", u"La méthode de la fraction continue",
        u"Le développement d'Engel", u"La somme la plus courte"};
    for (std::size_t n = 0; n < NombreMethodes; ++n) {
        for (const char* requete : {Methodes[n].Menu, Methodes[n].Pilote}) {
            aide->Recherche->Champ->setText(QString::fromUtf8(requete));
            QStringList trouvees;
            for (int i = 0; i < aide->Recherche->Rubriques->count(); ++i)
                trouvees << aide->Recherche->Rubriques->item(i)->text();
            ASSERT_FALSE(trouvees.isEmpty()) << requete;
            if (requete == Methodes[n].Menu)
                EXPECT_EQ(trouvees.front(), QString::fromUtf16(titres[n])) << requete;
            else
                EXPECT_TRUE(trouvees.contains(QString::fromUtf16(titres[n]))) << requete;
        }
    }
    aide->Recherche->Champ->clear();
    aide->close();
    Application->SetHelpFile(QString());
}

// By keyboard alone: Alt+M, L opens the submenu, and an item's letter chooses it.
TEST_F(MethodesFenetre, TheKeyboardReachesTheSubmenu)
{
    Princeps->edNum->setFocus();
    QTest::keyClick(Princeps->edNum, Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(AttendreQue([] { return Princeps->Menu1->isVisible(); }));
    QTest::keyClick(Princeps->Menu1, Qt::Key_L);
    ASSERT_TRUE(AttendreQue([] { return Princeps->Algorithme1->isVisible(); }));
    QTest::keyClick(Princeps->Algorithme1, Qt::Key_O);
    EXPECT_TRUE(AttendreQue([] { return !Princeps->Menu1->isVisible(); }));
    EXPECT_EQ(Coches(), std::vector{TMethode::Golomb});
    EXPECT_EQ(Princeps->Methode(), TMethode::Golomb);
}

TEST_F(MethodesFenetre, F9GivesTheRunTheMethodChecked)
{
    for (const TNomsMethode& n : Methodes) {
        Princeps->ItemMethode(n.Methode)->trigger();
        Demander(u"2"_s, u"3"_s);
        ASSERT_NE(AlgoEnCours, nullptr);
        EXPECT_EQ(Princeps->Progression.Methode, n.Methode) << n.Pilote;
        ASSERT_TRUE(AttendreFin());
    }
}

// A change during a run leaves it to its own method; the next F9 takes the new one, also
// when that F9 comes during the run (its request waits for the run's end).
TEST_F(MethodesFenetre, AChangeDuringARunIsUsedAtTheNextF9)
{
    TThread::RetenirDemarrages(true);
    Demander(u"2"_s, u"3"_s);
    ASSERT_NE(AlgoEnCours, nullptr);
    Princeps->ItemMethode(TMethode::Engel)->trigger();
    EXPECT_EQ(Princeps->Progression.Methode, TMethode::Glouton);
    Demander(u"3"_s, u"4"_s);  // waits for the run in progress, which it stops
    Princeps->ItemMethode(TMethode::Golomb)->trigger();
    TThread::RetenirDemarrages(false);
    ASSERT_TRUE(AttendreQue([] { return Princeps->Entete == u"3/4 = "; }));
    EXPECT_EQ(Princeps->Progression.Methode, TMethode::Engel);
    ASSERT_TRUE(AttendreFin());
    Demander(u"2"_s, u"3"_s);
    EXPECT_EQ(Princeps->Progression.Methode, TMethode::Golomb);
    ASSERT_TRUE(AttendreFin());
}

// The line of a run names its method; only the greedy method has a forecast; in its place the
// shortest sum's search says how far it has gone (its worker held before it starts, the figure
// set here as the search sets it).
TEST_F(MethodesFenetre, TheStatusLineNamesTheMethodAndFollowsTheSearch)
{
    TThread::RetenirDemarrages(true);
    Princeps->ItemMethode(TMethode::Golomb)->trigger();
    Demander(u"2"_s, u"3"_s);
    EXPECT_TRUE(Montre(u"Calcul de 2/3 \\(Golomb\\) en cours : aucun terme, [0-9]+,[0-9] s"_s))
        << Princeps->lbEtat->text().toStdString();
    EXPECT_FALSE(Princeps->lbPrevision->isVisible());
    TThread::RetenirDemarrages(false);
    ASSERT_TRUE(AttendreFin());
    EXPECT_TRUE(Montre(u"Calcul de 2/3 \\(Golomb\\) terminé : 2 termes, le dernier de 1 chiffre, vérifié, [0-9]+,[0-9] s"_s))
        << Princeps->lbEtat->text().toStdString();

    TThread::RetenirDemarrages(true);
    Princeps->ItemMethode(TMethode::PlusCourte)->trigger();
    Demander(u"5"_s, u"121"_s);
    ASSERT_NE(AlgoEnCours, nullptr);
    EXPECT_TRUE(Montre(u"Calcul de 5/121 \\(La plus courte\\) en cours : aucun terme, [0-9]+,[0-9] s"_s));
    EXPECT_FALSE(Princeps->lbPrevision->isVisible());  // not started
    for (std::size_t k : {std::size_t{1}, std::size_t{4}}) {
        Princeps->Progression.TermesCherches = k;
        const QString attendu = TexteRecherche(k);
        EXPECT_TRUE(AttendreQue([&] { return Princeps->lbPrevision->text() == attendu; }))
            << Princeps->lbPrevision->text().toStdString();
        EXPECT_TRUE(Princeps->lbPrevision->isVisible());
        EXPECT_TRUE(Montre(u"Calcul de 5/121 \\(La plus courte\\) en cours : aucun terme, [0-9]+,[0-9] s"_s))
            << Princeps->lbEtat->text().toStdString();
    }
    QTest::keyClick(Princeps->edNum, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Montre(u"Arrêt demandé… Le calcul de 5/121 \\(La plus courte\\) s'arrête après l'étape en cours "
                       u"\\(temps : [0-9]+,[0-9] s\\)\\."_s));
    EXPECT_FALSE(Princeps->lbPrevision->isVisible());
    TThread::RetenirDemarrages(false);
    ASSERT_TRUE(AttendreFin());

    // The greedy method's line and forecast, as they have always been.
    TThread::RetenirDemarrages(true);
    Princeps->ItemMethode(TMethode::Glouton)->trigger();
    Demander(u"2"_s, u"3"_s);
    EXPECT_TRUE(Montre(u"Calcul de 2/3 en cours : aucun terme, [0-9]+,[0-9] s"_s));
    EXPECT_TRUE(Princeps->lbPrevision->isVisible());
    TThread::RetenirDemarrages(false);
    ASSERT_TRUE(AttendreFin());
}

TEST(LigneEtatMethodes, EachMethodHasItsMarkAndAStoppedSearchWhatItProved)
{
    const struct {
        TMethode methode;
        TFinCalcul fin;
        bool arret;
        std::size_t termes, chiffres, cherches;
        const char16_t* texte;
    } cas[] = {
        {TMethode::Glouton, TFinCalcul::Complet, false, 3, 25, 0,
         u"Calcul de 5/121 terminé : 3 termes, le dernier de 25 chiffres, 2,5 s"},
        {TMethode::Golomb, TFinCalcul::EnCours, false, 2, 4, 0,
         u"Calcul de 5/121 (Golomb) en cours : 2 termes, le dernier de 4 chiffres, 2,5 s"},
        {TMethode::FractionContinue, TFinCalcul::Memoire, false, 2, 4, 0,
         u"Calcul de 5/121 (Fraction continue) interrompu faute de mémoire : 2 termes, le dernier de 4 chiffres, 2,5 s"},
        // While the search goes, the line below says how far (TexteRecherche).
        {TMethode::PlusCourte, TFinCalcul::EnCours, false, 0, 0, 4,
         u"Calcul de 5/121 (La plus courte) en cours : aucun terme, 2,5 s"},
        {TMethode::PlusCourte, TFinCalcul::EnCours, true, 0, 0, 4,
         u"Arrêt demandé… Le calcul de 5/121 (La plus courte) s'arrête après l'étape en cours (temps : 2,5 s)."},
        // What a stopped search has proved.
        {TMethode::PlusCourte, TFinCalcul::Arrete, true, 0, 0, 4,
         u"Calcul de 5/121 (La plus courte) arrêté par l'utilisateur : aucune somme de moins de 4 termes, 2,5 s"},
        {TMethode::PlusCourte, TFinCalcul::Limite, false, 0, 0, 2,
         u"Calcul de 5/121 (La plus courte) interrompu par la limite d'espace d'adressage : aucune somme de moins de 2 termes, 2,5 s"},
        {TMethode::PlusCourte, TFinCalcul::Arrete, true, 0, 0, 1,
         u"Calcul de 5/121 (La plus courte) arrêté par l'utilisateur : aucun terme, 2,5 s"},
        // Once found, its terms.
        {TMethode::PlusCourte, TFinCalcul::Complet, false, 3, 3, 3,
         u"Calcul de 5/121 (La plus courte) terminé : 3 termes, le dernier de 3 chiffres, 2,5 s"},
    };
    for (const auto& c : cas) {
        TEtatCalcul e{u"5/121 = ", c.termes, c.chiffres, 2500, c.fin, c.arret};
        e.Methode = c.methode;
        e.TermesCherches = c.cherches;
        EXPECT_EQ(VersTexte(TexteEtat(e)), c.texte);
    }
}

TEST(LigneEtatMethodes, TheSearchSaysHowFarItHasGone)
{
    const struct {
        std::size_t cherches;
        const char16_t* texte;
    } cas[] = {
        {0, u""},
        {1, u"recherche parmi les sommes de 1 terme …"},
        {2, u"aucune somme de 1 terme ; recherche parmi les sommes de 2 termes …"},
        {4, u"aucune somme de 3 termes ; recherche parmi les sommes de 4 termes …"},
        {1234, u"aucune somme de 1\u202f233 termes ; recherche parmi les sommes de 1\u202f234 termes …"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(VersTexte(TexteRecherche(c.cherches)), c.texte) << c.cherches;
}

}  // namespace
