// The edit box as the user drives it where it differs from the memo (editable_test.cpp):
// one line (Return reported, no lines to move through), its symbols of line breaks, the
// view across a long number, the mouse, its selection on focus, texts of millions of
// characters.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QStyleHints>

#include "Nilf_edit.h"
#include "Nilf_selection_primaire.h"
#include "Nilf_texte_qt.h"
#include "affiche.h"

namespace {

// A shown box of 121 x 21 pixels, as in the main window, in a known font.
class Edit : public Affiche<TEdit> {
protected:
    void SetUp() override
    {
        Affiche::SetUp();
        TSelectionPrimaire::Installer(&primaire);
    }
    void TearDown() override { TSelectionPrimaire::Installer(nullptr); }

    void Ecrire(std::u16string_view t, std::size_t ancre, std::size_t curseur)
    {
        edit->SetText(Texte(t));
        edit->Selectionner(ancre, curseur);
    }
    void Touche(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(edit, k, m); }
    // A point inside the box on the character boundary at pos (in view).
    QPoint Point(std::size_t pos) const
    {
        const QRect r = edit->BoiteCaractere(pos);
        return {r.left(), r.center().y()};
    }
    QRect Curseur() const { return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect(); }

    TEdit*& edit = w;
    TSelectionPrimaireLocale primaire;
};

TEST_F(Edit, KeysOfLinesMoveNothingAndReturnIsReported)
{
    QSignalSpy valider(edit, &TEdit::Valider);
    const struct {
        Qt::Key touche;
        Qt::KeyboardModifiers mods;
        int valide;
    } cas[] = {
        {Qt::Key_Up, {}, 0},
        {Qt::Key_Down, {}, 0},
        {Qt::Key_Return, {}, 1}, // reported, not typed
        {Qt::Key_Enter, Qt::KeypadModifier, 1},
    };
    for (const auto& c : cas) {
        Ecrire(u"12 345", 3, 3);
        valider.clear();
        Touche(c.touche, c.mods);
        EXPECT_EQ(edit->Text(), u"12 345") << c.touche;
        EXPECT_EQ(edit->Curseur(), 3u) << c.touche;
        EXPECT_EQ(edit->Ancre(), 3u) << c.touche;
        EXPECT_EQ(valider.count(), c.valide) << c.touche;
    }
}

TEST_F(Edit, LineBreaksAndTabsShowAsTheirSymbolsAndReadAsLineBreaks)
{
    Ecrire(u"1\r\n2\r\n3", 0, 0);
    EXPECT_EQ(edit->TexteDe(0, 4), u"1\n2\n");
    // Drawn and measured as the symbols of a line break and a tab.
    Ecrire(u"1\n2\t3", 0, 0);
    edit->clearFocus();
    const QImage casse = edit->grab().toImage();
    const QRect boite = edit->BoiteCaractere(1);
    Ecrire(u"1\u240a2\u24093", 0, 0);
    EXPECT_EQ(edit->grab().toImage(), casse);
    EXPECT_EQ(edit->BoiteCaractere(1), boite);
}

TEST_F(Edit, TheProgramsTextForgetsWhatCouldBeUndone)
{
    Ecrire(u"12", 2, 2);
    QTest::keyClicks(edit, "3");
    ASSERT_TRUE(edit->PeutAnnuler());
    edit->SetText(u"7");
    EXPECT_FALSE(edit->PeutAnnuler());
}

TEST_F(Edit, DraggingTheMouseSetsThePrimarySelection)
{
    Ecrire(u"123 456", 0, 0);
    const QPoint a = Point(1), b = Point(5);
    QTest::mousePress(edit, Qt::LeftButton, {}, a);
    QMouseEvent glisse(QEvent::MouseMove, b, edit->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &glisse);
    QTest::mouseRelease(edit, Qt::LeftButton, {}, b);
    EXPECT_EQ(primaire.Texte(), QStringLiteral("23 4"));
}

TEST_F(Edit, MouseClickDragDoubleAndTripleClick)
{
    Ecrire(u"12 345+67", 0, 0);
    QTest::mouseClick(edit, Qt::LeftButton, {}, Point(4));
    EXPECT_EQ(edit->Curseur(), 4u);
    EXPECT_EQ(edit->Ancre(), 4u);
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(118, 10)); // right of the text: its end
    EXPECT_EQ(edit->Curseur(), 9u);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::ShiftModifier, Point(2));
    EXPECT_EQ(edit->Ancre(), 9u);
    EXPECT_EQ(edit->Curseur(), 2u);
    // Double-click: the word under the mouse; a third click soon after: everything.
    const QPoint dans(Point(4).x() + 2, Point(4).y());
    QTest::mouseDClick(edit, Qt::LeftButton, {}, dans);
    EXPECT_EQ(edit->TexteSelectionne(), QStringLiteral("345"));
    EXPECT_EQ(primaire.Texte(), QStringLiteral("345"));
    QTest::mousePress(edit, Qt::LeftButton, {}, dans);
    QTest::mouseRelease(edit, Qt::LeftButton, {}, dans);
    EXPECT_EQ(edit->TexteSelectionne(), QStringLiteral("12 345+67"));
    // Soon after by the events' own times, whenever it is handled: a busy machine may handle
    // the third click late. Made late, it is a click.
    const int intervalle = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QTest::mouseDClick(edit, Qt::LeftButton, {}, dans);
    QTest::qWait(intervalle + 50);
    QTest::mouseClick(edit, Qt::LeftButton, {}, dans);
    EXPECT_EQ(edit->TexteSelectionne(), QStringLiteral("12 345+67"));
    QTest::mouseDClick(edit, Qt::LeftButton, {}, dans);
    QTest::mouseClick(edit, Qt::LeftButton, {}, dans, intervalle + 50);
    EXPECT_EQ(edit->TexteSelectionne(), QString());

    // Held past the right edge of a long number, the selection goes on and the view follows.
    Ecrire(Texte(300, u'5'), 0, 0);
    QTest::mousePress(edit, Qt::LeftButton, {}, Point(2));
    const QPoint dehors(edit->width() + 20, Point(2).y());
    QMouseEvent glisse(QEvent::MouseMove, dehors, edit->mapToGlobal(dehors), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(edit, &glisse);
    const std::size_t apres = edit->Curseur();
    EXPECT_TRUE(AttendreQue([&] { return edit->Curseur() > apres + 2; }));
    QTest::mouseRelease(edit, Qt::LeftButton, {}, dehors);
    EXPECT_EQ(edit->Ancre(), 2u);
    EXPECT_GT(edit->PremierVisible(), 0u);
    EXPECT_TRUE(edit->contentsRect().contains(Curseur()));
}

TEST_F(Edit, TheViewFollowsTheCaretAcrossALongNumber)
{
    const QRect zone = edit->contentsRect();
    Texte chiffres;
    for (int i = 0; i < 200; ++i)
        chiffres += static_cast<char16_t>(u'0' + i % 10);
    Ecrire(chiffres, 200, 200);
    EXPECT_GT(edit->PremierVisible(), 150u);
    EXPECT_TRUE(zone.contains(Curseur()));
    Touche(Qt::Key_Home);
    EXPECT_EQ(edit->PremierVisible(), 0u);
    // Right until the caret reaches the edge: the view moves one character at a time.
    std::size_t vue = 0;
    for (int i = 0; i < 60; ++i) {
        Touche(Qt::Key_Right);
        EXPECT_TRUE(zone.contains(Curseur())) << i;
        EXPECT_LE(edit->PremierVisible(), vue + 1);
        vue = edit->PremierVisible();
    }
    EXPECT_GT(vue, 0u);
    // Left back past the view's start: the caret becomes its first character.
    Touche(Qt::Key_Home);
    Touche(Qt::Key_End);
    const std::size_t fin = edit->PremierVisible();
    const std::size_t cases = 200 - fin;
    for (std::size_t i = 0; i < cases + 3; ++i)
        Touche(Qt::Key_Left);
    EXPECT_EQ(edit->PremierVisible(), edit->Curseur());
    // Deleting at the end pulls the text back into the room left.
    Touche(Qt::Key_End);
    for (int i = 0; i < 5; ++i)
        Touche(Qt::Key_Backspace);
    EXPECT_EQ(195 - edit->PremierVisible(), cases);
    // Characters out of view have their rectangles out of the box.
    EXPECT_LT(edit->BoiteCaractere(0).right(), 0);
}

TEST_F(Edit, FocusFromTheKeyboardSelectsAllAndLeavingEndsTheSelection)
{
    auto* autre = new TEdit(&fenetre);
    autre->setGeometry(150, 10, 121, 21);
    autre->show();
    fenetre.activateWindow();
    ASSERT_TRUE(AttendreActive(&fenetre));
    autre->setFocus();
    edit->SetText(u"123");
    autre->SetText(u"456");
    autre->Selectionner(0, 2);
    edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(edit->TexteSelectionne(), QStringLiteral("123"));
    EXPECT_EQ(autre->TexteSelectionne(), QString());
    autre->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(autre->TexteSelectionne(), QStringLiteral("456"));
    EXPECT_EQ(edit->TexteSelectionne(), QString());
    // A click gives the focus without selecting.
    edit->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(edit->TexteSelectionne(), QString());
}

// Ten million characters pasted are all kept, and the box goes on working at both ends.
TEST_F(Edit, TenMillionCharactersPastedAreAllKept)
{
    Texte t(10'000'000, u'0');
    unsigned graine = 3;
    for (char16_t& c : t) {
        graine = graine * 1103515245u + 12345u;
        c = static_cast<char16_t>(u'0' + (graine >> 16) % 10);
    }
    t[4'000'000] = u'+';
    QGuiApplication::clipboard()->setText(VersQString(t));
    Ecrire(u"", 0, 0);
    Touche(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(edit->Taille(), t.size());
    EXPECT_TRUE(edit->Text() == t);
    EXPECT_TRUE(edit->contentsRect().contains(Curseur()));
    QTest::keyClicks(edit, "12");
    Touche(Qt::Key_Home);
    QTest::keyClicks(edit, "3");
    EXPECT_EQ(edit->PremierVisible(), 0u);
    Touche(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    Touche(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(edit->Curseur(), 4'000'001u); // the word of digits stops at the sign
    Touche(Qt::Key_End);
    Touche(Qt::Key_Backspace);
    EXPECT_TRUE(edit->contentsRect().contains(Curseur()));
    EXPECT_TRUE(edit->Text() == u"3" + t + u"1");
}

} // namespace
