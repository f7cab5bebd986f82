// What the memo and the edit box both do with a text they edit: the keys and
// the commands they stand for, the commands they carry out alike, character
// and word boundaries, text from the outside, the edit menu, the caret's
// blinking, and the answers to an input method.
#pragma once

#include <QVariant>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "Nilf_memo_historique.h"
#include "Nilf_memo_texte.h"

class QBasicTimer;
class QInputMethodEvent;
class QKeyEvent;
class QMenu;
class QObject;
class QString;
class QWidget;

enum class TCommande {
    Aucune, Texte, Saut, Retour, Suppr, RetourMot, SupprMot, Couper, Copier, Coller, ToutSel, Annuler, Retablir,
    Gauche, Droite, MotGauche, MotDroite, LigneHaut, LigneBas, DebutLigne, FinLigne, DebutTexte, FinTexte,
    PageHaut, PageBas
};

// The command of a key, by the platform's key bindings; etendre: the move
// extends the selection. Undo is Alt+Backspace: Ctrl+Z belongs to the window.
TCommande CommandeDe(const QKeyEvent* e, bool& etendre);
// Whether the key of command c goes to the box before the window's shortcuts: every command
// but a character typed with Alt held (without Ctrl, which AltGr is on Windows), so that
// the menus' underlined letters open them, as with a line edit. Without a shortcut of that
// name the key still comes to the box, and types its character.
bool AvantRaccourcis(const QKeyEvent* e, TCommande c);

// The character boundary before pos (> 0) and after pos (< the size): a
// surrogate pair is one character.
std::size_t CarAvant(const TTexteMemo& t, std::size_t pos);
std::size_t CarApres(const TTexteMemo& t, std::size_t pos);
// Word boundaries for Ctrl+arrows and double-clicks: a word is a run of
// letters and digits or a run of other signs; blanks after a word go with it;
// a line break is a word of its own. O(length of the words crossed).
std::size_t MotSuivant(const TTexteMemo& t, std::size_t pos);
std::size_t MotPrecedent(const TTexteMemo& t, std::size_t pos);
void MotAutour(const TTexteMemo& t, std::size_t pos, std::size_t& debut, std::size_t& fin);

// Text from the outside (clipboard, input method) as the text holds it: '\n'
// line breaks, no NUL. A view on t itself when it has neither CR nor NUL (a
// long paste is not copied once more), else on copie, which receives it.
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

// Text put on the clipboard.
void VersPressePapiers(const QString& t);

// The caret shown again, blinking while w has the focus.
void RelancerClignotement(QWidget* w, QBasicTimer& clignotement, bool& allume);

// The editing the memo and the edit box do alike. Z has Doc, PosCurseur,
// PosAncre, SelDebut, SelFin, TexteSelectionne, Placer(pos, etendre),
// Remplacer and the edit commands, and makes this its friend.
struct TEditionCommune {
    // Typing, deleting, clipboard, undo, moves by characters and words and to
    // either end of the text. False for the other commands, each widget's own.
    template <class Z>
    static bool Executer(Z& z, TCommande c, bool etendre, const QString& texte)
    {
        const bool selection = z.PosAncre != z.PosCurseur;
        const std::size_t n = z.Doc.Taille();
        const std::size_t pos = z.PosCurseur;
        switch (c) {
        case TCommande::Texte: {
            std::u16string copie;
            z.Remplacer(z.SelDebut(), z.SelFin(), Interne(texte, copie), TFusion::Frappe);
            break;
        }
        case TCommande::Retour:
            if (selection)
                z.Supprimer();
            else if (pos > 0)
                z.Remplacer(CarAvant(z.Doc, pos), pos, u"", TFusion::Retour);
            break;
        case TCommande::Suppr:
            if (selection)
                z.Supprimer();
            else if (pos < n)
                z.Remplacer(pos, CarApres(z.Doc, pos), u"", TFusion::Suppression);
            break;
        case TCommande::RetourMot:
            if (selection)
                z.Supprimer();
            else
                z.Remplacer(MotPrecedent(z.Doc, pos), pos, u"", TFusion::Aucune);
            break;
        case TCommande::SupprMot:
            if (selection)
                z.Supprimer();
            else
                z.Remplacer(pos, MotSuivant(z.Doc, pos), u"", TFusion::Aucune);
            break;
        case TCommande::Couper:
            z.Couper();
            break;
        case TCommande::Copier:
            z.Copier();
            break;
        case TCommande::Coller:
            z.Coller();
            break;
        case TCommande::Annuler:
            z.Annuler();
            break;
        case TCommande::Retablir:
            z.Retablir();
            break;
        case TCommande::Gauche:
            if (selection && !etendre)
                z.Placer(z.SelDebut(), false);
            else
                z.Placer(pos > 0 ? CarAvant(z.Doc, pos) : 0, etendre);
            break;
        case TCommande::Droite:
            if (selection && !etendre)
                z.Placer(z.SelFin(), false);
            else
                z.Placer(pos < n ? CarApres(z.Doc, pos) : n, etendre);
            break;
        case TCommande::MotGauche:
            z.Placer(MotPrecedent(z.Doc, pos), etendre);
            break;
        case TCommande::MotDroite:
            z.Placer(MotSuivant(z.Doc, pos), etendre);
            break;
        case TCommande::DebutTexte:
            z.Placer(0, etendre);
            break;
        case TCommande::FinTexte:
            z.Placer(n, etendre);
            break;
        default:
            return false;
        }
        return true;
    }

    // The last step undone (Annuler) or redone (Retablir), the caret and the
    // anchor where it leaves them; false when there is none. Z has Historique
    // and Appliquer too; the widget shows the change.
    template <class Z>
    static bool Annuler(Z& z)
    {
        std::size_t curseur, ancre;
        if (!z.Historique.Annuler(
                [&z](std::size_t d, std::size_t f, std::u16string_view s) { return z.Appliquer(d, f, s); }, curseur,
                ancre))
            return false;
        z.PosCurseur = std::min(curseur, z.Doc.Taille());
        z.PosAncre = std::min(ancre, z.Doc.Taille());
        return true;
    }

    template <class Z>
    static bool Retablir(Z& z)
    {
        std::size_t curseur;
        if (!z.Historique.Retablir(
                [&z](std::size_t d, std::size_t f, std::u16string_view s) { return z.Appliquer(d, f, s); }, curseur))
            return false;
        z.PosCurseur = z.PosAncre = std::min(curseur, z.Doc.Taille());
        return true;
    }

    template <class Z>
    static void Copier(const Z& z)
    {
        if (z.PosAncre != z.PosCurseur)
            VersPressePapiers(z.TexteSelectionne());
    }

    template <class Z>
    static void Couper(Z& z)
    {
        if (z.PosAncre == z.PosCurseur)
            return;
        z.Copier();
        z.Remplacer(z.SelDebut(), z.SelFin(), u"", TFusion::Aucune);
    }

    template <class Z>
    static void Supprimer(Z& z)
    {
        if (z.PosAncre != z.PosCurseur)
            z.Remplacer(z.SelDebut(), z.SelFin(), u"", TFusion::Aucune);
    }

    // [debut, fin) replaced by texte, as one step to undo; out of the text, at its end.
    template <class Z>
    static void RemplacerTexte(Z& z, std::size_t debut, std::size_t fin, const QString& texte)
    {
        fin = std::min(fin, z.Doc.Taille());
        std::u16string copie;
        z.Remplacer(std::min(debut, fin), fin, Interne(texte, copie), TFusion::Aucune);
    }
};
