// The editing control that the memo and the edit box both own, on the editing
// state of Nilf_edition.h (the text, the caret and the anchor, the undo history,
// the commands of the keys): the toolkit's clipboard and the primary selection,
// the answers to an input method, the edit menu, the program's appends, and
// memory refusals told. Each widget keeps what is its own (one line or wrapped
// lines, scrolling, drawing, its accessibility role) behind TVueEditeur.
//
// A change the memory cannot take leaves the text as it was, and Refus says so
// (in words about editing). A long result appended by the program goes in
// slice by slice between two rounds of events, as one change: until it is in,
// every other change (a line, another result, typing, paste, cut, undo) waits
// and then comes in order, as it would behind one append made at once; reading
// (moving, selecting, copying) acts at once.
#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Nilf_edition.h"
#include "Nilf_memo_edition.h"
#include "Nilf_memo_historique.h"
#include "Nilf_memo_texte.h"
#include "Nilf_texte.h"
#include "Nilf_texte_accessible.h"

class QAction;
class QContextMenuEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMenu;
class QWidget;

// What the widget over an editing control does itself: the view of the editing state, and
// the keys as the toolkit gives them.
class TVueEditeur : public TVueEdition {
public:
    // The command of a key for this widget (CommandeDe, less what it leaves to the window).
    virtual TCommande Commande(const QKeyEvent* e, bool& etendre) const { return CommandeDe(e, etendre); }

protected:
    ~TVueEditeur() = default;
};

class TEditeur : public QObject, private THoteEdition {
    Q_OBJECT
public:
    TEditeur(QWidget* widget, TVueEditeur& vue);
    ~TEditeur() override;

    // The text, the caret, the anchor, the history and the commands on them.
    TEdition Noyau;
    QString Preedition;

    std::size_t SelDebut() const { return Noyau.SelDebut(); }
    std::size_t SelFin() const { return Noyau.SelFin(); }
    bool Selection() const { return Noyau.Selection(); }
    QString TexteSelectionne() const; // "\n" line breaks
    // Selects [ancre, curseur), each within the text.
    void Selectionner(std::size_t ancre, std::size_t curseur) { Noyau.Selectionner(ancre, curseur); }

    // A key's command; false when it is none of the common ones nor the widget's.
    // A change while an append goes in waits for its end.
    bool Executer(TCommande c, bool etendre, const QString& texte);

    // [debut, fin) replaced by s as one step to undo, the caret after it; fusion: how it
    // merges with the step before. False (the text as it was, and Refus) when memory fails.
    bool Remplacer(std::size_t debut, std::size_t fin, std::u16string_view s, TFusion fusion);
    // The same from outside text (clipboard, drop, input method, assistive technology);
    // out of the text, at its end. Waits while an append goes in.
    void RemplacerTexte(std::size_t debut, std::size_t fin, const QString& texte, TFusion fusion = TFusion::Aucune);
    void Annuler();
    void Retablir();
    void Couper();
    void Copier();
    void Coller();
    // The primary selection put in at pos (a middle click).
    void CollerPrimaire(std::size_t pos);
    void Supprimer();
    void ToutSelectionner() { Noyau.ToutSelectionner(); }
    // The selection made by the user becomes the primary selection. Nothing is copied but
    // a short selection: a long one is read from the text when a program pastes it, as
    // long as the text it covers is unchanged (after a change, nothing is pasted).
    void PublierSelection();
    bool PeutAnnuler() const { return Noyau.Historique.PeutAnnuler(); }
    bool PeutRetablir() const { return Noyau.Historique.PeutRetablir(); }
    // The edit menu over the text (Annuler, Rétablir, Couper, Copier, Coller, Supprimer, Tout
    // sélectionner, with their keys), then the owner's actions of ActionsMenu after a
    // separator; the caller owns it.
    QMenu* CreerMenu(QWidget* parent);
    std::vector<QPointer<QAction>> ActionsMenu;

    // Input method: the event, and the answers about the text around the caret (its
    // paragraph, at most a few hundred characters each side), the widget's font and hints;
    // an invalid value for the caret's rectangle, which is the widget's, and for what is
    // the toolkit's.
    void SaisieMethode(QInputMethodEvent* e);
    QVariant EtatSaisie(Qt::InputMethodQuery requete, const QFont& police, Qt::InputMethodHints indices) const;

    // The program's changes: each is one step of the history, puts the caret at the end
    // (the text's end, or after what changed) and waits its turn behind an append.
    // ligne and a line break, after one if the text does not end with one.
    void AjouterLigne(const Texte& ligne);
    // texte as it is ("\r\n", lone "\n" and lone "\r" are line breaks), whole or not at all.
    // suite: one step of the history with the append before.
    void AjouterTexte(std::u16string_view texte, bool suite = false);
    // Replaces the whole text; the common beginning costs a comparison only.
    void DefinirTexte(const Texte& texte);
    // Removes from debut to the end, as an append taken back (no step of its own).
    void TronquerA(std::size_t debut);
    // entete, the result (UTF-16, or ASCII pieces freed as they are read), a line break: one
    // change, in slices when longer than a slice. When memory refuses it, only the header
    // stays, on a line of its own, and ligneRefus follows, once (the same line added next
    // is not added again).
    void AjouterResultat(const Texte& entete, Texte corps, Texte ligneRefus);
    void AjouterResultat(const Texte& entete, std::vector<std::string> morceaux, std::size_t total,
                         Texte ligneRefus);
    // f now, or after the result going in and what waits before it (a change the widget
    // makes itself, such as a drop).
    void Differer(std::function<void()> f) { Differer(std::move(f), std::nullopt); }
    // A result goes in, or changes wait for one.
    bool AjoutEnCours() const { return Ajout != nullptr || !EnAttente.empty(); }
    // While held, the text is read elsewhere and stays as it is: every change waits, as
    // behind a result going in, and the code units stay where they are in memory, [debut,
    // fin) in one piece (TTexteMemo::Retenir), so that another thread may read them in place.
    // The last Relacher lets the changes waiting come in, in order. Not while a result
    // goes in (AjoutEnCours).
    void Retenir(std::size_t debut, std::size_t fin);
    void Relacher();
    bool Retenu() const { return Lecteurs > 0; }
    // Takes back what of the result going in went in and adds ligne in its place; the changes
    // waiting follow. False when no result goes in.
    bool ArreterAjout(const Texte& ligne);
    // The characters of a slice (0: the default).
    static void DefinirTranche(std::size_t n);

    // ---- What the widget's events share ----
    // The control sees the widget's events first and answers itself those that are the same
    // for every widget: the keys of its commands (which win over the window's shortcuts), the
    // input method, the context menu, and focus (the widget sees it next). The mouse and
    // drag and drop are TSourisEditeur's.
    // After every change of text, caret or selection, once the view follows: the caret
    // shown and blinking again, the widget redrawn, the input method and assistive
    // technologies told.
    void Montrer();
    bool CurseurAllume() const { return Allume; }
    void EntreeFocus();
    void SortieFocus();
    // The edit menu where e asks for it.
    void MontrerMenu(QContextMenuEvent* e);

    // Told of the text's changes, for assistive technologies.
    TSignaleurTexte Signaleur;

signals:
    // A change was refused for want of memory, or the primary selection could not be given
    // to the program that pasted it (too long, or memory lacking); the text is as it was.
    void Refus(const QString& message);
    // The last slice of a result went in (or it was taken back).
    void AjoutTermine();

private:
    struct TAjout;
    class TSourceEditeur;
    // The range of the text published as the primary selection, and whether it still holds
    // what was selected.
    struct TPlagePubliee {
        std::size_t Debut = 0;
        std::size_t Fin = 0;
        bool Valide = true;
    };
    // The text's changes go to the signaller, and a change before the end of the range
    // published makes it no longer valid.
    class TGardien : public TTexteMemo::TObservateur {
    public:
        explicit TGardien(TEditeur& e) : Ed(e) {}
        void AvantSuppression(const TTexteMemo& texte, std::size_t debut, std::size_t fin) override;
        void ApresInsertion(const TTexteMemo& texte, std::size_t debut, std::size_t n) override;

    private:
        void Changement(std::size_t debut);
        TEditeur& Ed;
    };
    // [debut, fin) for the primary selection (as PublierSelection's source serves it).
    QVariant Servir(std::size_t debut, std::size_t fin, bool utf8);
    struct TAttente {
        std::function<void()> Faire;
        std::optional<Texte> Ligne; // the line it adds, when it is one
    };
    void Differer(std::function<void()> f, std::optional<Texte> ligne);
    bool Occupe() const { return Ajout != nullptr || Lecteurs > 0 || (!EnAttente.empty() && !Vidage); }
    void Vider();
    void PoursuivreAjout();
    // A result handed over: its header copied (a refusal when memory lacks even for that).
    void Confier(const Texte& entete, std::size_t total, Texte ligneRefus,
                 const std::function<void(TAjout&)>& remplir);
    void Commencer(std::unique_ptr<TAjout> a);
    // One slice of the append; false once it is over.
    bool Tranche();
    void FinirProgramme(std::size_t commun);
    // Removes the text from debut to its end, with no step of the history; the storage it
    // handed over, when it was long.
    std::unique_ptr<TTexteMemo::TEtat> Retirer(std::size_t debut);
    // What a result taken back held goes back to the system on a thread of its own.
    void Rendre(std::unique_ptr<TTexteMemo::TEtat> etat, std::unique_ptr<TAjout> ajout);

    // What the editing state tells its owner: a refusal, said; a user's change, after which
    // the refusal line just said may be said again; a change, which ends the input method's
    // text being composed.
    void Refuser(int numero) override;
    void AvantRemplacement() override { RefusDit.reset(); }
    void Modifie() override { Preedition.clear(); }

    bool eventFilter(QObject* objet, QEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void RelancerClignotement();

    QWidget* Widget;
    TVueEditeur& Vue;
    QBasicTimer Clignotement;
    bool Allume = true;
    std::unique_ptr<TAjout> Ajout;
    std::deque<TAttente> EnAttente;
    bool Vidage = false;
    int Lecteurs = 0;              // Retenir less Relacher
    std::optional<Texte> RefusDit; // the refusal line of a result, just added
    std::thread Liberation;        // the last Rendre, joined by the next one and at the end
    TGardien Gardien{*this};
    std::shared_ptr<TPlagePubliee> Publiee; // the range published last, if long
};
