// The memo as the user and the program drive it where it differs from the edit box
// (editable_test.cpp): lines and their wrapping, pages and the wheel, the view, Return, the
// program's appends and their steps of the undo history, the mouse, its selection dragged out,
// and results of millions of characters.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QStyleHints>
#include <QTest>
#include <cmath>
#include <functional>

#include "Nilf_memo.h"
#include "Nilf_memo_enroulement.h"
#include "Nilf_memo_tampon.h"
#include "Nilf_selection_primaire.h"
#include "resident.h"
#include "Nilf_texte_qt.h"
#include "memo_affiche.h"
#include "attente.h"

namespace {

std::u16string Repete(std::u16string_view mot, int fois)
{
    std::u16string t;
    for (int i = 0; i < fois; ++i)
        t += mot;
    return t;
}

class Memo : public MemoAffiche {
protected:
    void Ecrire(std::u16string_view t, std::size_t curseur)
    {
        memo->SetText(Texte(t));
        memo->Selectionner(curseur, curseur);
    }

    void Touche(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(memo, k, m); }

    QRect Curseur() { return memo->inputMethodQuery(Qt::ImCursorRectangle).toRect(); }
    // A point on the character boundary at pos.
    QPoint Point(std::size_t pos)
    {
        const std::size_t a = memo->Ancre(), c = memo->Curseur();
        memo->Selectionner(pos, pos);
        const QRect r = Curseur();
        memo->Selectionner(a, c);
        return {r.x(), r.center().y()};
    }
};

TEST_F(Memo, AfterUndoTheViewShowsTheCaretWithTheTextAboveIt)
{
    memo->AjouterLigne(u"2/3 = 1/2+1/6");
    Texte resultat = u"4/13 = ";
    for (int i = 0; i < 400; ++i)
        resultat += u"\r\n+1/1234567";
    memo->AjouterTexte(resultat + u"\r\n");
    ASSERT_GT(memo->PremierVisible(), 0u);
    memo->Annuler();
    EXPECT_EQ(memo->Text(), u"\r\n2/3 = 1/2+1/6\r\n");
    EXPECT_EQ(memo->PremierVisible(), 0u); // the two lines in view, not the caret alone
    memo->Retablir();
    EXPECT_EQ(memo->Taille(), 1 + 14 + resultat.size() - 400 + 1);
    EXPECT_GT(memo->PremierVisible(), 0u);
}

TEST_F(Memo, EmptyingALongTextFreesItsMemoryToTheHistory)
{
    // The removed text is not copied: the history takes the storage over, and gives it back.
    const std::size_t n = 50'000'000;
    memo->AjouterTexte(Texte(n, u'3'));
    const std::size_t avant = Resident();
    Touche(Qt::Key_A, Qt::ControlModifier);
    Touche(Qt::Key_Delete);
    EXPECT_EQ(memo->Taille(), 0u);
    EXPECT_LT(Resident(), avant + n / 4);
    // Undone even where memory refuses any new buffer: nothing is allocated.
    TTampon::RefuserAuDela(0);
    Touche(Qt::Key_Backspace, Qt::AltModifier);
    TTampon::RefuserAuDela(SIZE_MAX);
    EXPECT_EQ(memo->Taille(), n + 1);
    Touche(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(memo->Taille(), 0u);
}

TEST_F(Memo, StartsWithOneEmptyLineAndAppendsAsSettingTheTextReadBack)
{
    EXPECT_EQ(memo->Text(), u"\r\n");
    const struct {
        std::function<void()> changer;
        const char16_t* apres;
    } etapes[] = {
        {[&] { memo->AjouterLigne(u"2/3 = 1/2+1/6"); }, u"\r\n2/3 = 1/2+1/6\r\n"},
        {[&] { memo->AjouterLigne(u""); }, u"\r\n2/3 = 1/2+1/6\r\n\r\n"},
        {[&] { memo->AjouterLigne(u"7/10 = \r\n1/2\r\n+1/5"); },
         u"\r\n2/3 = 1/2+1/6\r\n\r\n7/10 = \r\n1/2\r\n+1/5\r\n"},
        {[&] { memo->SetText(u"a\r\nb\nc\rd"); }, u"a\r\nb\r\nc\r\nd"}, // every kind of line break
        {[&] { memo->AjouterLigne(u"e"); }, u"a\r\nb\r\nc\r\nd\r\ne\r\n"},      // after completing the last line
        // The window's way of adding a result: read all, append, set all.
        {[&] { memo->SetText(memo->Text() + u"2/3 = 1/2+1/6\r\n"); }, u"a\r\nb\r\nc\r\nd\r\ne\r\n2/3 = 1/2+1/6\r\n"},
        // Appending pieces is setting the text read back with them.
        {[&] { memo->AjouterTexte(u"7/10 = "); }, u"a\r\nb\r\nc\r\nd\r\ne\r\n2/3 = 1/2+1/6\r\n7/10 = "},
        {[&] { memo->AjouterTexte(u"1/2+1/5\r"); }, u"a\r\nb\r\nc\r\nd\r\ne\r\n2/3 = 1/2+1/6\r\n7/10 = 1/2+1/5\r\n"},
        {[&] { memo->AjouterTexte(u"\nx"); }, u"a\r\nb\r\nc\r\nd\r\ne\r\n2/3 = 1/2+1/6\r\n7/10 = 1/2+1/5\r\n\r\nx"},
        {[&] { memo->SetText(u""); }, u""},
    };
    for (const auto& e : etapes) {
        e.changer();
        EXPECT_EQ(memo->Text(), e.apres) << VersQString(e.apres).toStdString();
        EXPECT_EQ(memo->Curseur(), memo->Taille()) << VersQString(e.apres).toStdString();
    }
    EXPECT_EQ(memo->Taille(), 0u);
}

TEST_F(Memo, ReturnBreaksTheLine)
{
    Ecrire(u"abc", 1);
    Touche(Qt::Key_Return);
    EXPECT_EQ(memo->Text(), u"a\r\nbc");
    EXPECT_EQ(memo->Curseur(), 2u);
    EXPECT_EQ(memo->Ancre(), 2u);
}

TEST_F(Memo, KeysMoveTheCaretByLines)
{
    // 0 u, 1 n, 2 ' ', 3 d..6 x, 7 '+', 8 t..12 s, 13 '\n', 14 q..19 e, 20 ' ', 21 '\U0001F600' (2), 23 end
    const char16_t* t = u"un deux+trois\r\nquatre \U0001F600";
    struct Cas {
        std::size_t depart;
        Qt::Key touche;
        Qt::KeyboardModifiers mods;
        std::size_t arrivee;
    };
    const Cas cas[] = {
        {8, Qt::Key_Right, Qt::ControlModifier, 13},  {13, Qt::Key_Right, Qt::ControlModifier, 14},
        {14, Qt::Key_Left, Qt::ControlModifier, 8},   {16, Qt::Key_Home, Qt::NoModifier, 14},
        {16, Qt::Key_End, Qt::NoModifier, 23},        {5, Qt::Key_End, Qt::NoModifier, 13},
        {16, Qt::Key_Home, Qt::ControlModifier, 0},   {5, Qt::Key_End, Qt::ControlModifier, 23},
        {3, Qt::Key_Up, Qt::NoModifier, 0},           {16, Qt::Key_Down, Qt::NoModifier, 23},
    };
    for (const Cas& c : cas) {
        Ecrire(t, c.depart);
        Touche(c.touche, c.mods);
        EXPECT_EQ(memo->Curseur(), c.arrivee) << c.depart << " " << c.touche << " " << c.mods;
        EXPECT_EQ(memo->Ancre(), c.arrivee);
    }
    // Shift+End selects to the end of the line.
    Ecrire(u"abc\r\ndef", 4);
    Touche(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(memo->TexteSelectionne(), QStringLiteral("def"));
}

TEST_F(Memo, WrappedLinesAreLinesForTheCaret)
{
    // Words of four letters wrap into visual lines of the same length.
    const std::u16string t = Repete(u"abcd ", 60);
    Ecrire(t, 0);
    const int hauteur = Curseur().height();
    const QRect debut = Curseur();
    Touche(Qt::Key_End);
    const std::size_t finLigne = memo->Curseur();
    ASSERT_GT(finLigne, 10u);
    ASSERT_LT(finLigne, t.size());
    EXPECT_EQ(finLigne % 5, 0u); // after a blank: the break is at a word
    const QRect fin = Curseur();
    EXPECT_EQ(fin.y(), debut.y()); // and the caret stays at the end of the first line
    EXPECT_GT(fin.x(), Point(finLigne - 1).x());
    Touche(Qt::Key_Right);
    EXPECT_EQ(Curseur().y(), debut.y() + hauteur);
    Touche(Qt::Key_Home);
    EXPECT_EQ(memo->Curseur(), finLigne);
    // Up and Down keep the column.
    Ecrire(t, 7);
    const int x = Curseur().x();
    Touche(Qt::Key_Down);
    EXPECT_EQ(memo->Curseur(), finLigne + 7);
    Touche(Qt::Key_Down);
    EXPECT_EQ(Curseur().x(), x);
    Touche(Qt::Key_Up);
    Touche(Qt::Key_Up);
    EXPECT_EQ(memo->Curseur(), 7u);
}

TEST_F(Memo, PageKeysAndWheelScroll)
{
    std::u16string t;
    for (int i = 0; i < 100; ++i)
        t += u"ligne " + Texte(std::u16string(1, static_cast<char16_t>(u'A' + i % 26))) + u"\r\n";
    // Line k starts at 8 k.
    Ecrire(t, 0);
    const int hauteur = Curseur().height();
    const std::size_t visibles = static_cast<std::size_t>((memo->contentsRect().height() - 2) / hauteur);
    ASSERT_GT(visibles, 3u);
    Touche(Qt::Key_PageDown);
    EXPECT_EQ(memo->Curseur(), 8 * visibles);
    EXPECT_EQ(memo->PremierVisible(), 8 * visibles);
    Touche(Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(memo->Curseur(), 16 * visibles);
    EXPECT_EQ(memo->Ancre(), 8 * visibles);
    Touche(Qt::Key_PageUp);
    EXPECT_EQ(memo->Curseur(), 8 * visibles);
    EXPECT_EQ(memo->PremierVisible(), 8 * visibles);

    // The wheel scrolls three lines a notch and leaves the caret.
    const std::size_t curseur = memo->Curseur();
    const QPoint p = memo->rect().center();
    QWheelEvent bas(p, memo->mapToGlobal(p), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                    false);
    QApplication::sendEvent(memo, &bas);
    EXPECT_EQ(memo->PremierVisible(), 8 * (visibles + 3));
    QWheelEvent haut(p, memo->mapToGlobal(p), {}, {0, 240}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                     false);
    QApplication::sendEvent(memo, &haut);
    EXPECT_EQ(memo->PremierVisible(), 8 * (visibles - 3));
    EXPECT_EQ(memo->Curseur(), curseur);
    // Not above the start, not past the last page.
    for (int i = 0; i < 20; ++i)
        QApplication::sendEvent(memo, &haut);
    EXPECT_EQ(memo->PremierVisible(), 0u);
    for (int i = 0; i < 50; ++i)
        QApplication::sendEvent(memo, &bas);
    EXPECT_EQ(memo->PremierVisible(), 8 * (101 - visibles));
}

TEST_F(Memo, MouseClickDragAndDoubleClick)
{
    Ecrire(u"un deux trois\r\nquatre cinq", 0);
    QTest::mouseClick(memo, Qt::LeftButton, {}, Point(5));
    EXPECT_EQ(memo->Curseur(), 5u);
    EXPECT_EQ(memo->Ancre(), 5u);
    // Far right of a line: its end.
    QTest::mouseClick(memo, Qt::LeftButton, {}, QPoint(290, Point(16).y()));
    EXPECT_EQ(memo->Curseur(), 25u);

    // Drag from 1 to the second line.
    const QPoint a = Point(1), b = Point(18);
    QTest::mousePress(memo, Qt::LeftButton, {}, a);
    QMouseEvent glisse(QEvent::MouseMove, b, memo->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo, &glisse);
    QTest::mouseRelease(memo, Qt::LeftButton, {}, b);
    EXPECT_EQ(memo->Ancre(), 1u);
    EXPECT_EQ(memo->Curseur(), 18u);
    // Shift+click extends.
    QTest::mouseClick(memo, Qt::LeftButton, Qt::ShiftModifier, Point(9));
    EXPECT_EQ(memo->Ancre(), 1u);
    EXPECT_EQ(memo->Curseur(), 9u);

    // A double-click selects the word under the mouse.
    const QPoint dans(Point(4).x() + 2, Point(4).y());
    QTest::mouseDClick(memo, Qt::LeftButton, {}, dans);
    EXPECT_EQ(memo->TexteSelectionne(), QStringLiteral("deux"));
}

// The primary selection of X11, through a stand-in (the offscreen platform has none).
class SelectionPrimaire {
public:
    SelectionPrimaire() { TSelectionPrimaire::Installer(&Locale); }
    ~SelectionPrimaire() { TSelectionPrimaire::Installer(nullptr); }
    QString Texte() const { return Locale.Texte(); }

private:
    TSelectionPrimaireLocale Locale;
};

TEST_F(Memo, DraggingTheMouseSetsThePrimarySelection)
{
    SelectionPrimaire primaire;
    // 0 un, 3 deux, 8 trois, 13 '\n', 14 quatre, 20 end.
    Ecrire(u"un deux trois\r\nquatre", 0);
    const QPoint a = Point(3), b = Point(7);
    QTest::mousePress(memo, Qt::LeftButton, {}, a);
    QMouseEvent glisse(QEvent::MouseMove, b, memo->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo, &glisse);
    QTest::mouseRelease(memo, Qt::LeftButton, {}, b);
    EXPECT_EQ(primaire.Texte(), QStringLiteral("deux"));
    Touche(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(primaire.Texte(), QStringLiteral("deux "));
}

TEST_F(Memo, TripleClickSelectsTheParagraphAndDraggingExtendsByParagraphs)
{
    Ecrire(u"un deux trois\r\nquatre cinq\r\nsix", 0);
    const QPoint dans(Point(4).x() + 2, Point(4).y());
    QTest::mouseDClick(memo, Qt::LeftButton, {}, dans);
    ASSERT_EQ(memo->TexteSelectionne(), QStringLiteral("deux"));
    QTest::mousePress(memo, Qt::LeftButton, {}, dans);
    EXPECT_EQ(memo->TexteSelectionne(), QStringLiteral("un deux trois\n"));
    const QPoint bas = Point(17);
    QMouseEvent glisse(QEvent::MouseMove, bas, memo->mapToGlobal(bas), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo, &glisse);
    QTest::mouseRelease(memo, Qt::LeftButton, {}, bas);
    EXPECT_EQ(memo->TexteSelectionne(), QStringLiteral("un deux trois\nquatre cinq\n"));
    // Soon after by the events' own times, whenever it is handled (a busy machine may handle
    // it late), the third click selects the paragraph; long after, it is a click.
    const int intervalle = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QTest::mouseDClick(memo, Qt::LeftButton, {}, Point(28));
    QTest::qWait(intervalle + 50);
    QTest::mouseClick(memo, Qt::LeftButton, {}, Point(28));
    EXPECT_EQ(memo->TexteSelectionne(), QStringLiteral("six"));
    QTest::mouseDClick(memo, Qt::LeftButton, {}, Point(28));
    QTest::mouseClick(memo, Qt::LeftButton, {}, Point(28), intervalle + 50);
    EXPECT_EQ(memo->TexteSelectionne(), QString());
}

TEST_F(Memo, DragsItsSelection)
{
    Ecrire(u"un trois", 0);
    // Pressed on the selection, released without moving: the caret goes there.
    memo->Selectionner(3, 8);
    QTest::mouseClick(memo, Qt::LeftButton, {}, Point(5));
    EXPECT_EQ(memo->Curseur(), 5u);
    EXPECT_EQ(memo->Ancre(), 5u);
    // Moved: the selection is dragged (dropped nowhere here, the text stays).
    memo->Selectionner(3, 8);
    QTest::mousePress(memo, Qt::LeftButton, {}, Point(5));
    const QPoint loin = Point(5) + QPoint(0, 40);
    QMouseEvent glisse(QEvent::MouseMove, loin, memo->mapToGlobal(loin), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(memo, &glisse);
    QTest::mouseRelease(memo, Qt::LeftButton, {}, loin);
    EXPECT_EQ(memo->Text(), u"un trois");
    EXPECT_EQ(memo->TexteSelectionne(), QStringLiteral("trois"));
}

TEST_F(Memo, TheProgramsLinesAndTextAreStepsOfTheirOwn)
{
    Ecrire(u"abc", 3);
    memo->Selectionner(0, 2);
    // A line the program adds is a step of its own, undone first, that gives the selection back.
    memo->AjouterLigne(u"x");
    EXPECT_EQ(memo->Text(), u"abc\r\nx\r\n");
    ASSERT_TRUE(memo->PeutAnnuler());
    memo->Annuler();
    EXPECT_EQ(memo->Text(), u"abc");
    EXPECT_EQ(memo->TexteSelectionne(), QStringLiteral("ab"));
    // So is the text it set, which gives back the memo as it started.
    memo->Annuler();
    EXPECT_EQ(memo->Text(), u"\r\n");
    EXPECT_FALSE(memo->PeutAnnuler());
}

TEST_F(Memo, AfterAResizeTheCaretsLineStaysInViewAndTheTextFillsTheView)
{
    const std::u16string t = Repete(u"1234567 ", 400);
    const QSize tailles[] = {{150, 60}, {300, 120}, {390, 190}, {120, 190}, {390, 40}, {390, 190}};
    for (const std::size_t curseur : {t.size(), t.size() / 2}) {
        Ecrire(t, curseur);
        for (const QSize& taille : tailles) {
            memo->resize(taille);
            const QRect c = Curseur();
            const QRect zone = memo->contentsRect().adjusted(0, 1, 0, -1); // inside the margins
            EXPECT_TRUE(zone.contains(c)) << curseur << " " << taille.width() << "x" << taille.height();
            if (curseur == t.size()) {
                // The last line at the bottom, and no room for one more below it.
                EXPECT_GT(c.bottom() + c.height(), zone.bottom()) << taille.width() << "x" << taille.height();
            }
        }
    }
}

TEST_F(Memo, AnEraseIsUndoneAfterTheResultsAppendedSince)
{
    const Texte resultats = u"\r\n2/3 = 1/2+1/6\r\n3/4 = 1/2+1/4\r\n";
    const Texte nouveau = u"4/13 = 1/4+1/18+1/468\r\n";
    // The window's ways of appending; a line first completes the last one.
    const struct {
        std::function<void()> ajouter;
        Texte apres;
    } cas[] = {
        {[&] { memo->AjouterLigne(u"4/13 = 1/4+1/18+1/468"); }, u"q\r\n" + nouveau},
        {[&] { memo->SetText(memo->Text() + nouveau); }, u"q" + nouveau},
        {[&] { memo->AjouterTexte(nouveau); }, u"q" + nouveau},
        // A long result given in slices is one step.
        {[&] {
             memo->AjouterTexte(u"4/13 = ");
             memo->AjouterTexte(u"1/4+1/18", true);
             memo->AjouterTexte(u"+1/468\r\n", true);
         },
         u"q" + nouveau},
    };
    for (const auto& c : cas) {
        memo->SetText(resultats);
        Touche(Qt::Key_A, Qt::ControlModifier);
        Touche(Qt::Key_Q);
        ASSERT_EQ(memo->Text(), u"q");
        c.ajouter();
        ASSERT_EQ(memo->Text(), c.apres);
        Touche(Qt::Key_Backspace, Qt::AltModifier);
        EXPECT_EQ(memo->Text(), u"q");
        Touche(Qt::Key_Backspace, Qt::AltModifier);
        EXPECT_EQ(memo->Text(), resultats);
        EXPECT_EQ(memo->TexteSelectionne(), VersQString(resultats).replace(u"\r\n"_qs, u"\n"_qs));
    }
}

TEST_F(Memo, AnAppendTakenBackLeavesTheStepsBeforeItToUndo)
{
    memo->SetText(u"");
    memo->AjouterTexte(u"un ");
    memo->AjouterTexte(u"deux");
    memo->AjouterTexte(u" trois", true);
    memo->TronquerA(3);
    ASSERT_EQ(memo->Text(), u"un ");
    memo->Annuler();
    EXPECT_EQ(memo->Text(), u"");
    // Taken back in the middle of its slices, with the user's edit since: nothing left to undo
    // could find its text again.
    memo->AjouterTexte(u"cinq");
    Touche(Qt::Key_Home, Qt::ControlModifier);
    Touche(Qt::Key_X);
    memo->AjouterTexte(u" six", true);
    memo->TronquerA(2);
    EXPECT_EQ(memo->Text(), u"xc");
    while (memo->PeutAnnuler())
        memo->Annuler();
    EXPECT_EQ(memo->Text().find(u"six"), Texte::npos);
}

TEST_F(Memo, UndoHistoryKeepsWithinItsBoundLatestStepFirst)
{
    // An append holds its range only, whatever its length.
    const std::size_t avant = memo->OctetsAnnulations();
    memo->AjouterTexte(Texte(1'000'000, u'7'));
    EXPECT_LT(memo->OctetsAnnulations() - avant, 1000u);

    // Texts of 80 000 characters (80 000 bytes, Latin-1 being kept a byte a character) set,
    // then erased, under a bound of 100 000 bytes: the history keeps the latest erase and what
    // came after the one before.
    memo->DefinirLimiteAnnulations(100'000);
    for (char16_t c : {u'a', u'b', u'c'}) {
        memo->SetText(Texte(80'000, c));
        memo->ToutSelectionner();
        Touche(Qt::Key_Delete);
    }
    EXPECT_LE(memo->OctetsAnnulations(), 100'000u);
    EXPECT_GT(memo->OctetsAnnulations(), 80'000u);
    memo->Annuler();
    EXPECT_EQ(memo->Text(), Texte(80'000, u'c'));
    memo->Annuler();
    EXPECT_EQ(memo->Text(), u"");
    EXPECT_FALSE(memo->PeutAnnuler());
    memo->Retablir();
    EXPECT_EQ(memo->Text(), Texte(80'000, u'c'));

    // A step larger than the bound is kept all the same, as the only one.
    memo->SetText(Texte(80'000, u'd'));
    memo->DefinirLimiteAnnulations(1000);
    memo->ToutSelectionner();
    Touche(Qt::Key_Delete);
    EXPECT_GT(memo->OctetsAnnulations(), 80'000u);
    memo->Annuler();
    EXPECT_EQ(memo->Text(), Texte(80'000, u'd'));
    EXPECT_FALSE(memo->PeutAnnuler());
}

TEST_F(Memo, FollowsTheWindowFont)
{
    const std::u16string t = Repete(u"mot ", 20);
    Ecrire(t, 0);
    const int petite = Curseur().height();
    Touche(Qt::Key_End);
    const std::size_t finPetite = memo->Curseur();
    QFont grande = fenetre.font();
    grande.setPixelSize(22);
    fenetre.setFont(grande);
    EXPECT_EQ(memo->inputMethodQuery(Qt::ImFont).value<QFont>().pixelSize(), 22);
    EXPECT_GT(Curseur().height(), petite * 3 / 2);
    memo->Selectionner(0, 0);
    Touche(Qt::Key_End);
    EXPECT_LT(memo->Curseur(), finPetite); // wider letters, shorter lines
}

// A result line of a million characters: the view shows its end at once, and
// its visual lines anywhere are those of laying the paragraph out from its
// start with the font's own measure of each character.
TEST_F(Memo, AMillionCharacterLineWrapsExactlyEverywhere)
{
    std::u16string ligne = u"18/15877 = 1/883+1/1071075+1/";
    unsigned graine = 7;
    while (ligne.size() < 1'000'000) {
        graine = graine * 1103515245u + 12345u;
        ligne += static_cast<char16_t>(u'0' + (graine >> 16) % 10);
        if ((graine >> 8) % 100000 == 0)
            ligne += u"+1/";
    }
    memo->SetText(memo->Text() + Texte(ligne) + u"\r\n");
    const std::size_t debut = 1; // after the first empty line
    const std::size_t n = memo->Taille();
    ASSERT_EQ(n, debut + ligne.size() + 1);
    EXPECT_EQ(memo->Curseur(), n);
    EXPECT_TRUE(memo->contentsRect().contains(Curseur()));
    EXPECT_GT(memo->PremierVisible(), n - 1000);

    QFont police = memo->font();
    police.setKerning(false);
    const QFontMetricsF fm(police);
    auto mesure = [&](char32_t c) {
        return static_cast<std::int32_t>(std::lround(64 * fm.horizontalAdvance(QString::fromUcs4(&c, 1))));
    };
    const TChasse chasse(mesure, 0); // character by character
    auto verifier = [&](std::size_t ou) {
        std::vector<std::uint32_t> attendu;
        Enrouler(ligne.data(), ligne.size(), std::int64_t{memo->LargeurDeLigne()} * 64, chasse, attendu, false);
        ASSERT_GT(attendu.size(), 1000u);
        attendu.insert(attendu.begin(), 0); // the starts of all the lines
        // The visual lines around ou, found with Home and End.
        memo->Selectionner(debut + ou, debut + ou);
        for (int i = 0; i < 12; ++i) {
            Touche(Qt::Key_Home);
            const std::size_t a = memo->Curseur() - debut;
            Touche(Qt::Key_End);
            const std::size_t b = memo->Curseur() - debut;
            auto k = std::lower_bound(attendu.begin(), attendu.end(), a);
            ASSERT_TRUE(k != attendu.end() && *k == a) << ou << " " << a;
            if (k + 1 != attendu.end()) {
                ASSERT_EQ(b, *(k + 1)) << ou << " " << a;
            }
            // The font agrees: the line fits and, cut inside a word, one more
            // character would not.
            const QString l = VersQString(ligne.substr(a, b - a));
            EXPECT_LE(fm.horizontalAdvance(l), memo->LargeurDeLigne());
            if (b == ligne.size())
                break;
            if (ligne[b - 1] != u' ' && ligne[b] != u' ') {
                EXPECT_GT(fm.horizontalAdvance(l + QChar(ligne[b])), memo->LargeurDeLigne());
            }
            Touche(Qt::Key_Down);
        }
    };
    verifier(ligne.size() - 3000);
    verifier(500'000);
    verifier(40);
    // Narrower, then typed into in the middle: the lines after follow.
    memo->resize(211, memo->height());
    verifier(777'777);
    memo->Selectionner(debut + 300'000, debut + 300'000);
    QTest::keyClicks(memo, "ab c");
    ligne.insert(300'000, u"ab c");
    verifier(300'000);
    verifier(ligne.size() - 100);
    Touche(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(memo->Curseur(), n + 4);
    EXPECT_TRUE(memo->contentsRect().contains(Curseur()));
}

} // namespace
