// What can be undone and redone in a text, for the memo and the edit box.
// Each change replaced a piece of the text by another; a change keeps the one
// of the two pieces that is not in the text now (what it took out while it is
// done, what it put in once undone) and the length of the other, so that a
// long paste, or a result the program appends, costs the history nothing
// while it stays done.
// A long removal, and the undo of a long insertion (a result taken away),
// keeps the text's whole former storage rather than a copy of what it
// removed (TTexteMemo::Ceder): undone and redone, the two storages swap.
// A piece a step keeps is one byte a code unit while they are all below U+0100,
// as the text's storage is.
// The history keeps within a bound in bytes (LimiteParDefaut unless changed)
// by dropping its oldest steps, then the oldest of those to be redone; the
// latest step done and the latest undone stay, whatever their size.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <deque>
#include <memory>
#include <vector>

#include "Nilf_memo_texte.h"

// How a change may merge with the one before: letters typed in a row,
// Backspace or Delete held down, and the slices of one append, undo at once.
enum class TFusion { Aucune, Frappe, Retour, Suppression, Ajout };

class THistorique {
public:
    // The text the steps are undone and redone on.
    class TCible {
    public:
        // Replaces [debut, fin) of the text by s and returns what was there; on an
        // exception the text is as it was.
        virtual std::u16string Remplacer(std::size_t debut, std::size_t fin, std::u16string_view s) = 0;
        // TTexteMemo::Permuter on the text.
        virtual void Permuter(TTexteMemo::TEtat& etat, std::size_t debut, std::size_t avant, std::size_t apres) = 0;
        // Removes [debut, fin) by TTexteMemo::Ceder and gives the former storage, when the
        // removal is long enough for that to spare memory (and memory allows it); else
        // nothing, the text unchanged.
        virtual std::unique_ptr<TTexteMemo::TEtat> Ceder(std::size_t debut, std::size_t fin) = 0;

    protected:
        ~TCible() = default;
    };

    // A change just made: [debut, debut + retire.size()) became n code units;
    // curseur and ancre were the caret and anchor before it. Forgets what
    // could be redone. O(retire.size()), or O(1) when merged with typing.
    void Noter(std::size_t debut, std::u16string retire, std::size_t n, std::size_t curseur, std::size_t ancre,
               TFusion fusion);
    // A removal of `retire` code units at debut made by TTexteMemo::Ceder, which gave etat.
    // O(1): the step takes etat over.
    void NoterCession(std::size_t debut, std::unique_ptr<TTexteMemo::TEtat> etat, std::size_t retire,
                      std::size_t curseur, std::size_t ancre);
    // The next change starts a step of its own.
    void Rompre();
    // The text from debut to its end, which the latest appends put in, was
    // taken away without a step of its own: what recorded it goes (all of the
    // history, when a later step would no longer find its text).
    void Reprendre(std::size_t debut);
    void Oublier();

    static constexpr std::size_t LimiteParDefaut = std::size_t{64} << 20;
    void DefinirLimite(std::size_t octets);
    // The memory the steps hold, in bytes (their records and the text they keep).
    std::size_t Octets() const { return FOctets; }

    bool PeutAnnuler() const { return !Faites.empty(); }
    bool PeutRetablir() const { return !Defaites.empty(); }
    // Undoes the last change on cible; curseur and ancre receive the caret and
    // anchor it had before. False when there is nothing to undo. An exception
    // (memory) leaves the text and the history as they were.
    bool Annuler(TCible& cible, std::size_t& curseur, std::size_t& ancre);
    // Makes the last undone change again; the caret goes after what it put in.
    bool Retablir(TCible& cible, std::size_t& curseur);

private:
    // A piece of text, in one byte a code unit while every one is below U+0100, else UTF-16.
    class TPiece {
    public:
        TPiece() = default;
        TPiece(std::u16string s);
        bool empty() const { return size() == 0; }
        std::size_t size() const { return Large ? Unites.size() : Octets.size(); }
        // The bytes it takes beyond its own object.
        std::size_t Poids() const;
        std::u16string EnUtf16() const;
        void Prefixer(std::u16string_view s);
        void Suffixer(std::u16string_view s);

    private:
        void Elargir();

        std::string Octets;
        std::u16string Unites;
        bool Large = false;
    };

    struct TModification {
        std::size_t Position;
        TPiece Ailleurs;         // the piece not in the text now
        std::size_t Longueur;    // the length of the one in the text
        std::size_t CurseurAvant;
        std::size_t AncreAvant;
        TFusion Fusion;
        // Or the text's other storage, which holds the piece not in the text now, of
        // LongueurAilleurs code units.
        std::unique_ptr<TTexteMemo::TEtat> Etat;
        std::size_t LongueurAilleurs = 0;
        std::size_t TailleAilleurs() const { return Etat ? LongueurAilleurs : Ailleurs.size(); }
    };
    // Puts m's other piece back in the text.
    static void Echanger(TModification& m, TCible& cible);
    static std::size_t Poids(const TModification& m);
    void Borner();

    std::deque<TModification> Faites;
    std::vector<TModification> Defaites;
    std::size_t FOctets = 0;    // Poids of every step of Faites and Defaites
    std::size_t FLimite = LimiteParDefaut;
};
