// Character and word boundaries in the text of the memo and the edit box, with no toolkit.
// The class of a character past ASCII (blank, letter or digit, other sign) comes from the
// caller, who has the Unicode tables.
#pragma once

#include <cstddef>

#include "Nilf_memo_texte.h"

// The class of a character c >= 128 other than a line break, for moving by words and
// double-clicks: 0 blank, 1 letter or digit (marks and surrogates too), 2 other sign.
using TClasseLarge = int (*)(char16_t c);

// The character boundary before pos (> 0) and after pos (< the size): a
// surrogate pair is one character.
std::size_t CarAvant(const TTexteMemo& t, std::size_t pos);
std::size_t CarApres(const TTexteMemo& t, std::size_t pos);
// Word boundaries for Ctrl+arrows and double-clicks: a word is a run of
// letters and digits or a run of other signs; blanks after a word go with it;
// a line break is a word of its own; large classes the characters past ASCII.
// O(length of the words crossed).
std::size_t MotSuivant(const TTexteMemo& t, std::size_t pos, TClasseLarge large);
std::size_t MotPrecedent(const TTexteMemo& t, std::size_t pos, TClasseLarge large);
void MotAutour(const TTexteMemo& t, std::size_t pos, std::size_t& debut, std::size_t& fin, TClasseLarge large);
