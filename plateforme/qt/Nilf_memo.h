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
#include <memory>
#include <string_view>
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
    // Appends texte as it is: SetText(Text() + texte), costing texte alone. Either all of
    // it is appended or, when memory fails (std::bad_alloc), the text stays as it was.
    void AjouterTexte(std::u16string_view texte);
    // All three put the caret at the end of the text and show it, and forget
    // what could be undone.

    // Makes room for n more characters at once, so that appending them costs no further
    // growth of the text's storage; its pages are made as the text fills them, so that
    // appending in slices spreads their cost. std::bad_alloc leaves the memo as it was.
    void Reserver(std::size_t n) { Doc.Reserver(n, false); }
    // Removes the characters from position `debut` to the end (an append taken back).
    void TronquerA(std::size_t debut);

    std::size_t Taille() const { return Doc.Taille(); }
    std::size_t Curseur() const { return PosCurseur; }
    std::size_t Ancre() const { return PosAncre; }
    void Selectionner(std::size_t ancre, std::size_t curseur);
    QString TexteSelectionne() const;  // "\n" line breaks
    std::size_t PremierVisible() const; // position of the first character shown
    int LargeurDeLigne() const;         // the width lines wrap at, in pixels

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
        std::u16string Insere;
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
    void ApresProgramme(std::size_t commun);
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

    std::vector<TModification> Annulations;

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
