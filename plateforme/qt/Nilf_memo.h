// Output memo of the main window: an editable multi-line text box that wraps
// long lines and has no scroll bars. Line breaks are "\r\n" on its interface.
#pragma once

#include <QWidget>

#include "Nilf_texte.h"

class QPlainTextEdit;

class TMemo : public QWidget {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

    // Appends ligne and a line break (after one, if the text does not end with one).
    void AjouterLigne(const Texte& ligne);
    // The whole text, line breaks as "\r\n".
    Texte Text() const;
    // Replaces the whole text; "\r\n", lone "\n" and lone "\r" are line breaks.
    void SetText(const Texte& texte);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QPlainTextEdit* Edition;
};
