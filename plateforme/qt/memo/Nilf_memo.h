// Output memo of the main window: an editable multi-line text box that wraps
// long lines and has no scroll bars, drawn by itself so that a line of
// millions of digits is appended, wrapped and shown in milliseconds.
// On its interface line breaks are "\r\n"; positions count a line break as
// one character; what the user copies out is plain lines ("\n").
#pragma once

#include <QBasicTimer>
#include <QFont>
#include <QFrame>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "Nilf_memo_texte.h"
#include "Nilf_texte.h"

class QMenu;
class TChasse;

class TMemo : public QFrame {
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
    // Appends texte as it is: SetText(Text() + texte), costing texte alone.
    void AjouterTexte(const Texte& texte);
    // All three put the caret at the end of the text and show it. Each is one step of the
    // undo history, which they keep: undone, it takes away what it appended (and gives back
    // what SetText replaced).

    // The whole text with "\n" line breaks, as it is stored, in pieces of at most `taille`
    // code units read in place (a surrogate pair may straddle two pieces): nothing is copied.
    // f returns false to stop, and then so does this. O(size of the text) time, O(1) memory.
    bool LireParMorceaux(const std::function<bool(std::u16string_view)>& f,
                         std::size_t taille = std::size_t{1} << 16) const
    {
        return Doc.Parcourir(taille, f);
    }

    std::size_t Taille() const { return Doc.Taille(); }
    std::size_t Curseur() const { return PosCurseur; }
    std::size_t Ancre() const { return PosAncre; }
    void Selectionner(std::size_t ancre, std::size_t curseur);
    QString TexteSelectionne() const;  // "\n" line breaks
    std::size_t PremierVisible() const; // position of the first character shown
    int LargeurDeLigne() const;         // the width lines wrap at, in pixels

    // The undo history: the user's edits and the program's appends, undone latest first.
    // An append's step records its range only (its text is in the memo); an edit's step holds
    // what it removed, and the size of what it inserted. The history keeps within a bound in
    // bytes by dropping its oldest steps; the latest step stays, whatever its size.
    static constexpr std::size_t LimiteAnnulationsParDefaut = std::size_t{64} << 20;
    void DefinirLimiteAnnulations(std::size_t octets);
    // The memory the history holds, in bytes (steps and the text they keep).
    std::size_t OctetsAnnulations() const { return FOctetsAnnulations; }
    bool PeutAnnuler() const { return !Annulations.empty(); }
    void Annuler();
    void Couper();
    void Copier();
    void Coller();
    void Supprimer();
    void ToutSelectionner();
    // The context menu (undo, cut, copy, paste, delete, select all); the caller owns it.
    QMenu* CreerMenuContextuel(QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery requete) const override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void timerEvent(QTimerEvent* e) override;

private:
    // A visual line: the paragraph and the rank of the line in it.
    struct TLigne {
        std::size_t Para = 0;
        std::size_t Rang = 0;
        friend bool operator==(const TLigne&, const TLigne&) = default;
        friend auto operator<=>(const TLigne&, const TLigne&) = default;
    };
    enum class TFusion { Aucune, Frappe, Retour, Suppression };
    struct TModification {
        std::size_t Position;
        std::u16string Retire;
        std::size_t Inseres;  // code units inserted at Position
        std::size_t CurseurAvant;
        std::size_t AncreAvant;
        TFusion Fusion;
    };
    enum class TCommande;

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
    void Preparer(); // brings the caret into view if it was asked
    void AssurerVisible();
    void DefilerDe(long n);
    void Changement(bool suivre);

    // Caret and editing.
    void Placer(std::size_t pos, bool etendre, bool finDeLigne = false);
    std::size_t SelDebut() const { return std::min(PosAncre, PosCurseur); }
    std::size_t SelFin() const { return std::max(PosAncre, PosCurseur); }
    void Remplacer(std::size_t debut, std::size_t fin, std::u16string_view s, TFusion fusion);
    void ApresProgramme(std::size_t commun, std::u16string retire = {});
    void Noter(TModification m);
    static std::size_t Octets(const TModification& m);
    void Borner();
    std::size_t MotSuivant(std::size_t pos) const;
    std::size_t MotPrecedent(std::size_t pos) const;
    void MotAutour(std::size_t pos, std::size_t& debut, std::size_t& fin) const;
    void DeplacerLignes(long n, bool etendre);
    TCommande Commande(const QKeyEvent* e, bool& etendre) const;
    void Executer(TCommande c, bool etendre, const QString& texte);
    void Appliquer(std::size_t debut, std::size_t fin, std::u16string_view s);
    std::size_t CarSous(QPoint point);
    void RelancerClignotement();
    void EtendreGlisse(QPoint point);

    TTexteMemo Doc;
    std::unique_ptr<TChasse> Chasse;
    QFont Police;
    int HauteurLigne = 1;
    int Ascendante = 0;
    std::int64_t LargeurEnroulement = -1; // width of the wraps in Doc, 1/64 px
    std::uint32_t Generation = 1;

    std::size_t PosCurseur = 0;
    std::size_t PosAncre = 0;
    bool FinDeLigne = false;     // caret at the end of a wrapped line, not at the start of the next
    std::int64_t XVoulu = -1;    // column kept by vertical moves
    std::size_t HautPos = 0;     // start of the first line shown
    bool Suivre = false;         // bring the caret into view before the next drawing
    bool CurseurAffiche = false; // the caret was in view at the last drawing

    std::deque<TModification> Annulations;
    std::size_t FOctetsAnnulations = 0;
    std::size_t FLimiteAnnulations = LimiteAnnulationsParDefaut;

    bool Glisse = false;
    bool ParMots = false;
    std::size_t MotDebut = 0;
    std::size_t MotFin = 0;
    QPoint DernierPoint;
    QBasicTimer Defilement;
    QBasicTimer Clignotement;
    bool CurseurAllume = true;
    int Molette = 0;
    QString Preedition;
};
