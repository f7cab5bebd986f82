// A shown memo or edit box with the focus, at the size the main window gives it, in a
// window with a known font.
#pragma once

#include <gtest/gtest.h>

#include <QFont>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "Nilf_edit.h"
#include "Nilf_memo.h"
#include "appli.h"
#include "attente.h"

// The window's size and the widget's place in it.
template <class W>
struct Place;
template <>
struct Place<TEdit> {
    static QSize Fenetre() { return {300, 60}; }
    static QRect Widget() { return {10, 10, 121, 21}; }
};
template <>
struct Place<TMemo> {
    static QSize Fenetre() { return {400, 200}; }
    static QRect Widget() { return {0, 0, 300, 120}; }
};

template <class W>
class Affiche : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFont police(QStringLiteral("DejaVu Sans"));
        police.setPixelSize(11);
        fenetre.setFont(police);
        fenetre.resize(Place<W>::Fenetre());
        w = new W(&fenetre);
        w->setGeometry(Place<W>::Widget());
        fenetre.show();
        ASSERT_TRUE(AttendreExposee(&fenetre));
        w->setFocus();
    }

    QWidget fenetre;
    W* w = nullptr;
};
