// The commands of the editing keys on the editing state: typing, line breaks, removals by
// character and by word, the clipboard's commands, undo and redo, and the moves by character,
// by word and to the text's ends.
#include "Nilf_edition.h"

// Routes one key command to the editing state or the view. Edits go through Remplacer, which
// records the undo step and places the caret itself; moves go through Vue.Placer, which calls back
// Deplacer and so ends the typing step. What no case handles is offered to the view. An edit
// refused for want of memory is reported through Hote.Refuser, not by the result.
TIssue TEdition::Executer(TCommande c, bool etendre, std::u16string_view texte)
{
    const std::size_t n = Doc.Taille();
    const std::size_t pos = Curseur;
    switch (c) {
    case TCommande::Texte:
        Remplacer(SelDebut(), SelFin(), texte, TFusion::Frappe);
        break;
    case TCommande::Saut:
        Remplacer(SelDebut(), SelFin(), u"\n", TFusion::Frappe);
        break;
    case TCommande::Retour:
        if (Selection())
            Supprimer();
        else if (pos > 0)
            Remplacer(CarAvant(Doc, pos), pos, u"", TFusion::Retour);
        break;
    case TCommande::Suppr:
        if (Selection())
            Supprimer();
        else if (pos < n)
            Remplacer(pos, CarApres(Doc, pos), u"", TFusion::Suppression);
        break;
    // No bound test is needed: if the word boundary is pos itself, the range is empty and
    // Remplacer returns before touching the history.
    case TCommande::RetourMot:
        if (Selection())
            Supprimer();
        else
            Remplacer(MotPrecedent(Doc, pos, Large), pos, u"", TFusion::Aucune);
        break;
    case TCommande::SupprMot:
        if (Selection())
            Supprimer();
        else
            Remplacer(pos, MotSuivant(Doc, pos, Large), u"", TFusion::Aucune);
        break;
    case TCommande::Couper:
        Couper();
        break;
    case TCommande::Copier:
        Copier();
        break;
    case TCommande::Coller:
        Coller();
        break;
    case TCommande::Annuler:
        Annuler();
        break;
    case TCommande::Retablir:
        Retablir();
        break;
    // Returns at once because the selection must be published even when etendre is false.
    case TCommande::ToutSel:
        ToutSelectionner();
        return TIssue::Publier;
    // With 2 to 5 selected, plain Left goes to 2 whichever end holds the caret.
    case TCommande::Gauche:
        if (Selection() && !etendre)
            Vue.Placer(SelDebut(), false);
        else
            Vue.Placer(pos > 0 ? CarAvant(Doc, pos) : 0, etendre);
        break;
    case TCommande::Droite:
        if (Selection() && !etendre)
            Vue.Placer(SelFin(), false);
        else
            Vue.Placer(pos < n ? CarApres(Doc, pos) : n, etendre);
        break;
    case TCommande::MotGauche:
        Vue.Placer(MotPrecedent(Doc, pos, Large), etendre);
        break;
    case TCommande::MotDroite:
        Vue.Placer(MotSuivant(Doc, pos, Large), etendre);
        break;
    case TCommande::DebutTexte:
        Vue.Placer(0, etendre);
        break;
    case TCommande::FinTexte:
        Vue.Placer(n, etendre);
        break;
    default:
        if (!Vue.ExecuterPropre(c, etendre))
            return TIssue::Inconnue;
    }
    return etendre ? TIssue::Publier : TIssue::Faite;
}

void TEdition::Copier()
{
    if (Selection())
        Presse.Ecrire(Doc, SelDebut(), SelFin());
}

void TEdition::Couper()
{
    if (!Selection())
        return;
    // Must precede the removal, which collapses the selection and takes the text out of Doc.
    Copier();
    Remplacer(SelDebut(), SelFin(), u"", TFusion::Aucune);
}

void TEdition::Coller()
{
    Presse.Lire([this](std::u16string_view presse) {
        // Declared outside the call because s may point into it: "a\r\nb" arrives here as "a\nb".
        std::u16string copie;
        const std::u16string_view s = Interne(presse, copie);
        // An empty clipboard still removes a selection.
        if (!s.empty() || Selection())
            Remplacer(SelDebut(), SelFin(), s, TFusion::Aucune);
    });
}

void TEdition::Supprimer()
{
    if (Selection())
        Remplacer(SelDebut(), SelFin(), u"", TFusion::Aucune);
}
