// Output memo of the main window: an editable multi-line text box that wraps
// long lines and has no scroll bars, drawn by itself so that a line of
// millions of digits is appended, wrapped and shown in milliseconds.
// On its interface line breaks are "\r\n"; positions count a line break as
// one character; what the user copies out is plain lines ("\n").
// Screen readers read and edit it as an accessible multi-line text; it keeps
// the X11 desktop's habits: what is selected becomes the primary selection, a
// middle click pastes it at the mouse, a third click selects the paragraph,
// the selection drags out (moved, or copied with Ctrl) and text drops in.
#pragma once

#include <QFont>
#include <QFrame>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Nilf_memo_texte.h"
#include "Nilf_texte.h"
#include "Nilf_police.h"
#include "Nilf_texte_editable.h"

class QMenu;

class TMemo : public QFrame, public TTexteEditable, private TPoliceMesuree {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);
    ~TMemo() override;

    // Appends ligne and a line break (after one, if the text does not end with one).
    void AjouterLigne(const Texte& ligne);
    // The whole text, line breaks as "\r\n".
    Texte Text() const;
    // Replaces the whole text; "\r\n", lone "\n" and lone "\r" are line breaks.
    // What it has in common with the previous text at its start costs a comparison only.
    void SetText(const Texte& texte);
    // Appends texte as it is: SetText(Text() + texte), costing texte alone. Either all of
    // it is appended or, when memory fails (std::bad_alloc), the text stays as it was.
    // suite: texte continues the previous append (a long result given in slices), and
    // both are one step of the undo history.
    void AjouterTexte(std::u16string_view texte, bool suite = false);
    // All three put the caret at the end of the text and show it. Each is one step of the
    // undo history, which they keep: undone, it takes away what it appended (and gives back
    // what SetText replaced). Behind a result going in, they wait their turn.

    // A finished result: entete, its text, a line break, as one change and one step of the
    // history; a long one goes in slice by slice between two rounds of events, while
    // every other change waits (TEditeur). When memory refuses it, only entete stays, on a
    // line of its own, and ligneRefus follows, once.
    void AjouterResultat(const Texte& entete, Texte corps, Texte ligneRefus)
    {
        Ed.AjouterResultat(entete, std::move(corps), std::move(ligneRefus));
    }
    void AjouterResultat(const Texte& entete, std::vector<std::string> morceaux, std::size_t total,
                         Texte ligneRefus)
    {
        Ed.AjouterResultat(entete, std::move(morceaux), total, std::move(ligneRefus));
    }
    bool AjoutEnCours() const { return Ed.AjoutEnCours(); }
    // Takes back what of the result going in went in, and adds ligne in its place.
    bool ArreterAjout(const Texte& ligne) { return Ed.ArreterAjout(ligne); }

    // The whole text with "\n" line breaks, as it is stored, in pieces of at most `taille`
    // code units read in place, or widened 4096 at a time while the text is one byte a
    // character (a surrogate pair may straddle two pieces). f returns false to stop, and then
    // so does this. O(size of the text) time, O(1) memory.
    bool LireParMorceaux(const std::function<bool(std::u16string_view)>& f,
                         std::size_t taille = std::size_t{1} << 16) const
    {
        return Doc.Parcourir(taille, f);
    }

    // Removes the characters from position `debut` to the end (an append taken back).
    void TronquerA(std::size_t debut);

    std::size_t PremierVisible() const; // position of the first character shown
    int LargeurDeLigne() const;         // the width lines wrap at, in pixels

    // The undo history: the user's edits and the program's appends, undone latest first.
    // An append's step records its range only (its text is in the memo); an edit's step holds
    // what it removed, and the size of what it inserted. The history keeps within a bound in
    // bytes by dropping its oldest steps; the latest step done and the latest undone stay,
    // whatever their size. A long removal hands the text's storage over to it (nothing copied).
    static constexpr std::size_t LimiteAnnulationsParDefaut = THistorique::LimiteParDefaut;
    void DefinirLimiteAnnulations(std::size_t octets) { Historique.DefinirLimite(octets); }
    // The memory the history holds, in bytes (steps and the text they keep).
    std::size_t OctetsAnnulations() const { return Historique.Octets(); }

    // What assistive technologies see of its lines (Nilf_memo_accessible.cpp).
    bool MultiLigne() const override { return true; }
    void LigneVue(std::size_t pos, std::size_t& debut, std::size_t& fin) override;
    QRect RectCaractere(std::size_t pos) override;
    std::optional<std::size_t> PositionAuPoint(QPoint point) override;
    void MontrerTexte(std::size_t debut, std::size_t fin) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery requete) const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    // A visual line: the paragraph and the rank of the line in it.
    struct TLigne {
        std::size_t Para = 0;
        std::size_t Rang = 0;
        friend bool operator==(const TLigne&, const TLigne&) = default;
        friend auto operator<=>(const TLigne&, const TLigne&) = default;
    };

    // Font and wrap.
    void AppliquerPolice();
    QRect Zone() const;
    const TTexteMemo::Paragraphe& Enroule(std::size_t k);
    std::size_t NbLignes(std::size_t k) { return Enroule(k).Coupures.size() + 1; }
    std::size_t DebutLigne(TLigne l);
    std::size_t FinLigne(TLigne l);
    bool Suivante(TLigne& l);
    bool Precedente(TLigne& l);
    TLigne LigneDe(std::size_t pos, bool finDeLigne);
    TLigne Haut();
    TLigne HautMax();
    int NbVisibles() const;
    std::u16string TexteLigne(TLigne l);
    std::int64_t XDans(TLigne l, std::size_t pos); // 1/64 px from the start of the line
    std::size_t PositionDans(TLigne l, std::int64_t x, bool& finDeLigne);
    std::size_t PositionDe(QPoint point, bool& finDeLigne);
    QRect RectCurseur();

    // View.
    void Preparer(); // fills the view and brings the caret into view, if it was asked
    void Entourer(); // the caret's line a third down the view, when out of it
    void AssurerVisible();
    void MontrerLigne(TLigne c);
    void DefilerDe(long n);
    void Changement(bool suivre) override;

    // Caret and editing.
    void Placer(std::size_t pos, bool etendre) override { Placer(pos, etendre, false); }
    void Placer(std::size_t pos, bool etendre, bool finDeLigne);
    void Remplace(std::size_t debut, std::size_t avant, std::size_t apres) override;
    void MontrerAutour() override;
    bool ExecuterPropre(TCommande c, bool etendre) override;
    void Choisi() override;
    void DeplacerLignes(long n, bool etendre);

    // Under the mouse (TVueSouris).
    TLieu Lieu(TPoint p) override;
    bool Hors(TPoint p) override;
    void Unite(TUnite u, std::size_t car, std::size_t& debut, std::size_t& fin) override;
    void ChoisirALaSouris(std::size_t ancre, std::size_t curseur, bool finDeLigne) override;
    void MontrerDepot(std::optional<std::size_t> pos) override;

    std::int64_t LargeurEnroulement = -1; // width of the wraps in Doc, 1/64 px
    std::uint32_t Generation = 1;

    bool FinDeLigne = false;     // caret at the end of a wrapped line, not at the start of the next
    std::int64_t XVoulu = -1;    // column kept by vertical moves
    std::size_t HautPos = 0;     // start of the first line shown
    bool Suivre = false;         // bring the caret into view before the next drawing
    bool Remplir = false;        // the lines changed: no room left below the text if it is long enough
    bool CurseurAffiche = false; // the caret was in view at the last drawing
    bool AEntourer = false;      // Entourer before the next drawing
    std::optional<std::size_t> PosDepot; // where a drag over the memo would drop
    int Molette = 0;
};
