#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QTest>

#include "Nilf_memo.h"
#include "appli.h"

namespace {

using Memo = ::testing::Test;

TEST_F(Memo, StartsWithOneEmptyLineAndAppendsLines)
{
    TMemo m;
    EXPECT_EQ(m.Text(), u"\r\n");
    m.AjouterLigne(u"2/3 = 1/2+1/6");
    m.AjouterLigne(u"");
    EXPECT_EQ(m.Text(), u"\r\n2/3 = 1/2+1/6\r\n\r\n");
}

TEST_F(Memo, SetTextKeepsLineBreaksAndCompletesTheLastLineOnAppend)
{
    TMemo m;
    m.SetText(u"a\r\nb\nc\rd");
    EXPECT_EQ(m.Text(), u"a\r\nb\r\nc\r\nd");
    m.AjouterLigne(u"e");
    EXPECT_EQ(m.Text(), u"a\r\nb\r\nc\r\nd\r\ne\r\n");
    m.SetText(u"");
    EXPECT_EQ(m.Text(), u"");
}

TEST_F(Memo, LeavesTheWindowShortcutsToTheWindow)
{
    QMainWindow fenetre;
    auto* memo = new TMemo(&fenetre);
    fenetre.setCentralWidget(memo);
    int stops = 0;
    auto* stop = new QAction(&fenetre);
    stop->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    fenetre.addAction(stop);
    QObject::connect(stop, &QAction::triggered, [&] { ++stops; });
    fenetre.show();
    fenetre.activateWindow();
    memo->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));

    QTest::keyClicks(memo->focusWidget(), "ab");
    QTest::keyClick(memo->focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(memo->Text(), u"ab\r\n");
}

} // namespace
