// What the memo and the edit box both do with their text, as the user drives them: typing
// and deleting, words, the selection and its text, the clipboard, undo and redo, the context
// menu, a change the memory refuses, the primary selection and the middle click, the input
// method, text dragged over and dropped in, a press on the selection, focus. What differs
// (lines, pages, wrapping, the view, Return, the box's selection on focus, clicks and drags
// that select) is in each one's own file.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Nilf_memo_tampon.h"
#include "Nilf_selection_primaire.h"
#include "Nilf_texte_qt.h"
#include "affiche.h"

namespace {

// A menu entry's title without its shortcut and its accelerator mark.
QString Titre(const QAction* a) { return a->text().section(u'\t', 0, 0).remove(u'&'); }

std::string Lisible(std::u16string_view t) { return VersQString(Texte(t)).toStdString(); }

template <class W>
class Editable : public Affiche<W> {
protected:
    void SetUp() override
    {
        Affiche<W>::SetUp();
        TSelectionPrimaire::Installer(&primaire);
    }
    void TearDown() override { TSelectionPrimaire::Installer(nullptr); }

    void Ecrire(std::u16string_view t, std::size_t ancre, std::size_t curseur)
    {
        this->w->SetText(Texte(t));
        this->w->Selectionner(ancre, curseur);
    }
    void Touche(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(this->w, k, m); }
    QRect Curseur() const { return this->w->inputMethodQuery(Qt::ImCursorRectangle).toRect(); }
    // A point on the character boundary at pos (in view).
    QPoint Point(std::size_t pos)
    {
        const std::size_t a = this->w->Ancre(), c = this->w->Curseur();
        this->w->Selectionner(pos, pos);
        const QRect r = Curseur();
        this->w->Selectionner(a, c);
        return {r.x(), r.center().y()};
    }
    // The mouse moved to p with the left button held.
    void Bouger(QPoint p)
    {
        QMouseEvent e(QEvent::MouseMove, p, this->w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(this->w, &e);
    }
    // The context menu's entries by title.
    std::map<QString, QAction*> Menu(std::unique_ptr<QMenu>& menu)
    {
        menu.reset(this->w->CreerMenuContextuel(nullptr));
        std::map<QString, QAction*> actions;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                actions[Titre(a)] = a;
        return actions;
    }

    TSelectionPrimaireLocale primaire;
};

// CTest names each case by its widget: Editable.KeysEditTheText<TEdit>.
using Widgets = ::testing::Types<TEdit, TMemo>;
TYPED_TEST_SUITE(Editable, Widgets);

TYPED_TEST(Editable, KeysEditTheText)
{
    auto* w = this->w;
    struct Cas {
        const char16_t* avant;
        std::size_t ancre, curseur;
        std::function<void()> touches;
        const char16_t* apres;
        std::size_t curseurApres;
    };
    const auto BS = Qt::Key_Backspace;
    const auto Del = Qt::Key_Delete;
    const auto C = Qt::ControlModifier;
    const Cas cas[] = {
        {u"", 0, 0, [&] { QTest::keyClicks(w, "12 a"); }, u"12 a", 4},
        {u"xy", 1, 1, [&] { QTest::sendKeyEvent(QTest::Click, w, Qt::Key_Eacute, QStringLiteral("\u00e9"), {}); },
         u"x\u00e9y", 2},
        {u"123", 2, 2, [&] { this->Touche(BS); }, u"13", 1},
        {u"123", 1, 1, [&] { this->Touche(Del); }, u"13", 1},
        {u"123", 0, 0, [&] { this->Touche(BS); }, u"123", 0},
        {u"123", 3, 3, [&] { this->Touche(Del); }, u"123", 3},
        {u"123456", 1, 4, [&] { QTest::keyClicks(w, "9"); }, u"1956", 2}, // replaces the selection
        {u"123456", 4, 1, [&] { this->Touche(BS); }, u"156", 1},
        {u"123456", 1, 4, [&] { this->Touche(Del); }, u"156", 1},
        {u"12 345 678", 6, 6, [&] { this->Touche(BS, C); }, u"12  678", 3},
        {u"un deux trois", 8, 8, [&] { this->Touche(BS, C); }, u"un trois", 3},
        {u"12 345 678", 3, 3, [&] { this->Touche(Del, C); }, u"12 678", 3},
        {u"a\U0001F600b", 3, 3, [&] { this->Touche(BS); }, u"ab", 1}, // a surrogate pair goes whole
        {u"a\r\nb", 2, 2, [&] { this->Touche(BS); }, u"ab", 1},       // a line break is one character
        {u"a\r\nb", 1, 1, [&] { this->Touche(Del); }, u"ab", 1},
        {u"12", 2, 2, [&] { this->Touche(Qt::Key_Tab); }, u"12", 2}, // Tab is not text
    };
    for (const Cas& c : cas) {
        this->Ecrire(c.avant, c.ancre, c.curseur);
        w->setFocus();
        c.touches();
        EXPECT_EQ(w->Text(), c.apres) << Lisible(c.avant);
        EXPECT_EQ(w->Curseur(), c.curseurApres) << Lisible(c.avant);
        EXPECT_EQ(w->Ancre(), c.curseurApres) << Lisible(c.avant);
    }
}

TYPED_TEST(Editable, LeavesTheWindowShortcutsToTheWindow)
{
    QMainWindow principale;
    auto* w = new TypeParam(&principale);
    principale.setCentralWidget(w);
    std::map<int, int> declenchees;
    const QKeyCombination raccourcis[] = {Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_L, QKeyCombination(Qt::Key_F9),
                                          QKeyCombination(Qt::Key_F1)};
    for (QKeyCombination k : raccourcis) {
        auto* a = new QAction(&principale);
        a->setShortcut(QKeySequence(k));
        principale.addAction(a);
        QObject::connect(a, &QAction::triggered, [&declenchees, k] { ++declenchees[k.toCombined()]; });
    }
    principale.show();
    principale.activateWindow();
    w->setFocus();
    ASSERT_TRUE(AttendreActive(&principale));

    w->SetText(u"");
    QTest::keyClicks(w, "12");
    for (QKeyCombination k : raccourcis)
        QTest::keyClick(w, k.key(), k.keyboardModifiers());
    EXPECT_EQ(declenchees.size(), 4u);
    for (auto [k, n] : declenchees)
        EXPECT_EQ(n, 1) << k;
    EXPECT_EQ(w->Text(), u"12"); // Ctrl+Z did not undo the typing
}

TYPED_TEST(Editable, KeysMoveTheCaretAndSelect)
{
    auto* w = this->w;
    // 0 '1', 1 '2', 2 ' ', 3 '3'..5 '5', 6 '+', 7 '6'..8 '7', 9 ' ', 10 '\U0001F600' (2), 12 end
    const char16_t* t = u"12 345+67 \U0001F600";
    struct Cas {
        std::size_t ancre, curseur;
        Qt::Key touche;
        Qt::KeyboardModifiers mods;
        std::size_t ancreApres, curseurApres;
    };
    const auto S = Qt::ShiftModifier;
    const auto C = Qt::ControlModifier;
    const Cas cas[] = {
        {0, 0, Qt::Key_Right, {}, 1, 1},        {0, 0, Qt::Key_Left, {}, 0, 0},
        {10, 10, Qt::Key_Right, {}, 12, 12},    {12, 12, Qt::Key_Left, {}, 10, 10},
        {0, 0, Qt::Key_Right, C, 3, 3},         {3, 3, Qt::Key_Right, C, 6, 6},
        {6, 6, Qt::Key_Right, C, 7, 7},         {7, 7, Qt::Key_Right, C, 10, 10},
        {10, 10, Qt::Key_Left, C, 7, 7},        {7, 7, Qt::Key_Left, C, 6, 6},
        {4, 4, Qt::Key_Left, C, 3, 3},          {3, 3, Qt::Key_Left, C, 0, 0},
        {5, 5, Qt::Key_Home, {}, 0, 0},         {5, 5, Qt::Key_End, {}, 12, 12},
        {5, 5, Qt::Key_Home, C, 0, 0},          {5, 5, Qt::Key_End, C, 12, 12},
        {2, 8, Qt::Key_Left, {}, 2, 2},         {8, 2, Qt::Key_Right, {}, 8, 8}, // an arrow ends a selection at its side
        {3, 3, Qt::Key_Right, S, 3, 4},         {3, 4, Qt::Key_Left, S, 3, 3},
        {3, 3, Qt::Key_Right, S | C, 3, 6},     {7, 7, Qt::Key_Left, S | C, 7, 6},
        {4, 4, Qt::Key_Home, S, 4, 0},          {4, 4, Qt::Key_End, S, 4, 12},
        {4, 4, Qt::Key_A, C, 0, 12},
    };
    for (const Cas& c : cas) {
        this->Ecrire(t, c.ancre, c.curseur);
        this->primaire.Definir(QString());
        this->Touche(c.touche, c.mods);
        EXPECT_EQ(w->Ancre(), c.ancreApres) << c.ancre << " " << c.curseur << " " << c.touche;
        EXPECT_EQ(w->Curseur(), c.curseurApres) << c.ancre << " " << c.curseur << " " << c.touche;
        // A selection made with the keys is the primary selection.
        if (c.ancreApres != c.curseurApres) {
            EXPECT_EQ(this->primaire.Texte(), w->TexteSelectionne());
        }
    }
}

TYPED_TEST(Editable, CutCopyAndPasteGoThroughTheClipboardAndKeepLineBreaks)
{
    auto* w = this->w;
    const auto C = Qt::ControlModifier;
    QClipboard* presse = QGuiApplication::clipboard();
    this->Ecrire(u"12345", 1, 3);
    this->Touche(Qt::Key_C, C);
    EXPECT_EQ(presse->text(), QStringLiteral("23"));
    EXPECT_EQ(w->Text(), u"12345");
    this->Touche(Qt::Key_X, C);
    EXPECT_EQ(presse->text(), QStringLiteral("23"));
    EXPECT_EQ(w->Text(), u"145");
    this->Touche(Qt::Key_End);
    this->Touche(Qt::Key_V, C);
    EXPECT_EQ(w->Text(), u"14523");
    EXPECT_EQ(w->Curseur(), 5u);
    // Over a selection; then without a selection nothing is copied.
    w->Selectionner(0, 2);
    this->Touche(Qt::Key_V, C);
    EXPECT_EQ(w->Text(), u"2352" u"3");
    this->Touche(Qt::Key_C, C);
    EXPECT_EQ(presse->text(), QStringLiteral("23"));
    // Several lines pasted keep every character; each kind of line break is one.
    presse->setText(QStringLiteral("1\r\n2\n3\r4 x"));
    this->Ecrire(u"", 0, 0);
    this->Touche(Qt::Key_V, C);
    EXPECT_EQ(w->Text(), u"1\r\n2\r\n3\r\n4 x");
    EXPECT_EQ(w->Taille(), 9u);
    EXPECT_EQ(w->Curseur(), 9u);
    // What is copied out is plain lines, a line break selected as one character.
    this->Ecrire(u"ab\r\ncd\r\n", 0, 0);
    for (int i = 0; i < 4; ++i)
        this->Touche(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(w->TexteSelectionne(), QStringLiteral("ab\nc"));
    this->Touche(Qt::Key_C, C);
    EXPECT_EQ(presse->text(), QStringLiteral("ab\nc"));
    this->Touche(Qt::Key_Left, Qt::ShiftModifier);
    this->Touche(Qt::Key_C, C);
    EXPECT_EQ(presse->text(), QStringLiteral("ab\n"));
    this->Touche(Qt::Key_A, C);
    this->Touche(Qt::Key_C, C);
    EXPECT_EQ(presse->text(), QStringLiteral("ab\ncd\n"));
    EXPECT_EQ(w->Text(), u"ab\r\ncd\r\n");
}

TYPED_TEST(Editable, ACharacterAboveLatin1TypedInTheMiddleCopiesAndUndoesAsAnyOther)
{
    // The text is kept a byte a character until the euro sign goes in; nothing shows it.
    auto* w = this->w;
    QClipboard* presse = QGuiApplication::clipboard();
    const std::u16string avant = u"27/18294823 = 1/677587+\r\nNum\u00e9rateur 1234567890";
    this->Ecrire(avant, 28, 28);
    ASSERT_FALSE(w->TexteLarge());
    QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(u'\u20ac'));
    QApplication::sendEvent(w, &euro);
    EXPECT_TRUE(w->TexteLarge());
    EXPECT_EQ(w->Text(), u"27/18294823 = 1/677587+\r\nNum\u00e9\u20acrateur 1234567890");
    EXPECT_EQ(w->Curseur(), 29u);
    w->Selectionner(16, 40);
    this->Touche(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(presse->text(), QString::fromStdU16String(u"677587+\nNum\u00e9\u20acrateur 1234"));
    this->Touche(Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(w->Text(), avant);
    w->Selectionner(16, 40);
    this->Touche(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(presse->text(), QString::fromStdU16String(u"677587+\nNum\u00e9rateur 12345"));
}

TYPED_TEST(Editable, PrimarySelectionIsPastedWithAMiddleClickWhereTheMouseIs)
{
    auto* w = this->w;
    // 0 un, 3 deux, 8 trois, 13 end.
    this->Ecrire(u"un deux trois", 3, 3);
    this->Touche(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(this->primaire.Texte(), QStringLiteral("deux "));
    // A click elsewhere leaves it; the clipboard is not the primary selection.
    QTest::mouseClick(w, Qt::LeftButton, {}, this->Point(1));
    EXPECT_EQ(this->primaire.Texte(), QStringLiteral("deux "));
    QGuiApplication::clipboard()->setText(QStringLiteral("presse"));
    QTest::mouseClick(w, Qt::MiddleButton, {}, this->Point(11));
    EXPECT_EQ(w->Text(), u"un deux trodeux is");
    EXPECT_EQ(w->Curseur(), 16u);
    ASSERT_TRUE(w->PeutAnnuler());
    w->Annuler();
    EXPECT_EQ(w->Text(), u"un deux trois");
    // Another program's selection goes in the same way, where the button is released.
    this->primaire.Definir(QStringLiteral("99"));
    QTest::mousePress(w, Qt::MiddleButton, {}, this->Point(8));
    EXPECT_EQ(w->Text(), u"un deux trois");
    QTest::mouseRelease(w, Qt::MiddleButton, {}, this->Point(2));
    EXPECT_EQ(w->Text(), u"un99 deux trois");
    EXPECT_EQ(w->Curseur(), 4u);
    // Everything selected is offered too, in plain lines.
    this->Ecrire(u"un\r\ndeux", 0, 0);
    this->Touche(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(this->primaire.Texte(), QStringLiteral("un\ndeux"));
}

TYPED_TEST(Editable, ContextMenuEditsUndoesAndRedoes)
{
    auto* w = this->w;
    this->Ecrire(u"123", 3, 3);
    QTest::keyClicks(w, "45");
    std::unique_ptr<QMenu> menu;
    auto actions = this->Menu(menu);
    QStringList titres;
    for (QAction* a : menu->actions())
        titres << (a->isSeparator() ? QStringLiteral("-") : Titre(a));
    EXPECT_EQ(titres, (QStringList{"Annuler", QString::fromUtf8("Rétablir"), "-", "Couper", "Copier", "Coller",
                                   "Supprimer", "-", QString::fromUtf8("Tout sélectionner")}));
    struct Etat {
        const char* titre;
        bool actif;
    };
    for (const Etat& e : {Etat{"Annuler", true}, Etat{"Rétablir", false}, Etat{"Couper", false},
                          Etat{"Copier", false}, Etat{"Supprimer", false}, Etat{"Tout sélectionner", true}})
        EXPECT_EQ(actions[QString::fromUtf8(e.titre)]->isEnabled(), e.actif) << e.titre;
    actions["Annuler"]->trigger(); // both digits typed in a row go at once
    EXPECT_EQ(w->Text(), u"123");
    actions = this->Menu(menu);
    ASSERT_TRUE(actions[QString::fromUtf8("Rétablir")]->isEnabled());
    actions[QString::fromUtf8("Rétablir")]->trigger();
    EXPECT_EQ(w->Text(), u"12345");
    EXPECT_EQ(w->Curseur(), 5u);

    w->Selectionner(0, 2);
    actions = this->Menu(menu);
    ASSERT_TRUE(actions["Supprimer"]->isEnabled());
    actions["Supprimer"]->trigger();
    EXPECT_EQ(w->Text(), u"345");
    actions["Tout sélectionner"]->trigger();
    EXPECT_EQ(w->TexteSelectionne(), QStringLiteral("345"));
    actions["Copier"]->trigger();
    actions["Couper"]->trigger();
    EXPECT_EQ(w->Text(), u"");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("345"));
    actions = this->Menu(menu);
    ASSERT_TRUE(actions["Coller"]->isEnabled());
    actions["Coller"]->trigger();
    actions["Coller"]->trigger();
    EXPECT_EQ(w->Text(), u"345345");
    // Undo walks back through paste, cut and delete and restores the selection;
    // Alt+Backspace undoes and the platform's redo key redoes, Ctrl+Z being the window's.
    for (int i = 0; i < 3; ++i)
        w->Annuler();
    this->Touche(Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(w->Text(), u"12345");
    EXPECT_EQ(w->TexteSelectionne(), QStringLiteral("12"));
    const QKeySequence retablir = QKeySequence::keyBindings(QKeySequence::Redo).value(0);
    ASSERT_FALSE(retablir.isEmpty());
    this->Touche(retablir[0].key(), retablir[0].keyboardModifiers());
    EXPECT_EQ(w->Text(), u"345");
    // A change made after an undo forgets what could be redone.
    w->Annuler();
    QTest::keyClicks(w, "0");
    EXPECT_FALSE(w->PeutRetablir());

    // A right click opens that menu, with its two separators.
    QStringList vus;
    QTimer::singleShot(0, [&vus] {
        if (auto* ouvert = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : ouvert->actions())
                vus << Titre(a);
            ouvert->close();
        }
    });
    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w, &clic);
    EXPECT_EQ(vus.size(), 9);
    EXPECT_TRUE(vus.contains(QString::fromUtf8("Rétablir")));
}

TYPED_TEST(Editable, TypingInARowIsOneStepToUndoAndAMoveOfTheCaretEndsIt)
{
    auto* w = this->w;
    const auto BS = Qt::Key_Backspace;
    const auto Del = Qt::Key_Delete;
    const struct {
        const char* nom;
        std::size_t curseur; // in "12345"
        std::function<void()> touches;
        std::vector<std::u16string> etapes; // the text, then after each undo
    } cas[] = {
        {"frappe", 5, [&] { QTest::keyClicks(w, "67"); }, {u"1234567", u"12345"}},
        {"retour", 5, [&] { this->Touche(BS); this->Touche(BS); }, {u"123", u"12345"}},
        {"suppression", 0, [&] { this->Touche(Del); this->Touche(Del); }, {u"345", u"12345"}},
        {"frappe puis retour", 5, [&] { QTest::keyClicks(w, "6"); this->Touche(BS); }, {u"12345", u"123456", u"12345"}},
        {"retour puis frappe", 5, [&] { this->Touche(BS); QTest::keyClicks(w, "x"); }, {u"1234x", u"1234", u"12345"}},
        {"curseur bouge", 5,
         [&] {
             QTest::keyClicks(w, "6");
             this->Touche(Qt::Key_Left);
             this->Touche(Qt::Key_Right);
             QTest::keyClicks(w, "7");
         },
         {u"1234567", u"123456", u"12345"}},
        {"ailleurs", 5,
         [&] {
             QTest::keyClicks(w, "6");
             w->Selectionner(0, 0);
             QTest::keyClicks(w, "0");
         },
         {u"0123456", u"123456", u"12345"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        this->Ecrire(u"12345", c.curseur, c.curseur);
        c.touches();
        EXPECT_EQ(w->Text(), c.etapes[0]);
        for (std::size_t i = 1; i < c.etapes.size(); ++i) {
            w->Annuler();
            EXPECT_EQ(w->Text(), c.etapes[i]) << i;
        }
    }
}

// The primary selection of another program, which memory cannot take.
class TSelectionDemesuree : public TSelectionPrimaire {
public:
    bool Disponible() const override { return true; }
    QString Texte() const override { throw std::bad_alloc(); }
    void Definir(std::unique_ptr<TSourceSelection>) override {}
};

TYPED_TEST(Editable, AChangeTheMemoryRefusesLeavesTheTextAndIsSaid)
{
    auto* w = this->w;
    QString dit;
    QObject::connect(&w->Edition(), &TEditeur::Refus, [&dit](const QString& m) { dit = m; });
    TSelectionDemesuree demesuree;
    const struct {
        const char* nom;
        std::function<void()> changer;
    } cas[] = {
        {"coller",
         [&] {
             QGuiApplication::clipboard()->setText(QString(4'000'000, u'5'));
             TTampon::RefuserAuDela(std::size_t{1} << 20);
             this->Touche(Qt::Key_V, Qt::ControlModifier);
             TTampon::RefuserAuDela(SIZE_MAX);
         }},
        {"clic du milieu",
         [&] {
             TSelectionPrimaire::Installer(&demesuree);
             QTest::mouseClick(w, Qt::MiddleButton, {}, this->Point(2));
             TSelectionPrimaire::Installer(&this->primaire);
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        dit.clear();
        this->Ecrire(u"abcdef", 2, 2);
        QTest::keyClicks(w, "x");
        w->Selectionner(3, 5);
        c.changer();
        EXPECT_EQ(w->Text(), u"abxcdef");
        EXPECT_TRUE(dit.contains(QString::fromUtf8("mémoire"))) << dit.toStdString();
        EXPECT_FALSE(dit.contains(QStringLiteral("Calculs")));
        w->Annuler(); // the typing before, not a change that never was
        EXPECT_EQ(w->Text(), u"abcdef");
    }
}

TYPED_TEST(Editable, InputMethodCommitsAndShowsPreedit)
{
    auto* w = this->w;
    this->Ecrire(u"12", 1, 1);
    QInputMethodEvent preedition(QStringLiteral("ni"), {});
    QApplication::sendEvent(w, &preedition);
    EXPECT_EQ(w->Text(), u"12"); // composing text is not in the text yet
    QInputMethodEvent validation;
    validation.setCommitString(QStringLiteral("\u4f60"));
    QApplication::sendEvent(w, &validation);
    EXPECT_EQ(w->Text(), u"1\u4f602");
    EXPECT_EQ(w->inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("1\u4f602"));
    EXPECT_EQ(w->inputMethodQuery(Qt::ImCursorPosition).toInt(), 2);
    EXPECT_TRUE(w->rect().contains(this->Curseur()));
}

TYPED_TEST(Editable, TextDroppedGoesWhereTheMouseIs)
{
    auto* w = this->w;
    QMimeData donnees;
    donnees.setText(QStringLiteral("9\n9"));
    // Dragged over and away, it changes neither the text nor the selection.
    this->Ecrire(u"123456", 1, 3);
    QDragEnterEvent survol(this->Point(1), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &survol);
    QDragMoveEvent passe(this->Point(5), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &passe);
    QDragLeaveEvent sortie;
    QApplication::sendEvent(w, &sortie);
    EXPECT_EQ(w->Text(), u"123456");
    EXPECT_EQ(w->Ancre(), 1u);
    EXPECT_EQ(w->Curseur(), 3u);
    // From another program, copied or moved: the text goes in all the same.
    for (const Qt::DropActions actions : {Qt::DropActions(Qt::CopyAction), Qt::CopyAction | Qt::MoveAction}) {
        this->Ecrire(u"123456", 0, 0);
        QDragEnterEvent entree(this->Point(1), actions, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &entree);
        EXPECT_TRUE(entree.isAccepted());
        QDragMoveEvent passage(this->Point(2), actions, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &passage);
        EXPECT_TRUE(passage.isAccepted());
        QDropEvent depot(this->Point(4), actions, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &depot);
        EXPECT_TRUE(depot.isAccepted());
        EXPECT_EQ(w->Text(), u"12349\r\n956");
        EXPECT_EQ(w->Curseur(), 7u);
        w->Annuler();
        EXPECT_EQ(w->Text(), u"123456");
    }
    // What is not text is refused.
    QMimeData image;
    image.setImageData(QImage(2, 2, QImage::Format_RGB32));
    QDragEnterEvent refus(this->Point(1), Qt::CopyAction, &image, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &refus);
    EXPECT_FALSE(refus.isAccepted());
}

// Pressed on the selection: released where it was pressed, the caret goes there; moved
// far, the selection is dragged out (dropped nowhere here, all stays as it was).
TYPED_TEST(Editable, APressOnTheSelectionPlacesTheCaretOrDragsIt)
{
    auto* w = this->w;
    this->Ecrire(u"un deux trois", 3, 7);
    QTest::mouseClick(w, Qt::LeftButton, {}, this->Point(5));
    EXPECT_EQ(w->Ancre(), 5u);
    EXPECT_EQ(w->Curseur(), 5u);
    w->Selectionner(3, 7);
    QTest::mousePress(w, Qt::LeftButton, {}, this->Point(5));
    this->Bouger(this->Point(12));
    QTest::mouseRelease(w, Qt::LeftButton, {}, this->Point(12));
    EXPECT_EQ(w->Text(), u"un deux trois");
    EXPECT_EQ(w->Ancre(), 3u);
    EXPECT_EQ(w->Curseur(), 7u);
}

TYPED_TEST(Editable, TheCaretShowsWithTheFocusAndLeavingItEndsADrag)
{
    auto* w = this->w;
    this->fenetre.activateWindow();
    ASSERT_TRUE(AttendreActive(&this->fenetre));
    this->Ecrire(u"123 456", 0, 0);
    // Without the focus no caret is drawn: where it stands changes nothing on screen.
    auto image = [&](std::size_t pos) {
        w->Selectionner(pos, pos);
        return w->grab().toImage();
    };
    w->setFocus();
    EXPECT_NE(image(1), image(5));
    w->clearFocus();
    EXPECT_EQ(image(1), image(5));
    w->setFocus();
    EXPECT_NE(image(1), image(5));

    // The focus gone in the middle of a drag ends it: the mouse moved after selects nothing.
    const QPoint a = this->Point(1), b = this->Point(5);
    QTest::mousePress(w, Qt::LeftButton, {}, a);
    ASSERT_EQ(w->Curseur(), 1u);
    w->clearFocus();
    QMouseEvent glisse(QEvent::MouseMove, b, w->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &glisse);
    QTest::mouseRelease(w, Qt::LeftButton, {}, b);
    EXPECT_EQ(w->Ancre(), 1u);
    EXPECT_EQ(w->Curseur(), 1u);
}

} // namespace
