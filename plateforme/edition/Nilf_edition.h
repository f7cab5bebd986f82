// The editing state of the memo and the edit box, with no toolkit: the text, the caret and
// the anchor, the undo history, and the commands of the editing keys on them. What the view
// does (moves by lines or pages, scrolling, drawing) and the clipboard come from outside, as
// the small interfaces below; so does the class of a character past ASCII.
//
// Every change replaces a range of the text as one step of the history, whole or not at all:
// when memory refuses it, the text, the caret and the history stay as they were and the
// owner is told (THoteEdition::Refuser). Letters typed in a row, Backspace or Delete held
// down merge into one step; a move of the caret (TVueEdition::Placer) ends the step.
// Positions count UTF-16 code units, a line break being one; a surrogate pair is one
// character for the keys.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Nilf_memo_historique.h"
#include "Nilf_memo_mots.h"
#include "Nilf_memo_texte.h"

enum class TCommande {
    Aucune, Texte, Saut, Retour, Suppr, RetourMot, SupprMot, Couper, Copier, Coller, ToutSel, Annuler, Retablir,
    Gauche, Droite, MotGauche, MotDroite, LigneHaut, LigneBas, DebutLigne, FinLigne, DebutTexte, FinTexte,
    PageHaut, PageBas
};

// What a command asks of the one who executes it.
enum class TIssue {
    Inconnue, // not a command of the editing state nor of the view
    Faite,
    Publier,  // done, and the selection is the user's: it becomes the primary selection
};

// The clipboard: UTF-16 text.
class TPressePapiers {
public:
    // f is given the text the clipboard holds (its line breaks as they come), for the time
    // of the call.
    virtual void Lire(const std::function<void(std::u16string_view)>& f) = 0;
    // The clipboard holds [debut, fin) of t from now on.
    virtual void Ecrire(const TTexteMemo& t, std::size_t debut, std::size_t fin) = 0;

protected:
    ~TPressePapiers() = default;
};

// What the view over the editing state does.
class TVueEdition {
public:
    // The caret goes to pos (extending the selection or not), as a move by the user: the
    // view moves it (TEdition::Deplacer) and what it keeps of the move, and shows it.
    virtual void Placer(std::size_t pos, bool etendre) = 0;
    // The text or the caret changed; suivre: the view brings the caret into view.
    virtual void Changement(bool suivre) = 0;
    // [debut, debut + avant) of the text became [debut, debut + apres): the view's first
    // position follows. Then Choisi, and Changement once the caret is placed.
    virtual void Remplace(std::size_t debut, std::size_t avant, std::size_t apres) = 0;
    // The caret or the selection was set otherwise than by a move (a change, Selectionner).
    virtual void Choisi() {}
    // After an undo or redo, before Changement: the caret and its surroundings in view,
    // with the text above it when it fits.
    virtual void MontrerAutour() = 0;
    // The commands that are the view's own (lines, pages, line ends); false when c is not.
    virtual bool ExecuterPropre(TCommande c, bool etendre) = 0;

protected:
    ~TVueEdition() = default;
};

// What the one who owns the editing state is told.
class THoteEdition {
public:
    // A change (ModificationSansMemoire) or an undo or redo (AnnulationSansMemoire) was
    // refused for want of memory: numero names the text that says so.
    virtual void Refuser(int numero) = 0;
    // Remplacer tries a change now (not an undo nor a redo).
    virtual void AvantRemplacement() {}
    // A change, an undo or a redo went in: called before the caret moves and Changement.
    virtual void Modifie() {}

protected:
    ~THoteEdition() = default;
};

class TEdition : private THistorique::TCible {
public:
    // large classes the characters past ASCII for the word boundaries (Nilf_memo_mots.h).
    TEdition(TVueEdition& vue, THoteEdition& hote, TPressePapiers& presse, TClasseLarge large)
        : Vue(vue), Hote(hote), Presse(presse), Large(large)
    {
    }
    TEdition(const TEdition&) = delete;
    TEdition& operator=(const TEdition&) = delete;

    TTexteMemo Doc;
    std::size_t Curseur = 0; // invariant: Curseur, Ancre <= Doc.Taille()
    std::size_t Ancre = 0;
    THistorique Historique;

    std::size_t SelDebut() const { return std::min(Ancre, Curseur); }
    std::size_t SelFin() const { return std::max(Ancre, Curseur); }
    bool Selection() const { return Ancre != Curseur; }
    // Selects [ancre, curseur), each within the text.
    void Selectionner(std::size_t ancre, std::size_t curseur);
    // A move by the user, for the view's Placer: the caret at pos (within the text), the
    // anchor with it unless etendre, and the step of typing ended. The view shows it.
    void Deplacer(std::size_t pos, bool etendre);
    void ToutSelectionner() { Selectionner(0, Doc.Taille()); }

    // [debut, fin) (within the text) replaced by s ('\n' line breaks) as one step to undo,
    // the caret after it; fusion: how it merges with the step before. False (everything as
    // it was, and Refuser) when memory fails. O(fin - debut + s.size()), and O(size of the
    // text that stays) for a long removal, whose storage the history takes over.
    bool Remplacer(std::size_t debut, std::size_t fin, std::u16string_view s, TFusion fusion);
    // The last step undone (the caret and the anchor as they were before it) or redone (the
    // caret after what it put in); nothing when there is none; refused whole for want of memory.
    void Annuler();
    void Retablir();
    // The selection, on the clipboard; Couper removes it too. Nothing without a selection.
    void Copier();
    void Couper();
    // The clipboard's text in place of the selection.
    void Coller();
    // The selection removed.
    void Supprimer();
    // [debut, fin) moved to pos (a drag within the widget) as one step to undo, the caret
    // after it; dropped inside itself, it stays. False (and Refuser) when memory fails.
    // O(distance between the range and pos + its length).
    bool Transporter(std::size_t debut, std::size_t fin, std::size_t pos);

    // A key's command; texte: what Texte types, as the text holds it (Interne). The moves place
    // the caret through the view; Left and Right without Shift collapse a selection to
    // its start or end; Backspace and Delete remove a selection, else a character (a
    // surrogate pair whole), Ctrl+Backspace and Ctrl+Delete a word (a line break is one).
    TIssue Executer(TCommande c, bool etendre, std::u16string_view texte);

    // For the one who appends to the text itself (with Doc and Historique): the view told that
    // [debut, debut + avant) became apres code units (Remplace, then Choisi), and the
    // history's way of removing a range without copying it (TCible::Ceder: nothing unless it
    // is long and at least as long as what stays, and memory allows).
    void Apres(std::size_t debut, std::size_t avant, std::size_t apres);
    std::unique_ptr<TTexteMemo::TEtat> Ceder(std::size_t debut, std::size_t fin) override;

private:
    // The history's target.
    std::u16string Remplacer(std::size_t debut, std::size_t fin, std::u16string_view s) override;
    void Permuter(TTexteMemo::TEtat& etat, std::size_t debut, std::size_t avant, std::size_t apres) override;

    TVueEdition& Vue;
    THoteEdition& Hote;
    TPressePapiers& Presse;
    TClasseLarge Large;
};

// Text from the outside (clipboard, input method, keys) as the text holds it: '\n' line
// breaks, no NUL. t itself when it has neither CR nor NUL (a long paste is not copied once
// more), else copie, which receives it. O(t.size()).
std::u16string_view Interne(std::u16string_view t, std::u16string& copie);
