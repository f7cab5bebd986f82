// The main window as the user drives it: keys in the edit boxes and the memo,
// the menu, runs and their ends.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>

#include "Nilf_About.h"
#include "Nilf_chaines.h"
#include "Nilf_chm.h"
#include "Nilf_memo_tampon.h"
#include "Nilf_princeps.h"
#include "Nilf_texte_qt.h"
#include "appli_ui.h"
#include "boites.h"
#include "attente.h"
#include "fenetre_ouverte.h"

namespace {

using namespace Qt::StringLiterals;

// Long enough to be still running when the next key comes (its last terms have millions of
// digits), and quick to stop early on (its first terms are small).
const QString LongNum = QStringLiteral("22");
const QString LongDen = QStringLiteral("26753");

const Texte LigneInterruption = LoadStr(Chaine::Interruption) + u"\r\n";

class FenetrePrincipale : public ::testing::Test {
protected:
    void SetUp() override
    {
        ALaLigne = false;
        Princeps = new TPrinceps;
        AboutBox = new TAboutBox;
        Princeps->show();
        Princeps->activateWindow();
        ASSERT_TRUE(AttendreActive(Princeps));
    }
    void TearDown() override
    {
        delete AboutBox;
        delete Princeps;
        EXPECT_EQ(AlgoEnCours, nullptr);
    }

    // Pastes texte over the whole text of a box, through the clipboard.
    static void Coller(TEdit* boite, const Texte& texte)
    {
        QGuiApplication::clipboard()->setText(VersQString(texte));
        boite->setFocus();
        boite->ToutSelectionner();
        QTest::keyClick(boite, Qt::Key_V, Qt::ControlModifier);
    }
    // A key pressed wherever the caret is.
    static void Touche(Qt::Key touche, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), touche, mods);
    }
    static void Demander(const QString& num, const QString& den)
    {
        Saisir(num, den);
        Touche(Qt::Key_F9);
    }
    // The run is over and its lines are in the memo.
    static bool AttendreFin()
    {
        return AttendreQue([] { return AlgoEnCours == nullptr && !Princeps->AjoutsEnAttente(); });
    }
    static Texte Sortie() { return Princeps->Sortie->Text(); }
};

TEST_F(FenetrePrincipale, F9AppendsTheDecompositionWithTheNormalisedHeader)
{
    struct Cas {
        const char* num;
        const char* den;
        const char16_t* ligne;
    };
    const Cas cas[] = {
        {"2", "3", u"2/3 = 1/2+1/6"},
        {" 007 ", "10", u"7/10 = 1/2+1/5"},
        {"4", "0013", u"4/13 = 1/4+1/18+1/468"},
        {"3", "4", u"3/4 = 1/2+1/4"},
    };
    Texte attendu = u"\r\n";
    for (const Cas& c : cas) {
        Demander(QString::fromUtf8(c.num), QString::fromUtf8(c.den));
        ASSERT_NE(AlgoEnCours, nullptr) << c.num << "/" << c.den;
        ASSERT_TRUE(AttendreFin());
        attendu += Texte(c.ligne) + u"\r\n";
        EXPECT_EQ(Sortie(), attendu) << c.num << "/" << c.den;
    }
    // The texts typed stay as they were.
    EXPECT_EQ(Princeps->edNum->Text(), u"3");
}

TEST_F(FenetrePrincipale, ReturnOrKeypadEnterInEitherBoxComputesAsF9Does)
{
    struct Cas {
        QWidget* ou;
        Qt::Key touche;
        Qt::KeyboardModifiers mods;
    };
    const Cas cas[] = {
        {Princeps->edNum, Qt::Key_F9, Qt::NoModifier},
        {Princeps->edNum, Qt::Key_Return, Qt::NoModifier},
        {Princeps->edDen, Qt::Key_Enter, Qt::KeypadModifier},
    };
    Saisir(QStringLiteral("4"), QStringLiteral("13"));
    Texte attendu = u"\r\n";
    for (const Cas& c : cas) {
        c.ou->setFocus();
        Touche(c.touche, c.mods);
        ASSERT_NE(AlgoEnCours, nullptr) << c.touche;
        ASSERT_TRUE(AttendreFin());
        attendu += u"4/13 = 1/4+1/18+1/468\r\n";
        EXPECT_EQ(Sortie(), attendu) << c.touche;
    }
    // A rejected input gives its message, as with F9.
    Saisir(QStringLiteral("13"), QStringLiteral("4"));
    Touche(Qt::Key_Return);
    EXPECT_EQ(Sortie(), attendu + LoadStr(Chaine::ValeurPasInferieure) + u"\r\n");
    EXPECT_EQ(AlgoEnCours, nullptr);
}

// The two figures of the status line (terms, digits), or -1 when it shows none.
std::pair<long, long> Figures()
{
    static const QRegularExpression motif(
        QStringLiteral(" : ([0-9\u202f]+) termes?(?:, le dernier)? de ([0-9\u202f]+) chiffres?, "));
    const QString texte = Princeps->lbEtat->text();
    if (texte.contains(QStringLiteral(" : aucun terme, ")))
        return {0, 0};
    const QRegularExpressionMatch m = motif.match(texte);
    if (!m.hasMatch())
        return {-1, -1};
    auto nombre = [&](int i) { return m.captured(i).remove(u'\u202f').toLong(); };
    return {nombre(1), nombre(2)};
}

bool Montre(const QString& motif)
{
    const bool vu = QRegularExpression(QStringLiteral("^") + motif + QStringLiteral("$"))
                        .match(Princeps->lbEtat->text())
                        .hasMatch();
    EXPECT_TRUE(vu) << Princeps->lbEtat->text().toStdString() << "\n  " << motif.toStdString();
    return vu;
}

bool CurseurOccupe()
{
    return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor;
}

TEST_F(FenetrePrincipale, StatusLineShowsARunInProgressAndAStopAskedFor)
{
    EXPECT_EQ(VersTexte(Princeps->lbEtat->text()), LoadStr(Chaine::Accueil));
    EXPECT_FALSE(CurseurOccupe());
    TThread::RetenirDemarrages(true);
    Demander(QStringLiteral("2"), QStringLiteral("3"));
    Montre(u"Calcul de 2/3 en cours : aucun terme, 0,[0-9] s"_s);
    EXPECT_TRUE(CurseurOccupe());
    // The line is refreshed while the run goes: its time moves on.
    EXPECT_TRUE(AttendreQue([] { return !Princeps->lbEtat->text().endsWith(u" 0,0 s"_s); }));
    Montre(u"Calcul de 2/3 en cours : aucun terme, [0-9]+,[0-9] s"_s);
    Touche(Qt::Key_Z, Qt::ControlModifier);
    Montre(u"Arrêt demandé… Le calcul de 2/3 s'arrête après l'étape en cours \\(temps : [0-9]+,[0-9] s\\)\\."_s);
    TThread::RetenirDemarrages(false);
    ASSERT_TRUE(AttendreFin());
    Montre(u"Calcul de 2/3 arrêté par l'utilisateur : aucun terme, [0-9]+,[0-9] s"_s);
    EXPECT_FALSE(CurseurOccupe());

    // A long run: the figures seen while it goes (if a refresh comes before its end) are at
    // most those of its last term, which a refresh may show before the run's end is handled.
    Demander(LongNum, LongDen);
    Montre(u"Calcul de 22/26753 en cours : .*"_s);
    // Under it, the forecast of the step in progress.
    static const QRegularExpression prevision(QStringLiteral(
        "^Terme n° [0-9]+ : environ [0-9\u202f]+ chiffres?, (?:[0-9]+,[0-9] s de calcul, )?[0-9]+(?:,[0-9]+)? [kMG]io "
        "de mémoire(?: ; mémoire disponible : [0-9]+(?:,[0-9]+)? [kMG]io)?$"));
    EXPECT_TRUE(Princeps->lbPrevision->isVisible());
    EXPECT_TRUE(prevision.match(Princeps->lbPrevision->text()).hasMatch()) << Princeps->lbPrevision->text().toStdString();
    std::pair<long, long> vu{0, 0};
    ASSERT_TRUE(AttendreQue([&] {
        if (AlgoEnCours != nullptr && Figures().first > vu.first) {
            vu = Figures();
            EXPECT_TRUE(prevision.match(Princeps->lbPrevision->text()).hasMatch())
                << Princeps->lbPrevision->text().toStdString();
        }
        return AlgoEnCours == nullptr;
    }));
    EXPECT_FALSE(Princeps->lbPrevision->isVisible());
    Montre(u"Calcul de 22/26753 terminé : 22 termes, le dernier de 6\u202f514\u202f663 chiffres, vérifié, [0-9]+,[0-9] s"_s);
    EXPECT_LE(vu.second, 6514663);
    EXPECT_LE(vu.first, 22);
}

TEST_F(FenetrePrincipale, StatusLineSaysHowARunEndedWithTheFiguresOfItsTerms)
{
    struct Cas {
        std::size_t tailleMaximale;
        const char16_t* fin;
        const char16_t* verification;  // what the line says of the result's check
    };
    const Cas cas[] = {
        {Naturel::TailleMaximaleParDefaut, u"terminé", u", vérifié"},
        {500, u"interrompu faute de mémoire", u""},
    };
    for (const Cas& c : cas) {
        Princeps->Sortie->SetText(u"");
        Naturel::DefinirTailleMaximale(c.tailleMaximale);
        Demander(QStringLiteral("36"), QStringLiteral("457"));
        ASSERT_TRUE(AttendreFin());
        Naturel::DefinirTailleMaximale(Naturel::TailleMaximaleParDefaut);
        Montre(u"Calcul de 36/457 "_s + QString::fromUtf16(c.fin)
               + u" : [0-9]+ termes, le dernier de [0-9\u202f]+ chiffres"_s + QString::fromUtf16(c.verification)
               + u", [0-9]+,[0-9] s"_s);
        const Texte ligne = Sortie().substr(0, Sortie().find(u"\r\n"));
        const long termes = static_cast<long>(std::count(ligne.begin(), ligne.end(), u'/')) - 1;
        EXPECT_EQ(Figures(), std::pair(termes, static_cast<long>(ligne.size() - ligne.rfind(u'/') - 1)));
        EXPECT_FALSE(CurseurOccupe());
    }
}

TEST_F(FenetrePrincipale, AResultGoesInWholeOrNotAtAllAndWhatFollowsWaitsForIt)
{
    struct Cas {
        const char* nom;
        QString num, den;
        std::size_t tranche;  // 0: the default, longer than the result
        bool aLaLigne;
        bool refuser;         // the memo cannot grow its storage
    };
    // 36/457 gives 5 kB of terms; the refusals come first, while the memo's storage has
    // little room to spare.
    const QString n36 = QStringLiteral("36"), d457 = QStringLiteral("457");
    const Cas cas[] = {
        {"refus, d'un bloc", n36, d457, 0, false, true},
        {"refus, par tranches", n36, d457, 1000, true, true},
        {"d'un bloc", n36, d457, 0, false, false},
        {"par tranches", n36, d457, 700, false, false},
        {"par tranches, un terme par ligne", n36, d457, 400, true, false},
        // The first slice ends inside a line break.
        {"une tranche par caractère, un terme par ligne", QStringLiteral("4"), QStringLiteral("13"), 1,
         true, false},
    };
    Princeps->Sortie->AjouterLigne(u"déjà là");
    const Texte deuxTiers = u"2/3 = 1/2+1/6\r\n";
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ALaLigne = c.aLaLigne;
        Texte resultat = LoadStr(Chaine::MessageMemoire) + u"\r\n";
        if (!c.refuser) {
            // The same run appended in one piece.
            const Texte avant = Sortie();
            Demander(c.num, c.den);
            ASSERT_TRUE(AttendreFin());
            resultat = Sortie().substr(avant.size());
        }
        if (c.refuser)
            resultat = QStringLiteral("%1/%2 = \r\n").arg(c.num, c.den).toStdU16String() + resultat;
        const Texte avant = Sortie();
        TPrinceps::DefinirTrancheAjout(c.tranche);
        // The boxes are filled first: they keep their text in storage of the same kind.
        Saisir(c.num, c.den);
        if (c.refuser)
            TTampon::RefuserAuDela(0);
        Touche(Qt::Key_F9);
        ASSERT_TRUE(AttendreQue([] { return AlgoEnCours == nullptr; }));
        // A run asked for while the slices go in shows after them.
        ALaLigne = false;
        Demander(QStringLiteral("2"), QStringLiteral("3"));
        const bool fini = AttendreFin();
        TTampon::RefuserAuDela(SIZE_MAX);
        TPrinceps::DefinirTrancheAjout(0);
        ASSERT_TRUE(fini);
        EXPECT_EQ(Sortie(), avant + resultat + deuxTiers);
        EXPECT_EQ(Princeps->Sortie->Curseur(), Princeps->Sortie->Taille());
    }
}

// A long result goes into the memo as one change: a line of the program and a key typed at the
// memo's end while its slices go in come after it, in order.
TEST_F(FenetrePrincipale, WhatComesWhileAResultGoesInComesAfterIt)
{
    TPrinceps::DefinirTrancheAjout(std::size_t{1} << 20);
    const Texte avant = Sortie();
    Demander(LongNum, LongDen);
    ASSERT_TRUE(AttendreQue([] { return AlgoEnCours == nullptr; }));
    ASSERT_TRUE(Princeps->AjoutsEnAttente());
    Princeps->Sortie->setFocus();
    QTest::keyClick(Princeps->Sortie, Qt::Key_X);
    Saisir(QStringLiteral("abc"), LongDen);
    Touche(Qt::Key_Return);
    QTest::keyClick(Princeps->Sortie, Qt::Key_Y);
    const bool fini = AttendreFin();
    TPrinceps::DefinirTrancheAjout(0);
    ASSERT_TRUE(fini);
    const Texte t = Sortie();
    const Texte entete = u"22/26753 = ";
    ASSERT_EQ(t.substr(0, avant.size() + entete.size()), avant + entete);
    const std::size_t fin = t.find(u"\r\n", avant.size());
    const Texte termes = t.substr(avant.size() + entete.size(), fin - avant.size() - entete.size());
    EXPECT_GT(termes.size(), std::size_t{8} << 20);
    EXPECT_EQ(termes.find_first_not_of(u"0123456789/+"), Texte::npos);
    EXPECT_EQ(t.substr(fin), u"\r\nx\r\n" + LoadStr(Chaine::EntreeIncorrecte) + u"\r\ny");
    // Undone after what followed it (two keys and a line), the result goes in one step.
    for (int i = 0; i < 4; ++i)
        Princeps->Sortie->Annuler();
    EXPECT_TRUE(Sortie() == avant);
}

// Stop while a result goes in takes back what of it went in, as a run stopped before its end.
TEST_F(FenetrePrincipale, StopWhileAResultGoesInTakesItBack)
{
    TPrinceps::DefinirTrancheAjout(std::size_t{1} << 20);
    const Texte avant = Sortie();
    Demander(LongNum, LongDen);
    ASSERT_TRUE(AttendreQue([] { return AlgoEnCours == nullptr; }));
    const bool enCours = Princeps->AjoutsEnAttente();
    Touche(Qt::Key_Z, Qt::ControlModifier);
    TPrinceps::DefinirTrancheAjout(0);
    ASSERT_TRUE(enCours);
    EXPECT_FALSE(Princeps->AjoutsEnAttente());
    EXPECT_EQ(Sortie(), avant + LigneInterruption);
    const QString arrete = VersQString(LoadStr(Chaine::CalculArrete)).section(u'%', 0, 0);
    EXPECT_TRUE(Princeps->lbEtat->text().startsWith(arrete)) << Princeps->lbEtat->text().toStdString();
}

// A result that memory refuses leaves its header and the refusal, said once though the end
// of a run that memory cut short says it too.
TEST_F(FenetrePrincipale, AResultRefusedForMemoryKeepsItsHeaderAndIsSaidOnce)
{
    Princeps->Entete = u"5/7 = ";
    const Texte avant = Sortie();
    TTampon::RefuserAuDela(0);
    Princeps->AfficherResultat(Texte(std::size_t{1} << 24, u'9'));
    Princeps->AjouterLigne(LoadStr(Chaine::MessageMemoire));
    const bool fini = AttendreFin();
    TTampon::RefuserAuDela(SIZE_MAX);
    ASSERT_TRUE(fini);
    EXPECT_EQ(Sortie(), avant + u"5/7 = \r\n" + LoadStr(Chaine::MessageMemoire) + u"\r\n");
}

TEST_F(FenetrePrincipale, RejectedInputsAddTheirMessageAndSayWhichBoxIsWrong)
{
    Demander(QStringLiteral("2"), QStringLiteral("3"));
    ASSERT_TRUE(AttendreFin());
    const Texte entete = Princeps->Entete;
    ASSERT_EQ(entete, u"2/3 = ");

    struct Cas {
        const char* num;
        const char* den;
        int message;
        bool denominateur;  // the box named
        const char16_t* etat;
    };
    const Cas cas[] = {
        {"0", "3", Chaine::EntreeIncorrecte, false, u"Le numérateur est nul : il doit être supérieur à 0."},
        {"", "3", Chaine::EntreeIncorrecte, false, u"Le numérateur est vide : tapez un entier supérieur à 0."},
        {"2a", "3", Chaine::EntreeIncorrecte, false,
         u"Le numérateur n'est pas un nombre entier : « a », en position 2, n'est pas un chiffre."},
        {"-2", "3", Chaine::EntreeIncorrecte, false, nullptr},
        {"3", "0", Chaine::EntreeIncorrecte, true, u"Le dénominateur est nul : il doit être supérieur à 0."},
        {"3", "", Chaine::EntreeIncorrecte, true, nullptr},
        {"0", "", Chaine::EntreeIncorrecte, false, nullptr},
        {" 5 ", "3x", Chaine::EntreeIncorrecte, true,
         u"Le dénominateur n'est pas un nombre entier : « x », en position 2, n'est pas un chiffre."},
        {"3", "3", Chaine::ValeurPasInferieure, false,
         u"Le numérateur doit être plus petit que le dénominateur : la fraction doit être inférieure à 1."},
        {"0004", "4", Chaine::ValeurPasInferieure, false, nullptr},
        {"10", "9", Chaine::ValeurPasInferieure, false, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.num) + "/" + c.den);
        const Texte avant = Sortie();
        // F9 from the other box than the one that is wrong.
        Saisir(QString::fromUtf8(c.num), QString::fromUtf8(c.den));
        TEdit* const fautive = c.denominateur ? Princeps->edDen : Princeps->edNum;
        TEdit* const autre = c.denominateur ? Princeps->edNum : Princeps->edDen;
        autre->setFocus();
        Touche(Qt::Key_F9);
        EXPECT_EQ(AlgoEnCours, nullptr);
        EXPECT_EQ(Sortie(), avant + LoadStr(c.message) + u"\r\n");
        EXPECT_EQ(Princeps->Entete, entete);
        const QString etat = Princeps->lbEtat->text();
        if (c.etat) {
            EXPECT_EQ(VersTexte(etat), c.etat);
        }
        EXPECT_TRUE(etat.startsWith(c.denominateur ? u"Le dénominateur"_s : u"Le numérateur"_s));
        EXPECT_EQ(QApplication::focusWidget(), fautive);
        EXPECT_EQ(fautive->SelDebut(), 0u);
        EXPECT_EQ(fautive->SelFin(), fautive->Taille());
        // What a screen reader reads with the box's name as the focus comes to it.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(fautive)->text(QAccessible::Description), etat);
        EXPECT_TRUE(autre->accessibleDescription().isEmpty());
    }

    // The next accepted request brings the ordinary line back, and the box's description goes.
    Demander(QStringLiteral("3"), QStringLiteral("4"));
    Montre(u"Calcul de 3/4 (en cours|terminé) : .*"_s);
    ASSERT_TRUE(AttendreFin());
    Montre(u"Calcul de 3/4 terminé : 2 termes, le dernier de 1 chiffre, vérifié, [0-9]+,[0-9] s"_s);
    EXPECT_TRUE(Princeps->edNum->accessibleDescription().isEmpty());
}

TEST_F(FenetrePrincipale, NumbersOfAHundredThousandDigitsTypedAndPastedReachTheHeaderWhole)
{
    Texte num(100'000, u'0'), den(100'000, u'0');
    num[0] = u'1';
    den[0] = u'2';
    // The numerator pasted, then its last zeros typed; the denominator's first digit typed, then
    // its zeros pasted.
    Coller(Princeps->edNum, num.substr(0, 99'991));
    QTest::keyClicks(Princeps->edNum, QString(9, u'0'));
    Princeps->edDen->setFocus();
    QTest::keyClicks(Princeps->edDen, QStringLiteral("2"));
    QGuiApplication::clipboard()->setText(VersQString(den.substr(1)));
    Touche(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Princeps->edNum->Taille(), num.size());
    ASSERT_EQ(Princeps->edDen->Taille(), den.size());
    Touche(Qt::Key_F9);
    ASSERT_TRUE(AttendreFin());
    const Texte entete = num + u'/' + den + u" = ";
    EXPECT_TRUE(Princeps->Entete == entete);
    const Texte attendu = Texte(u"\r\n").append(entete).append(u"1/2\r\n");
    EXPECT_EQ(Sortie().size(), attendu.size());
    EXPECT_TRUE(Sortie() == attendu);
}

TEST_F(FenetrePrincipale, PastedTextsThatAreNotNumbersGiveMessage101)
{
    struct Cas {
        Texte num;
        Texte den;
    };
    const Cas cas[] = {
        {Texte(99'999, u'3') + u"a", u"4" + Texte(99'999, u'0')}, // a letter at the end of 100,000 characters
        {u"5", Texte(99'999, u'3') + u"a"},
        {u"12\r\n34", u"99"},                                     // a line break inside the number
        {u"12", u"3\n4"},
    };
    for (const Cas& c : cas) {
        Coller(Princeps->edNum, c.num);
        Coller(Princeps->edDen, c.den);
        const Texte avant = Sortie();
        Touche(Qt::Key_F9);
        EXPECT_EQ(AlgoEnCours, nullptr);
        EXPECT_TRUE(Sortie() == avant + LoadStr(Chaine::EntreeIncorrecte) + u"\r\n") << c.num.size() << " " << c.den.size();
    }
    // What was pasted is kept as it was, line break included.
    EXPECT_EQ(Princeps->edDen->Text(), u"3\r\n4");
}

TEST_F(FenetrePrincipale, AnErasedMemoComesBackStepByStepAfterANewResult)
{
    for (const char* den : {"3", "4"}) {
        Demander(QStringLiteral("2"), QString::fromUtf8(den));
        ASSERT_TRUE(AttendreFin());
    }
    const Texte resultats = Sortie();
    ASSERT_EQ(resultats, u"\r\n2/3 = 1/2+1/6\r\n2/4 = 1/2\r\n");
    Princeps->Sortie->setFocus();
    Touche(Qt::Key_A, Qt::ControlModifier);
    Touche(Qt::Key_X);
    ASSERT_EQ(Sortie(), u"x");
    Touche(Qt::Key_F9);
    ASSERT_TRUE(AttendreFin());
    ASSERT_EQ(Sortie(), u"x2/4 = 1/2\r\n");
    Touche(Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(Sortie(), u"x");
    Touche(Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(Sortie(), resultats);
}

TEST_F(FenetrePrincipale, CtrlLTwiceRestoresTheSeparatorsAndTheCheckMark)
{
    // From an edit box, then from the memo, where the widgets would take the key otherwise.
    Saisir(QStringLiteral("2"), QStringLiteral("3"));
    struct Pas {
        QWidget* ou;
        bool aLaLigne;
        const char16_t* sortie;
    };
    const Pas pas[] = {
        {Princeps->edDen, true, u"\r\n2/3 = \r\n1/2\r\n+1/6\r\n"},
        {Princeps->Sortie, false, u"\r\n2/3 = \r\n1/2\r\n+1/6\r\n2/3 = 1/2+1/6\r\n"},
    };
    for (const Pas& p : pas) {
        p.ou->setFocus();
        Touche(Qt::Key_L, Qt::ControlModifier);
        EXPECT_EQ(ALaLigne, p.aLaLigne);
        EXPECT_EQ(Princeps->acALaLigne->isChecked(), p.aLaLigne);
        EXPECT_EQ(Princeps->ALaLigne1->isChecked(), p.aLaLigne);
        Touche(Qt::Key_F9);
        ASSERT_TRUE(AttendreFin());
        EXPECT_EQ(Sortie(), p.sortie);
    }
}

TEST_F(FenetrePrincipale, CtrlZInTheNumeratorStopsALongRun)
{
    Demander(LongNum, LongDen);
    ASSERT_NE(AlgoEnCours, nullptr);
    Princeps->edNum->setFocus();
    Touche(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(AttendreFin());
    EXPECT_EQ(Sortie(), u"\r\n" + LigneInterruption);
    // The key stopped the run; it did not undo the typing.
    EXPECT_EQ(Princeps->edNum->Text(), VersTexte(LongNum));
}

TEST_F(FenetrePrincipale, CtrlZWithoutARunDoesNothing)
{
    Saisir(QStringLiteral("12"), QStringLiteral("345"));
    for (QWidget* ou : {static_cast<QWidget*>(Princeps->edNum), static_cast<QWidget*>(Princeps->edDen),
                        static_cast<QWidget*>(Princeps->Sortie)}) {
        ou->setFocus();
        Touche(Qt::Key_Z, Qt::ControlModifier);
    }
    QTest::qWait(50);
    EXPECT_EQ(AlgoEnCours, nullptr);
    EXPECT_EQ(Sortie(), u"\r\n");
    EXPECT_EQ(Princeps->edNum->Text(), u"12");
    EXPECT_EQ(Princeps->edDen->Text(), u"345");
}

TEST_F(FenetrePrincipale, F9DuringARunStopsItAndStartsTheLatestRequest)
{
    Demander(LongNum, LongDen);
    ASSERT_NE(AlgoEnCours, nullptr);
    Demander(QStringLiteral("2"), QStringLiteral("3"));
    Demander(QStringLiteral("3"), QStringLiteral("4"));
    // Neither waits for the run in progress: the window answers at once.
    EXPECT_EQ(Sortie(), u"\r\n");
    ASSERT_TRUE(AttendreQue([] { return Sortie().size() > 2 && AlgoEnCours == nullptr; }));
    EXPECT_EQ(Sortie(), u"\r\n" + LigneInterruption + u"3/4 = 1/2+1/4\r\n");
    EXPECT_EQ(Princeps->Entete, u"3/4 = ");
}

TEST_F(FenetrePrincipale, RejectedF9DuringARunGivesItsMessageAndTheRunGoesOn)
{
    Demander(LongNum, LongDen);
    Nilfalgo* const enCours = AlgoEnCours;
    ASSERT_NE(enCours, nullptr);
    Demander(QStringLiteral("5"), QStringLiteral("4"));
    EXPECT_EQ(Sortie(), u"\r\n" + LoadStr(Chaine::ValeurPasInferieure) + u"\r\n");
    EXPECT_EQ(AlgoEnCours, enCours);
    EXPECT_FALSE(enCours->Terminated());
    EXPECT_EQ(Princeps->Entete, u"22/26753 = ");
    Touche(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(AttendreFin());
    EXPECT_EQ(Sortie(), u"\r\n" + LoadStr(Chaine::ValeurPasInferieure) + u"\r\n" + LigneInterruption);
}

TEST_F(FenetrePrincipale, StopCancelsARequestWaitingForTheRunInProgress)
{
    Demander(LongNum, LongDen);
    Demander(QStringLiteral("2"), QStringLiteral("3"));
    Touche(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(AttendreFin());
    QTest::qWait(50);
    EXPECT_EQ(AlgoEnCours, nullptr);
    EXPECT_EQ(Sortie(), u"\r\n" + LigneInterruption);
}

TEST_F(FenetrePrincipale, ARunEndsWhileTheAboutBoxIsOpen)
{
    Demander(QStringLiteral("2"), QStringLiteral("3"));
    ASSERT_NE(AlgoEnCours, nullptr);
    bool vuPendantLaBoite = false;
    QTimer guetteur;
    guetteur.setInterval(5);
    QElapsedTimer depuis;
    depuis.start();
    QObject::connect(&guetteur, &QTimer::timeout, [&] {
        if (!AboutBox->isVisible())
            return;
        if (AlgoEnCours == nullptr) {
            vuPendantLaBoite = Sortie() == u"\r\n2/3 = 1/2+1/6\r\n";
            AboutBox->OKButton->click();
        } else if (depuis.elapsed() > AttenteMax) {
            AboutBox->OKButton->click();
        }
    });
    guetteur.start();
    Princeps->proposde1->trigger();  // modal: returns when OK is clicked
    EXPECT_TRUE(vuPendantLaBoite);
    EXPECT_FALSE(AboutBox->isVisible());
}

TEST_F(FenetrePrincipale, ClosingDuringARunStopsItAndWaitsForIt)
{
    Demander(LongNum, LongDen);
    ASSERT_NE(AlgoEnCours, nullptr);
    Princeps->Quitter1->trigger();
    EXPECT_FALSE(Princeps->isVisible());
    EXPECT_EQ(AlgoEnCours, nullptr);
    EXPECT_EQ(Sortie(), u"\r\n" + LigneInterruption);
}

TEST_F(FenetrePrincipale, MenuItemsShowTheirActionsAndRunThem)
{
    struct Cas {
        QAction* item;
        QAction* action;
        const char16_t* texte;      // with its underlined letter
        const char16_t* legende;    // as shown and announced
        const char* raccourci;
        const char* accelerateur;   // announced apart: the shortcut, else the underlined letter
    };
    const Cas cas[] = {
        {Princeps->Calcul1, Princeps->acCalcul, u"&Calcul", u"Calcul", "F9", "F9"},
        {Princeps->Stop1, Princeps->acStop, u"&Stop", u"Stop", "Ctrl+Z", "Ctrl+Z"},
        {Princeps->ALaLigne1, Princeps->acALaLigne, u"&ALaLigne", u"ALaLigne", "Ctrl+L", "Ctrl+L"},
        {Princeps->Verifier1, Princeps->acVerifier, u"&Vérifier la ligne", u"Vérifier la ligne", "F7", "F7"},
        {Princeps->Enregistrer1, Princeps->acEnregistrer, u"&Enregistrer…", u"Enregistrer…", "Ctrl+S", "Ctrl+S"},
        {Princeps->Quitter1, Princeps->acQuitter, u"&Quitter", u"Quitter", "Ctrl+Q", "Ctrl+Q"},
        {Princeps->Aide1, Princeps->acHelp, u"&Aide", u"Aide", "F1", "F1"},
        {Princeps->proposde1, Princeps->acAbout, u"À &propos de...", u"À propos de...", "", "Alt+p"},
    };
    const QList<QAction*> menus = Princeps->MainMenu1->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&Menu"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("&?"));
    EXPECT_EQ(Princeps->Menu1->actions(),
              (QList<QAction*>{Princeps->Calcul1, Princeps->Stop1, Princeps->ALaLigne1,
                               Princeps->Algorithme1->menuAction(), Princeps->Verifier1,
                               Princeps->Enregistrer1, Princeps->Quitter1}));
    EXPECT_EQ(Princeps->N1->actions(), (QList<QAction*>{Princeps->Aide1, Princeps->proposde1}));
    for (const Cas& c : cas) {
        EXPECT_EQ(VersTexte(c.item->text()), c.texte);
        EXPECT_EQ(c.item->shortcut(), QKeySequence(QString::fromLatin1(c.raccourci)));
        // Announced as the caption, the shortcut apart.
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(c.item->associatedObjects().front());
        ASSERT_NE(menu, nullptr);
        QAccessibleInterface* item = nullptr;
        for (int i = 0; i < menu->childCount(); ++i)
            if (menu->child(i)->object() == c.item)
                item = menu->child(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(VersTexte(item->text(QAccessible::Name)), c.legende);
        EXPECT_EQ(item->text(QAccessible::Accelerator), QString::fromLatin1(c.accelerateur));
        EXPECT_TRUE(c.item->isEnabled());
        EXPECT_TRUE(c.action->isEnabled());
    }
    // No two underlined letters alike in one menu, nor in the menu bar.
    for (const QList<QAction*>& liste : {menus, Princeps->Menu1->actions(), Princeps->N1->actions()}) {
        QStringList lettres;
        for (QAction* a : liste) {
            const qsizetype i = a->text().indexOf(u'&');
            ASSERT_GE(i, 0) << a->text().toStdString();
            lettres << a->text().mid(i + 1, 1).toLower();
        }
        lettres.removeDuplicates();
        EXPECT_EQ(lettres.size(), liste.size());
    }

    Saisir(QStringLiteral("2"), QStringLiteral("3"));
    Princeps->ALaLigne1->trigger();
    EXPECT_TRUE(ALaLigne);
    EXPECT_TRUE(Princeps->ALaLigne1->isChecked());
    Princeps->Calcul1->trigger();
    ASSERT_TRUE(AttendreFin());
    EXPECT_EQ(Sortie(), u"\r\n2/3 = \r\n1/2\r\n+1/6\r\n");
}

// The help's page of keys names every key of the window, and every underlined letter.
TEST_F(FenetrePrincipale, TheHelpListsEveryKey)
{
    const TFichierChm aide(NILFRAC_AIDE);
    ASSERT_TRUE(aide.Ouvert());
    const std::optional<std::string> page = aide.Lire("/raccourcis.htm");
    ASSERT_TRUE(page);
    const QString texte = QString::fromUtf8(*page);
    QStringList touches{u"F10"_s, u"Alt+M"_s, u"Alt+?"_s, u"Entrée"_s, u"Tab"_s, u"Alt+Retour arrière"_s,
                        u"Ctrl+Maj+Z"_s, u"Ctrl+C"_s, u"Ctrl+V"_s, u"Ctrl+A"_s};
    for (QAction* a : Princeps->ActionList1->actions()) {
        if (!a->shortcut().isEmpty())
            touches << a->shortcut().toString();
        const qsizetype i = a->text().indexOf(u'&');
        ASSERT_GE(i, 0);
        touches << u"<td>"_s + a->text().mid(i + 1, 1).toUpper() + u"</td>"_s;
    }
    for (const QString& t : touches)
        EXPECT_TRUE(texte.contains(t)) << t.toStdString();
}

// The menus by keyboard alone: F10 or Alt and the menu's letter open it, the item's letter
// runs it, the arrows go to the next menu; Ctrl+Q closes the window as Quitter does.
TEST_F(FenetrePrincipale, TheKeyboardAloneReachesEveryMenuItem)
{
    // The offscreen platform leaves no window active once a menu has closed: the window is
    // made active again, as the desktop does.
    auto ouvrir = [](QWidget* ou, Qt::Key touche, Qt::KeyboardModifiers mods, QMenu* menu) {
        Princeps->activateWindow();
        if (!AttendreActive(Princeps))
            return false;
        ou->setFocus();
        Touche(touche, mods);
        return AttendreQue([&] { return menu->isVisible(); });
    };
    auto fermer = [](QMenu* menu) { return AttendreQue([&] { return !menu->isVisible(); }); };
    Saisir(QStringLiteral("2"), QStringLiteral("3"));

    // F10, then A: ALaLigne.
    ASSERT_TRUE(ouvrir(Princeps->edDen, Qt::Key_F10, Qt::NoModifier, Princeps->Menu1));
    QTest::keyClick(Princeps->Menu1, Qt::Key_A);
    EXPECT_TRUE(fermer(Princeps->Menu1));
    EXPECT_TRUE(ALaLigne);
    // F10, then the right arrow: the second menu.
    ASSERT_TRUE(ouvrir(Princeps->edNum, Qt::Key_F10, Qt::NoModifier, Princeps->Menu1));
    QTest::keyClick(Princeps->Menu1, Qt::Key_Right);
    EXPECT_TRUE(AttendreQue([] { return Princeps->N1->isVisible(); }));
    while (QApplication::activePopupWidget())
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    // Alt+M from the memo, then C: Calcul.
    ASSERT_TRUE(ouvrir(Princeps->Sortie, Qt::Key_M, Qt::AltModifier, Princeps->Menu1));
    QTest::keyClick(Princeps->Menu1, Qt::Key_C);
    EXPECT_TRUE(fermer(Princeps->Menu1));
    ASSERT_TRUE(AttendreFin());
    // Alt+M typed nothing in the memo: only the result came in.
    EXPECT_EQ(Sortie(), u"\r\n2/3 = \r\n1/2\r\n+1/6\r\n");

    Princeps->activateWindow();
    ASSERT_TRUE(AttendreActive(Princeps));
    Princeps->edNum->setFocus();
    Touche(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(Princeps->isVisible());
}

TEST_F(FenetrePrincipale, AssistiveTechnologiesFindTheBoxesAndTheMemoByName)
{
    Demander(QStringLiteral("2"), QStringLiteral("3"));
    ASSERT_TRUE(AttendreFin());
    struct Cas {
        QWidget* boite;
        QWidget* etiquette;
        const char16_t* nom;
        const char16_t* texte;
    };
    const Cas cas[] = {
        {Princeps->edNum, Princeps->Label1, u"Numérateur", u"2"},
        {Princeps->edDen, Princeps->Label2, u"Dénominateur", u"3"},
        {Princeps->Sortie, nullptr, u"Résultats", u"\n2/3 = 1/2+1/6\n"},
    };
    for (const Cas& c : cas) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c.boite);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(VersTexte(iface->text(QAccessible::Name)), c.nom);
        EXPECT_EQ(iface->role(), QAccessible::EditableText);
        QAccessibleTextInterface* texte = iface->textInterface();
        ASSERT_NE(texte, nullptr);
        EXPECT_EQ(VersTexte(texte->text(0, texte->characterCount())), c.texte);
        EXPECT_EQ(iface->state().multiLine, c.etiquette == nullptr);
        if (c.etiquette) {
            // The label tells what the box is, and keeps its caption.
            const auto etiquettes = iface->relations(QAccessible::Label);
            ASSERT_EQ(etiquettes.size(), 1);
            EXPECT_EQ(etiquettes.front().first->object(), c.etiquette);
            EXPECT_FALSE(static_cast<QLabel*>(c.etiquette)->text().contains(u'&'));
        }
    }
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Princeps->Sortie)->state().multiLine);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(Princeps->edNum)->state().multiLine);
    QAccessibleInterface* apropos = QAccessible::queryAccessibleInterface(AboutBox);
    EXPECT_EQ(apropos->text(QAccessible::Name), QStringLiteral("A propos de NILFRAC"));
    EXPECT_FALSE(apropos->text(QAccessible::Description).isEmpty());
}

TEST_F(FenetrePrincipale, FormAsDescribed)
{
    EXPECT_EQ(Princeps->windowTitle(), QStringLiteral("Nilfrac"));
    EXPECT_EQ(Princeps->centralWidget()->size(), QSize(657, 386));
    // The status line lies below the client area, across the window.
    EXPECT_EQ(Princeps->StatusBar1->geometry().top(), Princeps->centralWidget()->geometry().bottom() + 1);
    EXPECT_EQ(Princeps->StatusBar1->width(), 657);
    EXPECT_EQ(Princeps->Panel1->geometry(), QRect(0, 0, 657, 37));
    EXPECT_EQ(Princeps->Sortie->geometry(), QRect(0, 40, 657, 346));
    EXPECT_EQ(Princeps->Splitter1->handle(1)->cursor().shape(), Qt::SplitVCursor);
    EXPECT_EQ(Princeps->edNum->geometry(), QRect(104, 8, 121, 21));
    EXPECT_EQ(Princeps->edDen->geometry(), QRect(440, 8, 121, 21));
    EXPECT_EQ(Princeps->Label1->pos(), QPoint(24, 11));
    EXPECT_EQ(Princeps->edNum->font().pixelSize(), 11);
    EXPECT_EQ(Princeps->Sortie->font().pixelSize(), 11);
    EXPECT_EQ(Princeps->Menu1->font().pixelSize(), 11);
    Princeps->edNum->setFocus();
    Touche(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Princeps->edDen);
    Touche(Qt::Key_Tab);
    EXPECT_TRUE(Princeps->Sortie->isAncestorOf(QApplication::focusWidget())
                || QApplication::focusWidget() == Princeps->Sortie);
    EXPECT_EQ(Princeps->Sortie->Text(), u"\r\n");

    // At its smallest, the window shows every control whole, none over another.
    Princeps->resize(1, 1);
    QTest::qWait(20);
    EXPECT_EQ(Princeps->size(), Princeps->minimumSizeHint().expandedTo(Princeps->minimumSize()));
    for (QWidget* w : {static_cast<QWidget*>(Princeps->Label1), static_cast<QWidget*>(Princeps->edNum),
                       static_cast<QWidget*>(Princeps->Label2), static_cast<QWidget*>(Princeps->edDen)})
        EXPECT_TRUE(Princeps->Panel1->rect().contains(w->geometry())) << w->objectName().toStdString();
    EXPECT_LT(Princeps->edNum->geometry().right(), Princeps->Label2->x());
    EXPECT_GE(Princeps->Sortie->height(), 3 * Princeps->Sortie->fontMetrics().lineSpacing());
    EXPECT_TRUE(Princeps->rect().contains(Princeps->StatusBar1->geometry()));
    EXPECT_GE(Princeps->StatusBar1->height(), Princeps->StatusBar1->sizeHint().height());
    Princeps->resize(657, Princeps->minimumHeight() + 386);
    Princeps->Splitter1->setSizes({37, 346});

    // The splitter moves the panel's edge; a larger window gives the room to the memo.
    Princeps->Splitter1->setSizes({80, 303});
    EXPECT_EQ(Princeps->Panel1->height(), 80);
    Princeps->resize(Princeps->width() + 40, Princeps->height() + 100);
    QTest::qWait(20);
    EXPECT_EQ(Princeps->Panel1->height(), 80);
}

}  // namespace
