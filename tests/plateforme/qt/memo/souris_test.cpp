// The mouse and drag and drop that the memo and the edit box share, through their
// widgets: the same gestures in both.
#include <gtest/gtest.h>

#include <QMimeData>
#include <QMouseEvent>
#include <QTest>

#include "Nilf_edit.h"
#include "Nilf_memo.h"
#include "Nilf_selection_primaire.h"
#include "appli.h"
#include "attente.h"

namespace {

template <class W>
class Souris : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFont police(QStringLiteral("DejaVu Sans"));
        police.setPixelSize(11);
        fenetre.setFont(police);
        fenetre.resize(300, 120);
        w = new W(&fenetre);
        w->setGeometry(10, 10, 240, 80);
        fenetre.show();
        ASSERT_TRUE(AttendreExposee(&fenetre));
        w->setFocus();
        TSelectionPrimaire::Installer(&primaire);
        w->SetText(Texte(u"un deux trois"));
    }
    void TearDown() override { TSelectionPrimaire::Installer(nullptr); }
    // A point on the character boundary at pos.
    QPoint Point(std::size_t pos) const
    {
        const QRect r = w->RectCaractere(pos);
        return {r.left(), r.center().y()};
    }
    void Bouger(QPoint p)
    {
        QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    QWidget fenetre;
    W* w = nullptr;
    TSelectionPrimaireLocale primaire;
};

using Widgets = ::testing::Types<TEdit, TMemo>;
TYPED_TEST_SUITE(Souris, Widgets);

// Text dragged over and away changes nothing; dropped, it goes where the mouse is, the caret
// after it.
TYPED_TEST(Souris, TextDraggedOverLeavesTheSelectionAndGoesWhereDropped)
{
    auto* w = this->w;
    w->Selectionner(3, 7);
    QMimeData donnees;
    donnees.setText(QStringLiteral("9"));
    QDragEnterEvent entree(this->Point(1), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &entree);
    EXPECT_TRUE(entree.isAccepted());
    QDragMoveEvent survol(this->Point(10), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &survol);
    QDragLeaveEvent sortie;
    QApplication::sendEvent(w, &sortie);
    EXPECT_EQ(w->Ancre(), 3u);
    EXPECT_EQ(w->Curseur(), 7u);
    QApplication::sendEvent(w, &entree);
    QDropEvent depot(this->Point(8), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &depot);
    EXPECT_EQ(w->Text(), u"un deux 9trois");
    EXPECT_EQ(w->Curseur(), 9u);
}

// Pressed on the selection: released where it was pressed, the caret goes there; moved
// far, the selection is dragged out (dropped nowhere here, all stays as it was).
TYPED_TEST(Souris, APressOnTheSelectionPlacesTheCaretOrDragsIt)
{
    auto* w = this->w;
    w->Selectionner(3, 7);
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

// The primary selection goes in where the middle button is released.
TYPED_TEST(Souris, AMiddleClickPastesWhereReleased)
{
    auto* w = this->w;
    this->primaire.Definir(QStringLiteral("9"));
    QTest::mousePress(w, Qt::MiddleButton, {}, this->Point(2));
    EXPECT_EQ(w->Text(), u"un deux trois");
    QTest::mouseRelease(w, Qt::MiddleButton, {}, this->Point(8));
    EXPECT_EQ(w->Text(), u"un deux 9trois");
    EXPECT_EQ(w->Curseur(), 9u);
}

} // namespace
