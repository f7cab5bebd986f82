// What the children of the memo's and the edit box's benchmarks share: their
// window, in the font their tables name, and a key typed as the keyboard
// sends it.
#pragma once

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

// DejaVu Sans at 11 pixels, the window largeur x hauteur.
inline void PreparerFenetre(QWidget& fenetre, int largeur, int hauteur)
{
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(11);
    fenetre.setFont(police);
    fenetre.resize(largeur, hauteur);
}

// A key pressed and released on w.
inline void Touche(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& texte = {})
{
    QKeyEvent appui(QEvent::KeyPress, k, m, texte);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, k, m, texte);
    QApplication::sendEvent(w, &relache);
}
