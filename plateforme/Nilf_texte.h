// Text of the program: UTF-16 strings, as the window toolkit holds them.
#pragma once

#include <string>
#include <string_view>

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
