// Vérifier la ligne in the main window: the verdicts on lines typed or written by the
// program, the result around the caret in either layout, the memo left as it was, and the
// check's place beside runs (stops, one thing at a time).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <memory>

#include "attente.h"
#include "fenetre_ouverte.h"
#include "Nilf_About.h"
#include "Nilf_memo_edition.h"
#include "Nilf_princeps.h"
#include "Nilf_texte_qt.h"
#include "appli_ui.h"

namespace {

class VerificationFenetre : public TFenetreOuverte {
protected:

    static TMemo* Memo() { return Princeps->Sortie; }
    static QString Etat() { return Princeps->lbEtat->text(); }
    // Pastes texte at the end of the memo, through the clipboard, as the user would.
    static void Coller(const QString& texte)
    {
        QGuiApplication::clipboard()->setText(texte);
        Memo()->setFocus();
        QTest::keyClick(Memo(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(Memo(), Qt::Key_V, Qt::ControlModifier);
    }
    static void Calculer(const QString& num, const QString& den)
    {
        Saisir(num, den);
        QTest::keyClick(Princeps->edDen, Qt::Key_F9);
        ASSERT_TRUE(AttendreQue([] { return AlgoEnCours == nullptr && !Princeps->AjoutsEnAttente(); }));
    }
    // F7 in the memo, the caret at pos; true once the check has ended.
    static bool Verifier(std::size_t pos)
    {
        Memo()->setFocus();
        Memo()->Selectionner(pos, pos);
        QTest::keyClick(Memo(), Qt::Key_F7);
        return AttendreQue([] { return !Princeps->VerificationEnCours(); });
    }
    // The start of the memo's last line that holds text.
    static std::size_t DerniereLigne()
    {
        const Texte t = Memo()->Text();
        std::size_t fin = t.size();
        while (fin > 0 && (t[fin - 1] == u'\n' || t[fin - 1] == u'\r'))
            --fin;
        const std::size_t saut = t.rfind(u'\n', fin == 0 ? 0 : fin - 1);
        return saut == Texte::npos ? 0 : Position(t, saut + 1);
    }
    // A position of the memo (a line break is one) from one of Text() ("\r\n").
    static std::size_t Position(const Texte& t, std::size_t i)
    {
        std::size_t pos = 0;
        for (std::size_t k = 0; k < i; ++k)
            pos += t[k] == u'\r' ? 0 : 1;
        return pos;
    }
};

// Lines pasted by the user, each checked where it is; the memo stays as it was.
TEST_F(VerificationFenetre, PastedLinesGetTheirVerdict)
{
    struct Cas {
        const char16_t* ligne;
        const char16_t* debut;  // of the status line
    };
    const Cas cas[] = {
        {u"   ", u"La ligne est vide"},
        {u"2/3 = 1/3+1/3", u"Deux dénominateurs sont égaux : ceux des termes n° 1 et n° 2 ; la somme est juste"},
        {u"2/3 = 1/2+1/7", u"La somme n'est pas 2/3 : les fractions unitaires de la ligne font 9/14, soit 1/42 de "
                           u"moins (2 termes, le dernier de 1 chiffre ; calcul exact)."},
        {u"5/6 = 1/2+1/2", u"Deux dénominateurs sont égaux : ceux des termes n° 1 et n° 2 ; ce n'est pas"},
        {u"1/2 = 1/3+1/4", u"La somme n'est pas 1/2 : les fractions unitaires de la ligne font 7/12, soit 1/12 de "
                           u"trop (2 termes, le dernier de 1 chiffre ; calcul exact)."},
        {u" 2 / 3=1/ 2 +1/6 ", u"Ligne exacte : la somme de ses fractions unitaires est bien 2/3, et leurs "
                               u"dénominateurs sont tous distincts (2 termes, le dernier de 1 chiffre ; calcul "
                               u"exact). C'est la décomposition de l'algorithme glouton."},
        {u"3/4 = 1/3+1/4+1/6", u"Ligne exacte : la somme de ses fractions unitaires est bien 3/4, et leurs "
                              u"dénominateurs sont tous distincts (3 termes, le dernier de 1 chiffre ; calcul exact). "
                              u"Ce n'est pas celle de l'algorithme glouton, dont elle diffère dès le terme n° 1."},
        {u"2/3 = 1/2+x", u"La ligne ne peut pas être lue : « x », en position 11, n'est pas"},
        {u"2/3 = 1/2+1/6 é", u"La ligne ne peut pas être lue : « é », en position 15, n'est pas"},
        // After the method's mark only the end may come: said in full.
        {u"2/3 = 1/2+1/6 (Golomb) x",
         u"La ligne ne peut pas être lue : « x », en position 24, n'est pas la fin de la ligne."},
        {u"2/3 = 2/3", u"La ligne ne peut pas être lue : le numérateur du terme en position 7 n'est pas 1."},
        {u"2/3 = 1/0", u"La ligne ne peut pas être lue : le nombre en position 9 est nul."},
        // The line that ends with "+" is carried on by the next one, as one term a line.
        {u"2/3 = 1/2+", u"La ligne s'arrête trop tôt : il y manque « 1/ » (le début d'un terme) à la fin."},
        {u"1/6", u"Ligne exacte : la somme de ses fractions unitaires est bien 2/3,"},
    };
    for (const Cas& c : cas) {
        QTest::keyClick(Memo(), Qt::Key_Return);
        Coller(VersQString(c.ligne));
        const Texte avant = Memo()->Text();
        const bool annulable = Memo()->PeutAnnuler();
        ASSERT_TRUE(Verifier(Memo()->Taille())) << VersQString(c.ligne).toStdString();
        EXPECT_TRUE(Etat().startsWith(VersQString(c.debut)))
            << VersQString(c.ligne).toStdString() << "\n" << Etat().toStdString();
        EXPECT_EQ(Memo()->Text(), avant);
        EXPECT_EQ(Memo()->PeutAnnuler(), annulable);
    }
}

// A result of the program, on one line or one term a line, checked wherever the caret is on
// it; the lines around it (other results, a message) are not part of it.
TEST_F(VerificationFenetre, TheProgramsResultsAreExactWhereverTheCaretIs)
{
    Calculer(QStringLiteral("5"), QStringLiteral("121"));
    ASSERT_TRUE(Verifier(DerniereLigne() + 3));
    EXPECT_TRUE(Etat().startsWith(QStringLiteral("Ligne exacte : la somme de ses fractions unitaires est bien 5/121, "
                                                 "et leurs dénominateurs sont tous distincts (5 termes, le dernier de ")));
    EXPECT_TRUE(Etat().endsWith(QStringLiteral("C'est la décomposition de l'algorithme glouton.")));

    // One term a line: 2/3 = \r\n1/2\r\n+1/6, between two one-line results.
    QTest::keyClick(Princeps->edDen, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(ALaLigne);
    Calculer(QStringLiteral("2"), QStringLiteral("3"));
    QTest::keyClick(Princeps->edDen, Qt::Key_L, Qt::ControlModifier);
    Calculer(QStringLiteral("3"), QStringLiteral("4"));
    const Texte t = Memo()->Text();
    const std::size_t entete = Position(t, t.find(u"2/3 = \r\n"));
    const Texte avant = Memo()->Text();
    // The header, the first term, the last one (its end), and a selection from the second line.
    for (std::size_t pos : {entete, entete + 6, entete + 7, entete + 10, entete + 14}) {
        ASSERT_TRUE(Verifier(pos));
        EXPECT_TRUE(Etat().startsWith(QStringLiteral("Ligne exacte : la somme de ses fractions unitaires est bien "
                                                     "2/3, et leurs dénominateurs sont tous distincts (2 termes")))
            << pos << ": " << Etat().toStdString();
    }
    Memo()->Selectionner(entete + 8, entete + 12);
    QTest::keyClick(Memo(), Qt::Key_F7);
    ASSERT_TRUE(AttendreQue([] { return !Princeps->VerificationEnCours(); }));
    EXPECT_TRUE(Etat().startsWith(QStringLiteral("Ligne exacte : la somme de ses fractions unitaires est bien 2/3,")));
    // The next result, on one line of its own.
    ASSERT_TRUE(Verifier(DerniereLigne()));
    EXPECT_TRUE(Etat().startsWith(QStringLiteral("Ligne exacte : la somme de ses fractions unitaires est bien 3/4,"))) << Etat().toStdString();
    EXPECT_EQ(Memo()->Text(), avant);
}

// A long result, checked modulo primes; and the run's own line says that it was checked.
TEST_F(VerificationFenetre, ALongResultIsCheckedModuloPrimes)
{
    Calculer(QStringLiteral("22"), QStringLiteral("26753"));
    EXPECT_TRUE(Etat().contains(QStringLiteral(" chiffres, vérifié, "))) << Etat().toStdString();
    ASSERT_TRUE(Verifier(DerniereLigne()));
    EXPECT_TRUE(Etat().startsWith(QStringLiteral("Ligne exacte : la somme de ses fractions unitaires est bien 22/26753, "
                                                 "et leurs dénominateurs sont tous distincts (22 termes, le dernier de ")))
        << Etat().toStdString();
    EXPECT_TRUE(Etat().contains(QStringLiteral(" ; contrôle modulo ")));
}

// A text held by a check: what the user types waits, then comes; Ctrl+Z stops the check
// (the worker is held before it begins: the stop always comes first).
TEST_F(VerificationFenetre, ChangesWaitForTheCheckAndCtrlZStopsIt)
{
    Coller(QStringLiteral("2/3 = 1/2+1/6"));
    const Texte avant = Memo()->Text();
    TThread::RetenirDemarrages(true);
    QTest::keyClick(Memo(), Qt::Key_F7);
    ASSERT_TRUE(Princeps->VerificationEnCours());
    EXPECT_TRUE(Etat().startsWith(QStringLiteral("Vérification de la ligne en cours (longueur : 13)…")));
    QTest::keyClicks(Memo(), QStringLiteral("+1"));
    EXPECT_EQ(Memo()->Text(), avant);
    // A second check is not begun; nor is a run's display... F7 again changes nothing.
    QTest::keyClick(Memo(), Qt::Key_F7);
    QTest::keyClick(Memo(), Qt::Key_Z, Qt::ControlModifier);
    TThread::RetenirDemarrages(false);
    ASSERT_TRUE(AttendreQue([] { return !Princeps->VerificationEnCours(); }));
    EXPECT_EQ(Etat(), QStringLiteral("Vérification de la ligne arrêtée par l'utilisateur."));
    EXPECT_EQ(Memo()->Text(), avant + u"+1");
    EXPECT_EQ(AlgoEnCours, nullptr);
}

// A check that memory cannot hold says so; the memo is as it was.
TEST_F(VerificationFenetre, ACheckWithoutMemorySaysSo)
{
    Coller(QStringLiteral("2/3 = 1/2+1/7+1/1000000000000"));
    const Texte avant = Memo()->Text();
    Naturel::DefinirTailleMaximale(8);
    const bool fini = Verifier(Memo()->Taille());
    Naturel::DefinirTailleMaximale(Naturel::TailleMaximaleParDefaut);
    ASSERT_TRUE(fini);
    EXPECT_EQ(Etat(), QStringLiteral("Pas assez de mémoire pour vérifier la ligne."));
    EXPECT_EQ(Memo()->Text(), avant);
}

// One thing at a time: F7 during a run says so; F9 during a check stops it, and the run
// starts once it has ended.
TEST_F(VerificationFenetre, ARunAndACheckTakeTurns)
{
    Coller(QStringLiteral("2/3 = 1/2+1/6"));
    TThread::RetenirDemarrages(true);
    Saisir(QStringLiteral("3"), QStringLiteral("7"));
    QTest::keyClick(Princeps->edDen, Qt::Key_F9);
    ASSERT_NE(AlgoEnCours, nullptr);
    QTest::keyClick(Princeps->edDen, Qt::Key_F7);
    EXPECT_FALSE(Princeps->VerificationEnCours());
    EXPECT_TRUE(Etat().startsWith(QStringLiteral("Un calcul est en cours : la ligne pourra être vérifiée")));
    TThread::RetenirDemarrages(false);
    ASSERT_TRUE(AttendreQue([] { return AlgoEnCours == nullptr && !Princeps->AjoutsEnAttente(); }));

    const Texte avant = Memo()->Text();
    TThread::RetenirDemarrages(true);
    ASSERT_FALSE(Princeps->VerificationEnCours());
    Memo()->setFocus();
    Memo()->Selectionner(DerniereLigne(), DerniereLigne());
    QTest::keyClick(Memo(), Qt::Key_F7);
    ASSERT_TRUE(Princeps->VerificationEnCours());
    QTest::keyClick(Memo(), Qt::Key_F9);
    EXPECT_EQ(AlgoEnCours, nullptr);
    TThread::RetenirDemarrages(false);
    ASSERT_TRUE(AttendreQue([] { return AlgoEnCours == nullptr && !Princeps->VerificationEnCours()
                                            && !Princeps->AjoutsEnAttente()
                                            && Princeps->lbEtat->text().startsWith(u"Calcul de 3/7 terminé"); }));
    EXPECT_EQ(Memo()->Text(), avant + u"3/7 = 1/3+1/11+1/231\r\n");
}

// A finished run's line says what the check of its result said.
TEST(LigneEtatVerification, TheRunsLineSaysWhatTheCheckOfItsResultSaid)
{
    const struct {
        TFinCalcul fin;
        TEtatVerification verification;
        const char16_t* texte;
    } cas[] = {
        {TFinCalcul::EnCours, TEtatVerification::EnCours,
         u"Calcul de 22/26753 en cours : 22 termes, le dernier de 6\u202f514\u202f663 chiffres, vérification en cours, 0,4 s"},
        {TFinCalcul::Complet, TEtatVerification::Verifie,
         u"Calcul de 22/26753 terminé : 22 termes, le dernier de 6\u202f514\u202f663 chiffres, vérifié, 0,4 s"},
        {TFinCalcul::Complet, TEtatVerification::Faux,
         u"Calcul de 22/26753 terminé : 22 termes, le dernier de 6\u202f514\u202f663 chiffres, faux d'après sa vérification, 0,4 s"},
        {TFinCalcul::Complet, TEtatVerification::NonVerifie,
         u"Calcul de 22/26753 terminé : 22 termes, le dernier de 6\u202f514\u202f663 chiffres, non vérifié faute de mémoire, 0,4 s"},
        {TFinCalcul::Arrete, TEtatVerification::Aucune,
         u"Calcul de 22/26753 arrêté par l'utilisateur : 22 termes, le dernier de 6\u202f514\u202f663 chiffres, 0,4 s"},
    };
    for (const auto& c : cas) {
        TEtatCalcul e{u"22/26753 = ", 22, 6514663, 400, c.fin, false};
        e.Verification = c.verification;
        EXPECT_EQ(VersTexte(TexteEtat(e)), c.texte);
    }
}

// The action: in the menu and on the memo's context menu, on a key that nothing else takes
// (no other action, no key of the memo or the boxes, no standard key of the desktop).
TEST_F(VerificationFenetre, TheActionIsOnBothMenusOnAKeyOfItsOwn)
{
    std::unique_ptr<QMenu> menu(Memo()->CreerMenuContextuel(nullptr));
    EXPECT_EQ(menu->actions().back(), Princeps->acVerifier);
    EXPECT_TRUE(menu->actions()[menu->actions().size() - 2]->isSeparator());
    EXPECT_TRUE(Princeps->Menu1->actions().contains(Princeps->Verifier1));

    const QKeySequence f7(Qt::Key_F7);
    EXPECT_EQ(Princeps->acVerifier->shortcut(), f7);
    for (QAction* a : Princeps->findChildren<QAction*>()) {
        if (a != Princeps->acVerifier && a != Princeps->Verifier1) {
            EXPECT_NE(a->shortcut(), f7) << a->text().toStdString();
        }
    }
    for (int k = QKeySequence::HelpContents; k <= QKeySequence::Backspace; ++k)
        EXPECT_FALSE(QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(k)).contains(f7)) << k;
    QKeyEvent touche(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
    bool etendre = false;
    EXPECT_EQ(CommandeDe(&touche, etendre), TCommande::Aucune);
}

}  // namespace
