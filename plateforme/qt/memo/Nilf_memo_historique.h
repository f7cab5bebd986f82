// What can be undone and redone in a text, for the memo and the edit box.
// Each change replaced a piece of the text by another; a change keeps the one
// of the two pieces that is not in the text now (what it took out while it is
// done, what it put in once undone) and the length of the other, so that a
// long paste, or a result the program appends, costs the history nothing
// while it stays done.
// The history keeps within a bound in bytes (LimiteParDefaut unless changed)
// by dropping its oldest steps, then the last ones to be redone; the latest
// step stays, whatever its size.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <deque>
#include <vector>

// How a change may merge with the one before: letters typed in a row,
// Backspace or Delete held down, and the slices of one append, undo at once.
enum class TFusion { Aucune, Frappe, Retour, Suppression, Ajout };

class THistorique {
public:
    // Replaces [debut, fin) of the text by s and returns what was there.
    using TRemplacement = std::function<std::u16string(std::size_t debut, std::size_t fin, std::u16string_view s)>;

    // A change just made: [debut, debut + retire.size()) became n code units;
    // curseur and ancre were the caret and anchor before it. Forgets what
    // could be redone. O(retire.size()), or O(1) when merged with typing.
    void Noter(std::size_t debut, std::u16string retire, std::size_t n, std::size_t curseur, std::size_t ancre,
               TFusion fusion);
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
    // Undoes the last change through remplacer; curseur and ancre receive the
    // caret and anchor it had before. False when there is nothing to undo.
    bool Annuler(const TRemplacement& remplacer, std::size_t& curseur, std::size_t& ancre);
    // Makes the last undone change again; the caret goes after what it put in.
    bool Retablir(const TRemplacement& remplacer, std::size_t& curseur);

private:
    struct TModification {
        std::size_t Position;
        std::u16string Ailleurs; // the piece not in the text now
        std::size_t Longueur;    // the length of the one in the text
        std::size_t CurseurAvant;
        std::size_t AncreAvant;
        TFusion Fusion;
    };
    // Puts m's other piece back in the text.
    static void Echanger(TModification& m, const TRemplacement& remplacer);
    static std::size_t Poids(const TModification& m);
    void Borner();

    std::deque<TModification> Faites;
    std::vector<TModification> Defaites;
    std::size_t FOctets = 0;    // Poids of every step of Faites and Defaites
    std::size_t FLimite = LimiteParDefaut;
};
