// What the memo and the edit box both offer of their text, on the editing
// control they own: reading it and its selection, the edit commands and the
// context menu, the mouse and drag and drop, and what assistive technologies read
// and change. Each widget derives from it and gives the view (TVueEditeur, and
// TVueSouris under the mouse) and its own accessibility answers (lines as shown,
// boxes of characters, scrolling).
// Positions count UTF-16 code units, a line break being one.
#pragma once

#include <QString>
#include <cstddef>

#include "Nilf_editeur.h"
#include "Nilf_souris.h"
#include "Nilf_texte_accessible.h"

class QMenu;
class QWidget;

class TTexteEditable : public TSourceTexteAccessible, protected TVueEditeur, protected TVueSouris {
public:
    explicit TTexteEditable(QWidget* widget) : Ed(widget, *this), Souris(widget, Ed, *this) {}

    std::size_t Taille() const { return Ed.Noyau.Doc.Taille(); }
    // Whether the text takes two bytes a character (one holds a character above U+00FF).
    bool TexteLarge() const { return Ed.Noyau.Doc.EstLarge(); }
    std::size_t Curseur() const { return Ed.Noyau.Curseur; }
    std::size_t Ancre() const { return Ed.Noyau.Ancre; }
    std::size_t SelDebut() const { return Ed.SelDebut(); }
    std::size_t SelFin() const { return Ed.SelFin(); }
    // Selects [ancre, curseur) (each within the text), as the keyboard would.
    void Selectionner(std::size_t ancre, std::size_t curseur) { Ed.Selectionner(ancre, curseur); }
    QString TexteSelectionne() const { return Ed.TexteSelectionne(); } // "\n" line breaks

    // The edit commands, as from the keys or the context menu.
    bool PeutAnnuler() const { return Ed.PeutAnnuler(); }
    bool PeutRetablir() const { return Ed.PeutRetablir(); }
    void Annuler() { Ed.Annuler(); }
    void Retablir() { Ed.Retablir(); }
    void Couper() { Ed.Couper(); }
    void Copier() { Ed.Copier(); }
    void Coller() { Ed.Coller(); }
    void Supprimer() { Ed.Supprimer(); }
    // Everything selected, and offered as the primary selection.
    void ToutSelectionner()
    {
        Ed.ToutSelectionner();
        Ed.PublierSelection();
    }
    // The context menu (Annuler, Rétablir, Couper, Copier, Coller, Supprimer, Tout
    // sélectionner, with their keys); the caller owns it.
    QMenu* CreerMenuContextuel(QWidget* parent) { return Ed.CreerMenu(parent); }
    // The editing control: its signals (Refus, AjoutTermine).
    TEditeur& Edition() { return Ed; }

    // What assistive technologies read and do.
    std::size_t NbCaracteres() const override { return Ed.Noyau.Doc.Taille(); }
    QString TexteEntre(std::size_t debut, std::size_t fin) const override
    {
        return VersQString(Ed.Noyau.Doc, debut, fin);
    }
    std::size_t PositionCurseur() const override { return Ed.Noyau.Curseur; }
    std::size_t PositionAncre() const override { return Ed.Noyau.Ancre; }
    bool Modifiable() const override { return true; }
    void ChoisirTexte(std::size_t ancre, std::size_t curseur) override { Selectionner(ancre, curseur); }
    void RemplacerTexte(std::size_t debut, std::size_t fin, const QString& texte) override
    {
        Ed.RemplacerTexte(debut, fin, texte);
    }

protected:
    ~TTexteEditable() override = default;

    TEditeur Ed;
    TSourisEditeur Souris;
    TTexteMemo& Doc = Ed.Noyau.Doc;
    std::size_t& PosCurseur = Ed.Noyau.Curseur;
    std::size_t& PosAncre = Ed.Noyau.Ancre;
    THistorique& Historique = Ed.Noyau.Historique;
    QString& Preedition = Ed.Preedition;
};
