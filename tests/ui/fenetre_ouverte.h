// The main window built, shown and active for each test, then freed, with no run left behind
// and the worker's starts no longer held; and the two texts typed in their boxes.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <utility>

#include "Nilf_algo.h"
#include "Nilf_princeps.h"
#include "Nilf_thread.h"
#include "attente.h"

class TFenetreOuverte : public ::testing::Test {
protected:
    void SetUp() override
    {
        ALaLigne = false;
        Princeps = new TPrinceps;
        Princeps->show();
        Princeps->activateWindow();
        ASSERT_TRUE(AttendreActive(Princeps));
    }
    void TearDown() override
    {
        TThread::RetenirDemarrages(false);
        delete Princeps;
        EXPECT_EQ(AlgoEnCours, nullptr);
    }
};

// Types num and den in their boxes over what they held, as the user would.
inline void Saisir(const QString& num, const QString& den)
{
    for (auto [boite, texte] : {std::pair{Princeps->edNum, num}, std::pair{Princeps->edDen, den}}) {
        boite->setFocus();
        boite->ToutSelectionner();
        QTest::keyClick(boite, Qt::Key_Delete);
        QTest::keyClicks(boite, texte);
    }
}
