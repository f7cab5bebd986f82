// Finding in the page shown (Ctrl+F): a bar above the page with a field, the previous and
// next occurrence, and a line that says where one stands; and the highlighting of the words
// of a search over the topics in the page it leads to.
#pragma once

#include <QTextCursor>
#include <QWidget>
#include <vector>

#include "Nilf_texte.h"

class QLabel;
class QLineEdit;

// Shows `texte` in the status line `etat` of a search (hidden when empty, never a nameless
// label) and as the accessible description of its field, and tells screen readers, who then
// hear it without leaving the field.
void DireEtat(QLabel* etat, QWidget* champ, const QString& texte);
class QTextEdit;
class QToolButton;

// Finding ignores case and accents (Nilf_repli.h): "memoire" finds "Mémoire", anywhere in a
// word, as browsers do. Every occurrence is highlighted, the current one in another colour,
// selected and scrolled into view. The line beside the buttons says "Occurrence 2 sur 5",
// "Aucune occurrence", and when the search went round the page, says so (", reprise au début",
// ", reprise à la fin"); the field's accessible description repeats it for screen readers.
// Keys: Enter and F3 go to the next occurrence, Shift+Enter and Shift+F3 to the previous one,
// going round; the window binds Ctrl+F, F3, Shift+F3 and Escape (Ouvrir, Suivante, Precedente,
// Fermer).
class TBarreRecherche : public QWidget {
public:
    explicit TBarreRecherche(QTextEdit* page, QWidget* parent = nullptr);

    // Shows the bar, the field focused with its text selected, and finds from the top of
    // what the page shows.
    void Ouvrir();
    // Whether the bar is open, the window shown or not.
    bool Ouverte() const { return !isHidden(); }
    // Hides the bar and the highlights; the current occurrence stays selected in the page,
    // which takes the focus.
    void Fermer();
    // The next or previous occurrence, going round the page; the bar opens first if hidden.
    void Suivante();
    void Precedente();

    // Highlights, in the page shown, every place where one of `mots` (folded, Nilf_recherche.h)
    // begins a word, the first selected and scrolled into view; the bar closes. They stay
    // until the page changes or the bar opens.
    void SurlignerMots(const std::vector<Texte>& mots);
    // To be called when the page shown changed: the bar finds again from the top, or the
    // words highlighted go.
    void PageChangee();

    // The occurrences found, in the page's order, and the current one's index (-1 if none).
    const std::vector<QTextCursor>& Trouvees() const { return FTrouvees; }
    int Courante() const { return FCourante; }

    QLineEdit* Champ;
    QToolButton* BoutonPrecedente;  // arrows and a cross, named for screen readers
    QToolButton* BoutonSuivante;
    QToolButton* BoutonFermer;
    QLabel* Etat;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    // Finds again what the field holds (or the words); the current one the first from FAncre on.
    void Chercher();
    void Aller(int pas);
    void Montrer(const QString& reprise = QString());

    QTextEdit* FPage;
    std::vector<QTextCursor> FTrouvees;
    int FCourante = -1;
    int FAncre = 0;  // where finding starts in the page
    std::vector<Texte> FMots;
};
