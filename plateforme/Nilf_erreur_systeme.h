// What the system answered, in French: the text of an errno value, the program's own
// wording rather than the C library's (whose language follows the locale, English on most
// machines that run a French program).
#pragma once

#include <cstddef>

#include "Nilf_texte.h"

// "aucun fichier ou dossier de ce nom (ENOENT)": the text of `code` followed by its name; for
// a value the table does not hold, text 121 with the number. O(number of known values).
Texte TexteErreurSysteme(int code);

// One known value: its number, its name and its French text.
struct TErreurSysteme {
    int Code;
    const char* Nom;
    const char16_t* Texte;
};

// The values of this system beyond those of ISO C and of every C library the program builds
// with: one table per system, in a file of its own (Nilf_erreur_systeme_<système>.cpp).
extern const TErreurSysteme ErreursPropres[];
extern const std::size_t NombreErreursPropres;
