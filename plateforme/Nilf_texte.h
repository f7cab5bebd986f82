// The program's text: UTF-16 strings, as the window toolkit holds them, and
// their conversions to and from UTF-8; and the long ASCII text, in pieces,
// that a result is built in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

using Texte = std::u16string;

// Removes every leading and trailing code unit at or below U+0020
// (blanks and control characters).
Texte Trim(std::u16string_view texte);
// The same, as a view into `texte` (nothing copied).
std::u16string_view TrimVue(std::u16string_view texte);

// Conversions for the outside world (terminal, files). Invalid sequences
// become U+FFFD.
std::string VersUtf8(std::u16string_view texte);
Texte DepuisUtf8(std::string_view texte);

// A long ASCII text (one byte per character) held in pieces, the way a long
// result is built: adding a piece never moves the text already there, and
// the text goes to a file without conversion. Its UTF-16 form, EnTexte(),
// has the same characters. Moved, never copied.
class TTexteAscii {
public:
    TTexteAscii() = default;
    TTexteAscii(TTexteAscii&& autre) noexcept;
    TTexteAscii& operator=(TTexteAscii&& autre) noexcept;
    ~TTexteAscii();

    // Appends `morceau` (ASCII). On a failure (std::bad_alloc) the text is
    // unchanged.
    void Ajouter(std::string morceau);
    bool Vide() const { return FTaille == 0; }
    // Characters in all.
    std::size_t Taille() const { return FTaille; }
    const std::vector<std::string>& Morceaux() const { return FMorceaux; }
    // The same characters as UTF-16, in one allocation.
    Texte EnTexte() const;
    // Takes the pieces out, leaving the text empty, for a reader that frees
    // them one by one.
    std::vector<std::string> Extraire();

private:
    std::vector<std::string> FMorceaux;
    std::size_t FTaille = 0;
    std::size_t FOctets = 0;  // counted in the program's account (Nilf_comptes.h)
};
