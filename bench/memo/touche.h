// A key pressed and released on a widget, as the keyboard sends it.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

inline void Touche(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& texte = {})
{
    QKeyEvent appui(QEvent::KeyPress, k, m, texte);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, k, m, texte);
    QApplication::sendEvent(w, &relache);
}
