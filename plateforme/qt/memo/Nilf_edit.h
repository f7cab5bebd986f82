// Edit box of the platform: a single-line text box with no length limit, on
// the memo's text engine. Ten million characters are pasted, typed into and
// scrolled through in milliseconds: it only ever measures the characters it
// shows and those between the caret and the view, and it holds a little more
// than one byte per character (two once a character above U+00FF is in it).
// Keys, mouse, clipboard, primary selection, text dropped on it, undo and redo
// (from its context menu, or Alt+Backspace and the platform's redo key,
// Ctrl+Maj+Z), input method: as a line edit does; the mouse as in the memo (a
// third click selects the whole text, the selection drags out).
// Keys it does not use (Ctrl+Z, Ctrl+L, F9, F1...) go to the window's shortcuts.
// Line breaks pasted stay in the text, as in a line edit, and show as the
// symbol of a line break (U+240A), other control characters as theirs; on its
// interface line breaks are "\r\n", and positions count one as one character.
#pragma once

#include <QBasicTimer>
#include <QFont>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Nilf_memo_edition.h"
#include "Nilf_texte.h"
#include "Nilf_police.h"
#include "Nilf_texte_editable.h"

class QMenu;
class QStyleOptionFrame;

class TEdit : public QWidget, public TTexteEditable, private TPoliceMesuree {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);
    ~TEdit() override;

    // The whole text, line breaks as "\r\n". O(size).
    Texte Text() const;
    // Replaces the whole text ("\r\n", lone "\n" and lone "\r" are line
    // breaks); the caret goes to the end, and nothing can be undone.
    void SetText(const Texte& texte);

    // What a reader of the text needs (positions from 0 to Taille()).
    Texte TexteDe(std::size_t debut, std::size_t fin) const; // "\n" line breaks
    // The rectangle of the character at pos, in the widget's coordinates
    // (outside the widget when it is out of view). O(width of the view).
    QRect BoiteCaractere(std::size_t pos) const;
    // The character boundary nearest to point.
    std::size_t PositionEn(QPoint point) const;
    std::size_t PremierVisible() const { return DebutVue; }

    // As assistive technologies see it: a single line, whose "\n" breaks count one position.
    bool MultiLigne() const override { return false; }
    void LigneVue(std::size_t, std::size_t& debut, std::size_t& fin) override;
    QRect RectCaractere(std::size_t pos) override; // empty out of view
    std::optional<std::size_t> PositionAuPoint(QPoint point) override;
    void MontrerTexte(std::size_t debut, std::size_t fin) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery requete) const override;

signals:
    // Return or Enter was pressed (the key itself goes on to the window).
    void Valider();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // Font and measures.
    void AppliquerPolice();
    void OptionCadre(QStyleOptionFrame& option) const;
    QRect Zone() const;      // where the text is drawn
    int HautLigne() const;   // top of the line of text
    std::int64_t Avance(std::size_t pos, std::size_t& longueur) const; // of the character at pos
    // Width of [debut, fin), measured until it passes limite (then any value above it).
    std::int64_t Mesure(std::size_t debut, std::size_t fin, std::int64_t limite) const;
    // The first of the characters before pos that fit in largeur with w after them (pos when
    // none does). O(characters that fit).
    std::size_t Reculer(std::size_t pos, std::int64_t w, std::int64_t largeur) const;
    // The text shown, from DebutVue to fin (the last character partly shown included).
    std::u16string TexteVisible(std::size_t& fin) const;
    QRect RectCurseur() const;

    // View and editing.
    void AssurerVisible();
    void Changement();
    void Changement(bool) override { Changement(); }
    TCommande Commande(const QKeyEvent* e, bool& etendre) const override; // those of a single line
    void Placer(std::size_t pos, bool etendre) override;
    void Remplace(std::size_t debut, std::size_t avant, std::size_t apres) override;
    void MontrerAutour() override {}
    bool ExecuterPropre(TCommande c, bool etendre) override;

    // Under the mouse (TVueSouris).
    TLieu Lieu(TPoint p) override;
    bool Hors(TPoint p) override;
    void Unite(TUnite u, std::size_t car, std::size_t& debut, std::size_t& fin) override;
    void ChoisirALaSouris(std::size_t ancre, std::size_t curseur, bool finDeLigne) override;
    void MontrerDepot(std::optional<std::size_t> pos) override;


    std::size_t DebutVue = 0; // the first character shown, at the left edge

    std::optional<std::size_t> PosDepot; // where text dragged over the box would go
};
