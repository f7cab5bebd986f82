// The mouse gestures of the memo and the edit box, with no toolkit: a click places
// the caret, Shift+click extends the selection, a drag selects, a double click
// selects a word and a third click soon after a paragraph (dragging on extends by
// the same unit), a press on the selection drags it out once moved far enough (and
// places the caret when released without moving), a middle click pastes the
// primary selection, and a drag held past the edge goes on at every tick of a timer
// while the view scrolls. The view answers what lies at a point; the control does
// what the gesture asks.
//
// Times are the events' own (in milliseconds, from any origin), never the clock
// when an event is handled: a busy machine handles a third click late, yet the
// user made it in time. Every event costs what the view's answers cost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// A point of the view, in its own coordinates (pixels).
struct TPoint {
    int X = 0;
    int Y = 0;
};

enum class TBouton { Gauche, Milieu, Autre };

// What a drag selects by: characters, or the words or paragraphs first chosen and those
// it reaches.
enum class TUnite { Caractere, Mot, Paragraphe };

// The user's settings: two clicks within Intervalle ms of each other and within Distance
// pixels (the sum of both axes) are a double one; a press moved Distance pixels is a drag.
struct TSeuilsGestes {
    std::uint64_t Intervalle = 400;
    int Distance = 10;
};

// What lies at a point: the position nearest to it, whether that is the end of a wrapped
// line shown (not the start of the next), and the character whose box holds the point
// (the words are those of characters).
struct TLieu {
    std::size_t Pos = 0;
    bool FinDeLigne = false;
    std::size_t Car = 0;
};

// What the view answers.
class TVueGestes {
public:
    // At p. A point past an edge that scrolls answers the position just beyond the view
    // there, so that a drag held there goes on as the view follows the caret.
    virtual TLieu Lieu(TPoint p) = 0;
    // Whether p is past an edge that the view scrolls across.
    virtual bool Hors(TPoint p) = 0;
    // [debut, fin): the word (u == Mot) or the paragraph (Paragraphe) of the character car.
    virtual void Unite(TUnite u, std::size_t car, std::size_t& debut, std::size_t& fin) = 0;

protected:
    ~TVueGestes() = default;
};

// What the control does.
class TCibleGestes {
public:
    virtual std::size_t Ancre() const = 0;
    virtual std::size_t Curseur() const = 0;
    // The selection set by the mouse, [ancre, curseur); finDeLigne as TLieu's.
    virtual void Choisir(std::size_t ancre, std::size_t curseur, bool finDeLigne) = 0;
    // What the user selected becomes the primary selection.
    virtual void Publier() = 0;
    // The primary selection goes in at pos.
    virtual void CollerPrimaire(std::size_t pos) = 0;
    // The selection is dragged out (the toolkit's drag and drop takes over).
    virtual void GlisserSelection() = 0;
    // The timer whose ticks (TGestes::Tic) carry a drag held past the edge: on or off.
    virtual void Defilement(bool marche) = 0;

protected:
    ~TCibleGestes() = default;
};

class TGestes {
public:
    TGestes(TVueGestes& vue, TCibleGestes& cible) : Vue(vue), Cible(cible) {}

    // Each returns whether the event was a gesture's (false: the event is someone else's).
    // A press (not the second of a double click, which comes as DoubleClic).
    bool Appui(TBouton b, bool maj, std::uint64_t temps, TPoint p, const TSeuilsGestes& seuils);
    bool DoubleClic(TBouton b, std::uint64_t temps, TPoint p);
    // The mouse moved to p; gauche: with the left button held.
    bool Mouvement(TPoint p, bool gauche, const TSeuilsGestes& seuils);
    bool Relache(TBouton b, TPoint p);
    // The timer's tick: a drag held past the edge goes on.
    void Tic();
    // The gesture is given up (focus lost, text replaced): nothing published.
    void Abandonner();

private:
    enum class TEtat { Repos, Selection, SurSelection };
    void ChoisirUnite(TUnite u, TPoint p);
    void Etendre(TPoint p);

    TVueGestes& Vue;
    TCibleGestes& Cible;
    TEtat Etat = TEtat::Repos;
    TUnite Par = TUnite::Caractere;
    std::size_t UniteDebut = 0; // the word or paragraph first chosen
    std::size_t UniteFin = 0;
    std::optional<std::uint64_t> TempsDouble; // the latest double click
    TPoint PointDouble;
    TPoint PointAppui; // the press on the selection
    TPoint Dernier;    // where the drag that selects is held
};
