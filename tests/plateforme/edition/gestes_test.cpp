// The mouse's gestures without a widget: tables of events over a view of fixed-width
// characters, and the selection each leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Nilf_gestes.h"

namespace {

// A view of lines of fixed-width characters, 10 pixels wide and 20 high, Visibles lines
// shown from the line Haut, which follows the caret; and the control under it.
class Vue : public TVueGestes, public TCibleGestes {
public:
    // The scan reads the member Texte, because the parameter has been moved from by the time the
    // body runs.
    Vue(std::u16string texte, std::size_t visibles) : Texte(std::move(texte)), Visibles(visibles)
    {
        Debuts.push_back(0);
        for (std::size_t i = 0; i < Texte.size(); ++i)
            if (Texte[i] == u'\n')
                Debuts.push_back(i + 1);
    }

    // The anchor may lie after the caret: a selection made backward is kept as 13, 0 and put in
    // order only by Publier.
    std::size_t A = 0, C = 0; // anchor and caret
    std::size_t Haut = 0;
    bool Minuterie = false;
    // Empty until the first Publier, which lets a case tell "nothing published" from an empty
    // range such as 3, 3.
    std::optional<std::pair<std::size_t, std::size_t>> Publie; // the range published last
    std::optional<std::size_t> Colle;                          // where the primary selection went in
    int Glisses = 0;                                           // drags of the selection out

    // The nearest boundary, and the character under the point.
    TLieu Lieu(TPoint p) override
    {
        // The two positions differ in the right half of a character. On the first line X = 47
        // gives boundary (47 + 5) / 10 = 5 but character 47 / 10 = 4. Negative X is raised to 0
        // before the conversion to an unsigned type, and both results stop at the line's length,
        // so a point right of the text falls just before the break.
        const std::size_t l = Ligne(p);
        return {Debuts[l] + std::min<std::size_t>(std::max(0, p.X + 5) / 10, Longueur(l)), false,
                Debuts[l] + std::min<std::size_t>(std::max(0, p.X) / 10, Longueur(l))};
    }
    // Only the height counts: a point left or right of the text is still inside.
    bool Hors(TPoint p) override { return p.Y < 0 || p.Y >= 20 * static_cast<int>(Visibles); }
    // Words: runs of blanks or of other characters; a line break alone. A paragraph: a line
    // and its break.
    void Unite(TUnite u, std::size_t car, std::size_t& debut, std::size_t& fin) override
    {
        // The last line has no break after it, so its paragraph ends with the text.
        if (u == TUnite::Paragraphe) {
            const std::size_t l = LigneDe(car);
            debut = Debuts[l];
            fin = l + 1 < Debuts.size() ? Debuts[l + 1] : Texte.size();
            return;
        }
        const auto classe = [&](std::size_t i) { return Texte[i] == u'\n' ? 2 : Texte[i] == u' ' ? 0 : 1; };
        debut = fin = car;
        // Past the last character there is nothing to classify, and the range stays empty.
        if (car == Texte.size())
            return;
        fin = car + 1;
        if (classe(car) == 2)
            return;
        // From character 4, in "deux", debut goes back to 3 and fin on to 7, where the blanks on
        // either side change the class.
        while (debut > 0 && classe(debut - 1) == classe(car))
            --debut;
        while (fin < Texte.size() && classe(fin) == classe(car))
            ++fin;
    }

    std::size_t Ancre() const override { return A; }
    std::size_t Curseur() const override { return C; }
    void Choisir(std::size_t ancre, std::size_t curseur, bool) override
    {
        A = ancre;
        C = curseur;
        const std::size_t l = LigneDe(C);
        if (l < Haut)
            Haut = l;
        else if (l >= Haut + Visibles)
            Haut = l + 1 - Visibles;
    }
    void Publier() override { Publie = {std::min(A, C), std::max(A, C)}; }
    void CollerPrimaire(std::size_t pos) override { Colle = pos; }
    void GlisserSelection() override { ++Glisses; }
    void Defilement(bool marche) override { Minuterie = marche; }

private:
    std::size_t Ligne(TPoint p) const
    {
        // Division truncates toward zero, so heights above the view are rounded by hand: Y = -1
        // gives row -1, not 0. The sum is signed because it can fall below zero before the clamp.
        const long rang = static_cast<long>(Haut) + (p.Y >= 0 ? p.Y / 20 : -((-p.Y + 19) / 20));
        return static_cast<std::size_t>(std::clamp<long>(rang, 0, static_cast<long>(Debuts.size()) - 1));
    }
    std::size_t LigneDe(std::size_t pos) const
    {
        return static_cast<std::size_t>(std::upper_bound(Debuts.begin(), Debuts.end(), pos) - Debuts.begin()) - 1;
    }
    std::size_t Longueur(std::size_t l) const
    {
        return (l + 1 < Debuts.size() ? Debuts[l + 1] - 1 : Texte.size()) - Debuts[l];
    }

    std::u16string Texte;
    std::size_t Visibles;
    // Line starts in ascending order, as upper_bound requires; the text does not change after
    // construction, so they stay valid.
    std::vector<std::size_t> Debuts;
};

enum class E { Appui, AppuiMaj, Double, Bouge, Relache, Tic, AppuiMilieu, RelacheMilieu };
struct Ev {
    E Quoi;
    int X = 0, Y = 0;
    // Read for presses and double clicks only; moves, releases and ticks leave it at 0.
    std::uint64_t T = 0; // ms
};

// 0 un, 3 deux, 8 trois, 13 '\n', 14 quatre, 21 cinq, 25 '\n', 26 six
constexpr char16_t Lignes[] = u"un deux trois\nquatre cinq\nsix";
// Both limits are exclusive for a third click: 1499 - 1100 = 399 ms still makes a triple click,
// 400 does not. A move of 3 pixels on the selection is no drag yet, one of 4 is.
constexpr TSeuilsGestes Seuils{400, 4};

struct Cas {
    const char* Nom;
    std::u16string_view Texte;
    std::size_t Visibles;
    std::size_t A0, C0; // the selection before
    std::vector<Ev> Evenements;
    // Anchor first, not the smaller first, so these also check the direction of the selection.
    std::size_t A, C; // the selection after
    std::optional<std::pair<std::size_t, std::size_t>> Publie;
    int Glisses;
    std::optional<std::size_t> Colle;
    bool Minuterie;
};

using P = std::pair<std::size_t, std::size_t>;

TEST(Gestes, EventsToSelection)
{
    const Cas cas[] = {
        {"click", Lignes, 3, 9, 9, {{E::Appui, 33, 5, 1000}, {E::Relache, 33, 5}}, 3, 3, {P{3, 3}}, 0, {}, false},
        {"shift+click keeps the anchor", Lignes, 3, 3, 3, {{E::AppuiMaj, 80, 25, 1000}, {E::Relache, 80, 25}}, 3, 22,
         {P{3, 22}}, 0, {}, false},
        {"drag across lines", Lignes, 3, 0, 0,
         {{E::Appui, 10, 5, 1000}, {E::Bouge, 50, 25}, {E::Relache, 50, 25}}, 1, 19, {P{1, 19}}, 0, {}, false},
        // The word is published at once, and again when the button is released.
        {"double click: the word", Lignes, 3, 0, 0,
         {{E::Appui, 43, 5, 1000}, {E::Relache, 43, 5}, {E::Double, 43, 5, 1100}}, 3, 7, {P{3, 7}}, 0, {}, false},
        {"double click and drag: by words forward", Lignes, 3, 0, 0,
         {{E::Double, 43, 5, 1100}, {E::Bouge, 23, 25}, {E::Relache, 23, 25}}, 3, 20, {P{3, 20}}, 0, {}, false},
        {"double click and drag: by words backward", Lignes, 3, 0, 0,
         {{E::Double, 103, 5, 1100}, {E::Bouge, 13, 5}, {E::Relache, 13, 5}}, 13, 0, {P{0, 13}}, 0, {}, false},
        {"dragged back onto its start, the word stays whole", Lignes, 3, 0, 0,
         {{E::Double, 43, 5, 1100}, {E::Bouge, 28, 5}}, 3, 7, {P{3, 7}}, 0, {}, false},
        {"triple click and drag: by paragraphs", Lignes, 3, 0, 0,
         {{E::Double, 43, 5, 1100}, {E::Relache, 43, 5}, {E::Appui, 43, 5, 1499}, {E::Bouge, 23, 25},
          {E::Relache, 23, 25}},
         0, 26, {P{0, 26}}, 0, {}, false},
        {"triple click and drag back: by paragraphs", Lignes, 3, 0, 0,
         {{E::Double, 43, 25, 1100}, {E::Appui, 43, 25, 1200}, {E::Bouge, 23, 5}, {E::Relache, 23, 5}}, 26, 0,
         {P{0, 26}}, 0, {}, false},
        // On the word still selected, a click too late or too far places the caret.
        {"a third click too late is a click", Lignes, 3, 0, 0,
         {{E::Double, 43, 5, 1100}, {E::Relache, 43, 5}, {E::Appui, 43, 5, 1500}, {E::Relache, 43, 5}}, 4, 4,
         {P{3, 7}}, 0, {}, false},
        {"a third click too far is a click", Lignes, 3, 0, 0,
         {{E::Double, 43, 5, 1100}, {E::Relache, 43, 5}, {E::Appui, 47, 5, 1200}, {E::Relache, 47, 5}}, 5, 5,
         {P{3, 7}}, 0, {}, false},
        {"a third click before the double one (times from another source) is a click", Lignes, 3, 0, 0,
         {{E::Double, 43, 5, 1100}, {E::Appui, 63, 25, 900}, {E::Relache, 63, 25}}, 20, 20, {P{20, 20}}, 0, {},
         false},
        // Held below a view of two lines, each tick goes one line further as the view follows.
        {"drag past the edge goes on with the ticks", u"ab\ncd\nef\ngh\nij\nkl", 2, 0, 0,
         {{E::Appui, 10, 5, 1000}, {E::Bouge, 10, 45}, {E::Tic}, {E::Tic}}, 1, 13, {}, 0, {}, true},
        {"released, the ticks stop", u"ab\ncd\nef\ngh\nij\nkl", 2, 0, 0,
         {{E::Appui, 10, 5, 1000}, {E::Bouge, 10, 45}, {E::Tic}, {E::Relache, 10, 45}, {E::Tic}}, 1, 10, {P{1, 10}},
         0, {}, false},
        {"back inside, no ticks", u"ab\ncd\nef\ngh\nij\nkl", 2, 0, 0,
         {{E::Appui, 10, 5, 1000}, {E::Bouge, 10, 45}, {E::Bouge, 20, 25}}, 1, 8, {}, 0, {}, false},
        {"press on the selection, moved past the drag distance: dragged out", Lignes, 3, 3, 7,
         {{E::Appui, 43, 5, 1000}, {E::Bouge, 46, 5}, {E::Bouge, 47, 5}, {E::Relache, 47, 5}}, 3, 7, {}, 1, {},
         false},
        {"press on the selection, released: the caret", Lignes, 3, 3, 7,
         {{E::Appui, 43, 5, 1000}, {E::Bouge, 46, 5}, {E::Relache, 46, 5}}, 5, 5, {}, 0, {}, false},
        {"shift+press on the selection extends it", Lignes, 3, 3, 7, {{E::AppuiMaj, 43, 5, 1000}}, 3, 4, {}, 0, {},
         false},
        {"middle click pastes where it is released, the selection kept", Lignes, 3, 3, 7,
         {{E::AppuiMilieu, 33, 5, 1000}, {E::RelacheMilieu, 153, 25}}, 3, 7, {}, 0, 25, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Vue vue{std::u16string(c.Texte), c.Visibles};
        vue.A = c.A0;
        vue.C = c.C0;
        // One object serves as both view and target, so a scroll made by Choisir changes what Lieu
        // answers next. Declared after vue, gestes is destroyed before it.
        TGestes gestes(vue, vue);
        for (const Ev& e : c.Evenements) {
            const TPoint p{e.X, e.Y};
            switch (e.Quoi) {
            case E::Appui:
            case E::AppuiMaj:
                EXPECT_TRUE(gestes.Appui(TBouton::Gauche, e.Quoi == E::AppuiMaj, e.T, p, Seuils));
                break;
            case E::Double:
                EXPECT_TRUE(gestes.DoubleClic(TBouton::Gauche, e.T, p));
                break;
            case E::Bouge:
                EXPECT_TRUE(gestes.Mouvement(p, true, Seuils));
                break;
            case E::Relache:
                EXPECT_TRUE(gestes.Relache(TBouton::Gauche, p));
                break;
            case E::Tic:
                gestes.Tic();
                break;
            case E::AppuiMilieu:
                EXPECT_TRUE(gestes.Appui(TBouton::Milieu, false, e.T, p, Seuils));
                break;
            case E::RelacheMilieu:
                EXPECT_TRUE(gestes.Relache(TBouton::Milieu, p));
                break;
            }
        }
        EXPECT_EQ(vue.A, c.A);
        EXPECT_EQ(vue.C, c.C);
        // An empty expectation also requires that Publier was never called; otherwise only the
        // last range is compared.
        EXPECT_EQ(vue.Publie, c.Publie);
        EXPECT_EQ(vue.Glisses, c.Glisses);
        EXPECT_EQ(vue.Colle, c.Colle);
        EXPECT_EQ(vue.Minuterie, c.Minuterie);
    }
}

// The events that are no gesture's go on to the widget: other buttons, and moves with no
// button held or after a release.
TEST(Gestes, WhatIsNoGestureIsLeft)
{
    Vue vue{std::u16string(Lignes), 3};
    TGestes gestes(vue, vue);
    EXPECT_FALSE(gestes.Appui(TBouton::Autre, false, 1000, {33, 5}, Seuils));
    EXPECT_FALSE(gestes.DoubleClic(TBouton::Autre, 1000, {33, 5}));
    EXPECT_FALSE(gestes.Relache(TBouton::Autre, {33, 5}));
    // The button is said to be held, but no press was accepted before, so the move belongs to no
    // gesture.
    EXPECT_FALSE(gestes.Mouvement({50, 5}, true, Seuils));
    // The rest of the test needs this press to have begun a selection, hence ASSERT.
    ASSERT_TRUE(gestes.Appui(TBouton::Gauche, false, 1000, {33, 5}, Seuils));
    // Refusing this move does not end the gesture: the next one, with the button held, is accepted
    // again.
    EXPECT_FALSE(gestes.Mouvement({50, 5}, false, Seuils));
    // Given up (focus lost): nothing is published, and moves select no more.
    EXPECT_TRUE(gestes.Mouvement({50, 25}, true, Seuils));
    gestes.Abandonner();
    EXPECT_FALSE(gestes.Mouvement({70, 25}, true, Seuils));
    EXPECT_EQ(vue.C, 19u);
    EXPECT_FALSE(vue.Publie);
    EXPECT_EQ(vue.Colle, std::nullopt);
}

} // namespace
