// The memo through the toolkit's accessibility API, as a screen reader finds it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <vector>

#include "Nilf_memo.h"
#include "Nilf_texte_qt.h"
#include "memo_affiche.h"

namespace {

// One event of the text, as a screen reader receives it.
struct TEvenement {
    QAccessible::Event Type;
    int Position = -1; // where the text changed, or the selection's start
    QString Texte;     // what was inserted or removed
    int Curseur = -1;
    int FinSelection = -1;
};

std::vector<TEvenement> Recus;
QObject* Observe = nullptr;

void Recevoir(QAccessibleEvent* e)
{
    if (e->object() != Observe)
        return;
    TEvenement r;
    r.Type = e->type();
    switch (e->type()) {
    case QAccessible::TextInserted: {
        auto* i = static_cast<QAccessibleTextInsertEvent*>(e);
        r.Position = i->changePosition();
        r.Texte = i->textInserted();
        r.Curseur = i->cursorPosition();
        break;
    }
    case QAccessible::TextRemoved: {
        auto* s = static_cast<QAccessibleTextRemoveEvent*>(e);
        r.Position = s->changePosition();
        r.Texte = s->textRemoved();
        r.Curseur = s->cursorPosition();
        break;
    }
    case QAccessible::TextSelectionChanged: {
        auto* s = static_cast<QAccessibleTextSelectionEvent*>(e);
        r.Position = s->selectionStart();
        r.FinSelection = s->selectionEnd();
        r.Curseur = s->cursorPosition();
        break;
    }
    case QAccessible::TextCaretMoved:
        r.Curseur = static_cast<QAccessibleTextCursorEvent*>(e)->cursorPosition();
        break;
    default:
        return;
    }
    Recus.push_back(r);
}

std::vector<TEvenement> DuType(QAccessible::Event type)
{
    std::vector<TEvenement> r;
    for (const TEvenement& e : Recus)
        if (e.Type == type)
            r.push_back(e);
    return r;
}

// A shown memo, with an assistive technology listening to its events.
class MemoAccessible : public MemoAffiche {
protected:
    void SetUp() override
    {
        MemoAffiche::SetUp();
        memo->setAccessibleName(QStringLiteral("Sortie"));
        // The offscreen platform has no accessibility of its own: the events
        // come here as they would go to it.
        TSignaleurTexte::RemplacerRecepteur(&Recevoir);
        Observe = memo;
        Recus.clear();
        iface = QAccessible::queryAccessibleInterface(memo);
        ASSERT_NE(iface, nullptr);
        texte = iface->textInterface();
        ASSERT_NE(texte, nullptr);
    }
    void TearDown() override
    {
        TSignaleurTexte::RemplacerRecepteur(nullptr);
        Observe = nullptr;
    }

    QAccessibleInterface* iface = nullptr;
    QAccessibleTextInterface* texte = nullptr;
};

TEST_F(MemoAccessible, IsANamedMultiLineEditableTextReadByRange)
{
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Sortie"));
    const QAccessible::State etat = iface->state();
    EXPECT_TRUE(etat.editable);
    EXPECT_TRUE(etat.multiLine);
    EXPECT_TRUE(etat.focusable);
    EXPECT_TRUE(etat.focused);
    EXPECT_NE(iface->editableTextInterface(), nullptr);

    memo->SetText(u"\r\n22/26753 = 1/1217+1/\r\nfin");
    EXPECT_EQ(texte->characterCount(), 25);
    EXPECT_EQ(texte->text(1, 9), QStringLiteral("22/26753"));
    EXPECT_EQ(texte->text(19, 25), QStringLiteral("1/\nfin")); // a line break is one "\n"
    EXPECT_EQ(texte->text(0, -1).size(), 25);
    EXPECT_EQ(iface->text(QAccessible::Value), texte->text(0, 25));
    EXPECT_EQ(texte->cursorPosition(), 25);
    EXPECT_EQ(texte->selectionCount(), 0);

    memo->Selectionner(9, 1);
    int debut = -1, fin = -1;
    EXPECT_EQ(texte->selectionCount(), 1);
    texte->selection(0, &debut, &fin);
    EXPECT_EQ(debut, 1);
    EXPECT_EQ(fin, 9);
    EXPECT_EQ(texte->cursorPosition(), 1);
    // What the screen reader sets is set in the memo.
    texte->setSelection(0, 12, 18);
    EXPECT_EQ(memo->TexteSelectionne(), QStringLiteral("1/1217"));
    texte->setCursorPosition(3);
    EXPECT_EQ(memo->Curseur(), 3u);
    EXPECT_EQ(texte->selectionCount(), 0);
}

TEST_F(MemoAccessible, ItemsAtBeforeAndAfterAnOffset)
{
    // 0 u, 2 ' ', 3 deux, 7 '+', 8 trois, 13 '\n', 14 quatre, 20 end.
    memo->SetText(u"un deux+trois\r\nquatre");
    using B = QAccessible::TextBoundaryType;
    enum Sens { Avant, Sur, Apres };
    struct Cas {
        int offset;
        B type;
        Sens sens;
        const char* attendu;
        int debut, fin;
    };
    const Cas cas[] = {
        {4, QAccessible::CharBoundary, Sur, "e", 4, 5},
        {4, QAccessible::CharBoundary, Avant, "d", 3, 4},
        {4, QAccessible::CharBoundary, Apres, "u", 5, 6},
        {4, QAccessible::WordBoundary, Sur, "deux", 3, 7},
        {9, QAccessible::WordBoundary, Sur, "trois", 8, 13},
        {16, QAccessible::WordBoundary, Sur, "quatre", 14, 20},
        {4, QAccessible::LineBoundary, Sur, "un deux+trois\n", 0, 14},
        {16, QAccessible::LineBoundary, Sur, "quatre", 14, 20},
        {-1, QAccessible::LineBoundary, Sur, "quatre", 14, 20}, // -1: the end of the text
        {16, QAccessible::LineBoundary, Avant, "un deux+trois\n", 0, 14},
        {4, QAccessible::LineBoundary, Apres, "quatre", 14, 20},
        {4, QAccessible::LineBoundary, Avant, "", -1, -1},
        {16, QAccessible::LineBoundary, Apres, "", -1, -1},
        {4, QAccessible::ParagraphBoundary, Sur, "un deux+trois\n", 0, 14},
    };
    for (const Cas& c : cas) {
        int debut = -2, fin = -2;
        const QString t = c.sens == Avant ? texte->textBeforeOffset(c.offset, c.type, &debut, &fin)
                          : c.sens == Sur ? texte->textAtOffset(c.offset, c.type, &debut, &fin)
                                          : texte->textAfterOffset(c.offset, c.type, &debut, &fin);
        const std::string quoi = std::to_string(c.offset) + " " + std::to_string(c.type) + " " + std::to_string(c.sens);
        EXPECT_EQ(t, QString::fromUtf8(c.attendu)) << quoi;
        EXPECT_EQ(debut, c.debut) << quoi;
        EXPECT_EQ(fin, c.fin) << quoi;
    }

    // Lines are the lines shown: a wrapped paragraph gives those Home and End reach.
    std::u16string long_;
    for (int i = 0; i < 60; ++i)
        long_ += u"abcd ";
    memo->SetText(Texte(long_));
    memo->Selectionner(52, 52);
    QTest::keyClick(memo, Qt::Key_Home);
    const int debutVu = static_cast<int>(memo->Curseur());
    QTest::keyClick(memo, Qt::Key_End);
    const int finVu = static_cast<int>(memo->Curseur());
    ASSERT_GT(debutVu, 0);
    ASSERT_LT(finVu, static_cast<int>(long_.size()));
    int debut, fin;
    texte->textAtOffset(52, QAccessible::LineBoundary, &debut, &fin);
    EXPECT_EQ(debut, debutVu);
    EXPECT_EQ(fin, finVu);
    texte->textAfterOffset(52, QAccessible::LineBoundary, &debut, &fin);
    EXPECT_EQ(debut, finVu);
}

TEST_F(MemoAccessible, EditsAsTypedAndCharacterBoxes)
{
    memo->SetText(u"abc");
    QAccessibleEditableTextInterface* edition = iface->editableTextInterface();
    edition->insertText(1, QStringLiteral("x\r\ny"));
    EXPECT_EQ(memo->Text(), u"ax\r\nybc");
    edition->replaceText(0, 2, QStringLiteral("Z"));
    EXPECT_EQ(memo->Text(), u"Z\r\nybc");
    edition->deleteText(1, 2);
    EXPECT_EQ(memo->Text(), u"Zybc");
    ASSERT_TRUE(memo->PeutAnnuler()); // as the user's own edits
    memo->Annuler();
    EXPECT_EQ(memo->Text(), u"Z\r\nybc");

    // The box of a character in view, on the screen, and back.
    const QRect r = texte->characterRect(4);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_TRUE(QRect(memo->mapToGlobal(QPoint(0, 0)), memo->size()).contains(r));
    EXPECT_GT(r.left(), texte->characterRect(3).left());
    EXPECT_EQ(r.top(), texte->characterRect(3).top());
    EXPECT_GT(r.top(), texte->characterRect(0).top()); // second line
    EXPECT_EQ(texte->offsetAtPoint(r.center()), 4);
    EXPECT_EQ(texte->offsetAtPoint(memo->mapToGlobal(QPoint(-5, -5))), -1);
}

TEST_F(MemoAccessible, ReportsInsertionsRemovalsCaretAndSelection)
{
    memo->AjouterLigne(u"2/3 = 1/2+1/6");
    auto inserees = DuType(QAccessible::TextInserted);
    ASSERT_EQ(inserees.size(), 1u); // the line and its line break at once
    EXPECT_EQ(inserees[0].Position, 1);
    EXPECT_EQ(inserees[0].Texte, QStringLiteral("2/3 = 1/2+1/6\n"));
    EXPECT_EQ(inserees[0].Curseur, 15);
    ASSERT_FALSE(DuType(QAccessible::TextCaretMoved).empty());
    EXPECT_EQ(DuType(QAccessible::TextCaretMoved).back().Curseur, 15);

    Recus.clear();
    QTest::keyClicks(memo, "ab");
    inserees = DuType(QAccessible::TextInserted);
    ASSERT_EQ(inserees.size(), 2u);
    EXPECT_EQ(inserees[1].Position, 16);
    EXPECT_EQ(inserees[1].Texte, QStringLiteral("b"));
    EXPECT_EQ(inserees[1].Curseur, 17);

    Recus.clear();
    QTest::keyClick(memo, Qt::Key_Backspace);
    auto retirees = DuType(QAccessible::TextRemoved);
    ASSERT_EQ(retirees.size(), 1u);
    EXPECT_EQ(retirees[0].Position, 16);
    EXPECT_EQ(retirees[0].Texte, QStringLiteral("b"));

    Recus.clear();
    QTest::keyClick(memo, Qt::Key_Left, Qt::ShiftModifier);
    auto choix = DuType(QAccessible::TextSelectionChanged);
    ASSERT_EQ(choix.size(), 1u);
    EXPECT_EQ(choix[0].Position, 15);
    EXPECT_EQ(choix[0].FinSelection, 16);
    EXPECT_EQ(choix[0].Curseur, 15);
    // Typing over the selection: removed, then inserted.
    Recus.clear();
    QTest::keyClicks(memo, "z");
    ASSERT_EQ(Recus.size(), 4u);
    EXPECT_EQ(Recus[0].Type, QAccessible::TextRemoved);
    EXPECT_EQ(Recus[0].Texte, QStringLiteral("a"));
    EXPECT_EQ(Recus[1].Type, QAccessible::TextInserted);
    EXPECT_EQ(Recus[1].Texte, QStringLiteral("z"));
    EXPECT_EQ(Recus[2].Type, QAccessible::TextSelectionChanged);
    EXPECT_EQ(Recus[2].Position, -1);
    EXPECT_EQ(Recus[3].Type, QAccessible::TextCaretMoved);

    // A long result: one event, at its start, with a bounded part of it.
    Recus.clear();
    const std::size_t avant = memo->Taille();
    const Texte resultat = u"4/17 = 1/5+1/29+1/" + Texte(200'000, u'7');
    memo->SetText(memo->Text() + resultat + u"\r\n");
    inserees = DuType(QAccessible::TextInserted);
    ASSERT_EQ(inserees.size(), 1u);
    EXPECT_EQ(inserees[0].Position, static_cast<int>(avant));
    EXPECT_EQ(inserees[0].Texte.size(), static_cast<qsizetype>(TAccessibleTexte::ExtraitMax));
    EXPECT_TRUE(VersQString(resultat).startsWith(inserees[0].Texte));
    EXPECT_EQ(inserees[0].Curseur, static_cast<int>(memo->Taille()));
    EXPECT_TRUE(DuType(QAccessible::TextRemoved).empty());
}

// A 13-million-character result: items around an offset in its middle come
// from that neighbourhood.
TEST_F(MemoAccessible, ItemsInTheMiddleOfAHugeResult)
{
    Texte t = u"\r\n22/26753 = 1/1217+1/";
    const std::size_t chiffres = t.size();
    unsigned graine = 3;
    while (t.size() < 13'000'000) {
        graine = graine * 1103515245u + 12345u;
        t += static_cast<char16_t>(u'1' + (graine >> 16) % 9);
    }
    memo->AjouterTexte(t);
    const int n = texte->characterCount();
    // Both line breaks are one character each: offsets from 2 on are those of t.
    ASSERT_EQ(n, 13'000'000);
    const int milieu = n / 2;
    int debut, fin;
    const QString mot = texte->textAtOffset(milieu, QAccessible::WordBoundary, &debut, &fin);
    EXPECT_EQ(debut, milieu - static_cast<int>(TAccessibleTexte::Voisinage));
    EXPECT_EQ(fin, milieu + static_cast<int>(TAccessibleTexte::Voisinage));
    EXPECT_EQ(mot, texte->text(debut, fin));
    EXPECT_EQ(mot, VersQString(t.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(mot.size()))));
    const QString car = texte->textAtOffset(milieu, QAccessible::CharBoundary, &debut, &fin);
    EXPECT_EQ(car, QString(QChar(t[static_cast<std::size_t>(milieu)])));
    const QString ligne = texte->textAtOffset(milieu, QAccessible::LineBoundary, &debut, &fin);
    EXPECT_LE(debut, milieu);
    EXPECT_GT(fin, milieu);
    EXPECT_LT(ligne.size(), 300);
    EXPECT_EQ(ligne, texte->text(debut, fin));
    EXPECT_TRUE(iface->text(QAccessible::Value).isEmpty()); // never the whole of it
    // Shown on request, the caret staying at the end.
    texte->scrollToSubstring(milieu, milieu + 10);
    EXPECT_LE(memo->PremierVisible(), static_cast<std::size_t>(milieu));
    EXPECT_FALSE(texte->characterRect(milieu).isEmpty());
    EXPECT_EQ(texte->cursorPosition(), n);
    // The word at the start of the digits is the start of the denominator.
    texte->textAtOffset(static_cast<int>(chiffres) + 3, QAccessible::WordBoundary, &debut, &fin);
    EXPECT_EQ(debut, static_cast<int>(chiffres));
}

} // namespace
