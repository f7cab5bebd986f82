// Text folded for searching in French: case, accents and typographic variants set aside, so
// that "mémoire", "MEMOIRE" and "Mémoire" read alike, and "Œuvre" reads "oeuvre".
//
// Folding works one UTF-16 code unit at a time and gives zero to three units for each:
//   - A to Z become a to z; the letters of Latin-1 and Latin Extended-A lose their accents
//     and their case (é, È, ê, ë -> e; ç -> c; ÿ, Ÿ -> y);
//   - ligatures and letters written with two are spelt out: Œ œ -> oe, Æ æ -> ae, ß -> ss,
//     Ĳ ĳ -> ij, Þ þ -> th, ﬁ -> fi, ﬂ -> fl, ﬀ -> ff, ﬃ -> ffi, ﬄ -> ffl;
//   - combining accents (U+0300 to U+036F), the soft hyphen, zero-width spaces and the byte
//     order mark disappear;
//   - every blank (tab, line breaks, no-break and narrow no-break spaces, the typographic
//     spaces) becomes ' ', the typographic apostrophes and quotes become ' and ", the dashes
//     and the minus sign become -, the ellipsis becomes "...";
//   - any other unit (digits, punctuation, other scripts, surrogates) stays as it is.
// Folding twice gives the same text as folding once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Nilf_texte.h"

// A folded text with, for each of its units, where it comes from in the original.
struct TTexteReplie {
    Texte Replie;
    // Origines[i]: index in the original of the unit that gave Replie[i]; one more entry at
    // the end, the original's length. Never decreasing.
    std::vector<std::uint32_t> Origines;
};

// A range of the original text, [Debut, Fin).
struct TPlage {
    std::size_t Debut = 0;
    std::size_t Fin = 0;
    bool operator==(const TPlage&) const = default;
};

// O(n) in the text's length.
Texte Replier(std::u16string_view texte);
TTexteReplie ReplierAvecOrigines(std::u16string_view texte);

// Whether a unit belongs to a word: A to Z, a to z, 0 to 9, and any unit from U+00C0 on that
// is neither a blank, a typographic sign (U+2000 to U+2BFF) nor × or ÷.
bool EstDeMot(char16_t c);

// Where `motif` (folded, not empty) occurs in the folded text `replie`, left to right, without
// overlap. With `debutDeMot`, only where it begins a word: at the start, after a unit not of a
// word, or anywhere when the motif itself begins with such a unit ("+l" inside "ctrl+l").
// O(n·m) at worst for n units of text and m of motif.
std::vector<std::size_t> Positions(std::u16string_view replie, std::u16string_view motif, bool debutDeMot);

// The same, as ranges of the original text: a range covers whole original units (a match of
// "o" in "Œ" covers the Œ) and the accents that folding dropped inside it.
std::vector<TPlage> Occurrences(const TTexteReplie& texte, std::u16string_view motif, bool debutDeMot);
