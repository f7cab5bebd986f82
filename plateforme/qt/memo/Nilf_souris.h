// The mouse and drag and drop of the memo and the edit box, one pair of hands for
// both: the widget's mouse events handed to the gestures (TGestes) with the
// toolkit's settings, the timer that carries a drag held past the edge, the
// selection dragged out, and text dropped in (moved within the widget when it
// comes from its own selection). The widget answers what lies at a point
// (TVueSouris) and draws the caret of a drop.
#pragma once

#include <QBasicTimer>
#include <QObject>
#include <cstddef>
#include <optional>

#include "Nilf_gestes.h"

class QEvent;
class QWidget;
class TEditeur;

// What the widget under the mouse answers and does.
class TVueSouris : public TVueGestes {
public:
    // The selection [ancre, curseur) set by the mouse, as a move by the user.
    virtual void ChoisirALaSouris(std::size_t ancre, std::size_t curseur, bool finDeLigne) = 0;
    // Where text dragged over the widget would go, to be drawn; none once it left.
    virtual void MontrerDepot(std::optional<std::size_t> pos) = 0;

protected:
    ~TVueSouris() = default;
};

class TSourisEditeur : public QObject, private TCibleGestes {
public:
    // Sees widget's mouse, drag and focus events before it does.
    TSourisEditeur(QWidget* widget, TEditeur& ed, TVueSouris& vue);

    // The gesture under way is given up, nothing published (the text was replaced).
    void Abandonner() { Gestes.Abandonner(); }

private:
    bool eventFilter(QObject* objet, QEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    bool Deposer(QEvent* e);

    std::size_t Ancre() const override;
    std::size_t Curseur() const override;
    void Choisir(std::size_t ancre, std::size_t curseur, bool finDeLigne) override;
    void Publier() override;
    void CollerPrimaire(std::size_t pos) override;
    void GlisserSelection() override;
    void Defilement(bool marche) override;

    QWidget* Widget;
    TEditeur& Ed;
    TVueSouris& Vue;
    TGestes Gestes{Vue, *this};
    QBasicTimer Minuterie; // a drag held past the edge goes on every 50 ms
    bool DeposeIci = false; // the selection dragged out was dropped on the widget itself
};
