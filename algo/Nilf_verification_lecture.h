// The reading of a result line for the check (Nilf_verification.h): its
// pieces walked as one text, the grammar "n/d = 1/a+...+1/z (mark)", and
// where in characters a text stops being readable. Each number's digits go
// to a reader that the way of the check supplies (exact or modular); the
// grammar is written once for both. No toolkit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Nilf_verification.h"

namespace verification {

// One term as the distinctness test needs it: its significant digits'
// length and place in the text (in code units from the text's start), and a
// key that equal numbers share (the residue mod the first prime, 0 on the
// exact way).
struct TTerme {
    std::uint64_t Longueur;
    std::uint64_t Debut;
    std::uint64_t Cle;
};

// The text as consecutive pieces, read forward one code unit at a time
// (blanks and signs) or in runs (digits).
template <class C>
class TCurseur {
public:
    using Vue = std::basic_string_view<C>;

    explicit TCurseur(const std::vector<Vue>& morceaux) : FMorceaux(morceaux) { Suivant(); }

    bool Fin() const { return FI == FMorceaux.size(); }
    C Car() const { return FMorceaux[FI][FJ]; }
    std::uint64_t Place() const { return FPlace; }
    void Avancer()
    {
        ++FJ;
        ++FPlace;
        Suivant();
    }
    // The code units from here to the end of the current piece.
    const C* Donnees() const { return FMorceaux[FI].data() + FJ; }
    std::size_t Reste() const { return FMorceaux[FI].size() - FJ; }
    void Sauter(std::size_t n)
    {
        FJ += n;
        FPlace += n;
        Suivant();
    }
    void SauterBlancs()
    {
        while (!Fin() && static_cast<std::make_unsigned_t<C>>(Car()) <= 0x20)
            Avancer();
    }

private:
    // Past the end of a piece (or an empty one): on to the next.
    void Suivant()
    {
        while (FI < FMorceaux.size() && FJ == FMorceaux[FI].size()) {
            ++FI;
            FJ = 0;
        }
    }

    const std::vector<Vue>& FMorceaux;
    std::size_t FI = 0;
    std::size_t FJ = 0;
    std::uint64_t FPlace = 0;
};

// A code unit's value (a char's as a byte, 0 to 255).
template <class C>
constexpr std::uint32_t Unite(C c)
{
    return static_cast<std::make_unsigned_t<C>>(c);
}

template <class C>
bool EstChiffre(C c)
{
    return c >= C('0') && c <= C('9');
}

// The numbers' roles, as the readers take them.
enum class TRole { Numerateur, Denominateur, Terme };

// What reading the text found, besides the reader's numbers.
struct TLu {
    TIllisible Illisible;
    std::uint64_t PlaceIllisible = 0;  // in code units
    std::vector<TTerme> Termes;
    TMethode Methode = TMethode::Glouton;
};

// Reads the text: the header, then the terms, then the mark. The reader L
// takes each number from its first significant digit on, as
//     std::uint64_t L::Lire(TCurseur<C>&, TRole, std::uint64_t& cle)
// which reads the digits, returns how many, and gives the number's key.
// O(the text's length) besides the reader's work.
template <class C, class L>
void Lire(const std::vector<std::basic_string_view<C>>& morceaux, L& lecteur, TLu& lu)
{
    TCurseur<C> c(morceaux);
    auto refuser = [&](TGenreIllisible genre, TAttendu attendu, std::uint64_t place) {
        lu.Illisible.Genre = genre;
        lu.Illisible.Attendu = attendu;
        lu.PlaceIllisible = place;
    };
    auto attendre = [&](TAttendu attendu) { refuser(TGenreIllisible::Attendu, attendu, c.Place()); };
    auto signe = [&](C s, TAttendu attendu) {
        c.SauterBlancs();
        if (c.Fin() || c.Car() != s) {
            attendre(attendu);
            return false;
        }
        c.Avancer();
        c.SauterBlancs();
        return true;
    };
    // A number: its leading zeros, then its digits; false (refused) when no digit
    // or, for a denominator, when it is zero.
    auto nombre = [&](TRole role, TTerme* terme) {
        if (c.Fin() || !EstChiffre(c.Car())) {
            attendre(TAttendu::Chiffre);
            return false;
        }
        const std::uint64_t debut = c.Place();
        while (!c.Fin() && c.Car() == C('0'))
            c.Avancer();
        const std::uint64_t significatifs = c.Place();
        std::uint64_t cle = 0;
        const std::uint64_t longueur = lecteur.Lire(c, role, cle);
        if (longueur == 0 && role != TRole::Numerateur) {
            refuser(TGenreIllisible::Zero, TAttendu::Rien, debut);
            return false;
        }
        if (terme != nullptr)
            *terme = TTerme{longueur, significatifs, cle};
        return true;
    };

    c.SauterBlancs();
    if (c.Fin()) {
        refuser(TGenreIllisible::Vide, TAttendu::Rien, c.Place());
        return;
    }
    if (!nombre(TRole::Numerateur, nullptr) || !signe(C('/'), TAttendu::Barre)
        || !nombre(TRole::Denominateur, nullptr) || !signe(C('='), TAttendu::Egal))
        return;
    if (c.Fin()) {
        refuser(TGenreIllisible::SansTerme, TAttendu::Un, c.Place());
        return;
    }
    for (;;) {
        // "1/": the numerator, its leading zeros allowed, must be 1.
        if (!EstChiffre(c.Car())) {
            attendre(TAttendu::Un);
            return;
        }
        const std::uint64_t placeUn = c.Place();
        while (!c.Fin() && c.Car() == C('0'))
            c.Avancer();
        if (c.Fin() || c.Car() != C('1')) {
            refuser(TGenreIllisible::NumerateurPasUn, TAttendu::Un, placeUn);
            return;
        }
        c.Avancer();
        if (!c.Fin() && EstChiffre(c.Car())) {
            refuser(TGenreIllisible::NumerateurPasUn, TAttendu::Un, placeUn);
            return;
        }
        if (!signe(C('/'), TAttendu::Barre))
            return;
        TTerme terme;
        if (!nombre(TRole::Terme, &terme))
            return;
        lu.Termes.push_back(terme);
        c.SauterBlancs();
        if (c.Fin())
            return;
        if (c.Car() == C('+')) {
            c.Avancer();
            c.SauterBlancs();
            if (c.Fin()) {
                attendre(TAttendu::Un);
                return;
            }
            continue;
        }
        if (c.Car() == C('(')) {
            // The method's mark: its name between parentheses, as MarqueMethode writes it.
            const std::uint64_t placeMarque = c.Place();
            std::string marque;
            while (!c.Fin() && c.Car() != C(')') && marque.size() < 40 && Unite(c.Car()) < 0x80) {
                marque.push_back(static_cast<char>(c.Car()));
                c.Avancer();
            }
            bool connue = false;
            if (!c.Fin() && c.Car() == C(')')) {
                marque.push_back(')');
                c.Avancer();
                for (std::size_t m = 1; m < NombreMethodes; ++m) {
                    const std::string_view attendue = MarqueMethode(static_cast<TMethode>(m));
                    if (attendue.substr(1) == marque) {
                        lu.Methode = static_cast<TMethode>(m);
                        connue = true;
                    }
                }
            }
            if (!connue) {
                refuser(TGenreIllisible::Attendu, TAttendu::Suite, placeMarque);
                return;
            }
            c.SauterBlancs();
            if (!c.Fin())
                attendre(TAttendu::Fin);
            return;
        }
        attendre(TAttendu::Suite);
        return;
    }
}

// Where an unreadable text stops: Position, the characters as the input
// errors count them in the code units from `origine` to `place` (a line
// break "\r\n" is one, so is a surrogate pair or a UTF-8 sequence; a byte
// of Latin-1 is one), plus one; Caractere, the character at `place` (0 at
// the end). O(place).
template <class C>
void Situer(const std::vector<std::basic_string_view<C>>& morceaux, std::uint64_t place,
            std::uint64_t origine, bool latin1, TIllisible& illisible);

extern template void Situer(const std::vector<std::string_view>&, std::uint64_t, std::uint64_t, bool,
                            TIllisible&);
extern template void Situer(const std::vector<std::u16string_view>&, std::uint64_t, std::uint64_t, bool,
                            TIllisible&);

}  // namespace verification
