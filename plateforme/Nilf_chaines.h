// The program's string table: every message the user can see, by number
// (1xx the windows', 2xx the numbers', 3xx the worker's, the check's and
// the command line's). The entries themselves live in
// resources/chaines.txt and are compiled in; each has a name there, and
// Nilf_noms_chaines.h, generated from it, gives Chaine::Nom for its number: code
// chooses a text by its name, never by a number of its own.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "Nilf_noms_chaines.h"
#include "Nilf_texte.h"

struct EntreeChaine {
    int Numero;
    const char16_t* Texte;
};

extern const EntreeChaine TableDesChaines[];
extern const std::size_t NombreDeChaines;

// The text of entry `numero`, or an empty text when there is none.
Texte LoadStr(int numero);

// Entry `numero` with "%1", "%2"... replaced by the texts of `valeurs`, in order (each
// marker once, left to right; a marker without a value stays as it is). O(size of the text).
Texte FormatStr(int numero, std::initializer_list<Texte> valeurs);
