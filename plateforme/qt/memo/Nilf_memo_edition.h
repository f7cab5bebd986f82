// The pieces of editing below TEditeur that need the toolkit: the keys and the
// commands they stand for, the Unicode class of a character for the word
// boundaries, the toolkit's text made the text's own, the system's clipboard, the edit
// menu, and the answers to an input method.
#pragma once

#include <QVariant>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "Nilf_edition.h"
#include "Nilf_memo_texte.h"

class QInputMethodEvent;
class QKeyEvent;
class QMenu;
class QObject;
class QString;
class QWidget;

// The command of a key, by the platform's key bindings; etendre: the move
// extends the selection. Undo is Alt+Backspace: Ctrl+Z belongs to the window.
TCommande CommandeDe(const QKeyEvent* e, bool& etendre);
// Whether the key of command c goes to the box before the window's shortcuts: every command
// but a character typed with Alt held (without Ctrl, which AltGr is on Windows), so that
// the menus' underlined letters open them, as with a line edit. Without a shortcut of that
// name the key still comes to the box, and types its character.
bool AvantRaccourcis(const QKeyEvent* e, TCommande c);

// The word boundaries of Nilf_memo_mots.h, the characters past ASCII classed by the
// toolkit's Unicode tables (ClasseUnicode).
int ClasseUnicode(char16_t c);
inline std::size_t MotSuivant(const TTexteMemo& t, std::size_t pos) { return MotSuivant(t, pos, ClasseUnicode); }
inline std::size_t MotPrecedent(const TTexteMemo& t, std::size_t pos) { return MotPrecedent(t, pos, ClasseUnicode); }
inline void MotAutour(const TTexteMemo& t, std::size_t pos, std::size_t& debut, std::size_t& fin)
{
    MotAutour(t, pos, debut, fin, ClasseUnicode);
}

// Interne of Nilf_edition.h on the toolkit's text: a view on t itself when it has neither CR
// nor NUL, else on copie.
std::u16string_view Interne(const QString& t, std::u16string& copie);
std::u16string_view Interne(QString&& t, std::u16string& copie) = delete; // the view would outlive t

// The edit menu: Annuler, Rétablir, Couper, Copier, Coller, Supprimer, Tout
// sélectionner. An entry whose function is empty is left out; Coller is
// enabled when the clipboard holds text. The caller owns the menu; the
// actions run while cible exists.
struct TMenuEdition {
    std::function<void()> Annuler, Retablir, Couper, Copier, Coller, Supprimer, ToutSelectionner;
    bool PeutAnnuler = false;
    bool PeutRetablir = false;
    bool Selection = false;
    bool ToutChoisi = false; // everything is selected already
};
QMenu* CreerMenuEdition(QWidget* parent, QObject* cible, const TMenuEdition& m);

// The range an input method's event replaces: the selection, or the range it
// names around the caret.
void PlageDeSaisie(const QInputMethodEvent* e, const TTexteMemo& t, std::size_t curseur, std::size_t& debut,
                   std::size_t& fin);
// What an input method is told of the text: [debut, fin) is the surrounding
// text shown to it (a few hundred characters around the caret). An invalid
// value for the queries that are the widget's own (rectangle, font, hints).
QVariant EtatDeSaisie(Qt::InputMethodQuery requete, const TTexteMemo& t, std::size_t debut, std::size_t fin,
                      std::size_t curseur, std::size_t ancre);

// The system's clipboard, through the toolkit.
TPressePapiers& PressePapiersSysteme();

