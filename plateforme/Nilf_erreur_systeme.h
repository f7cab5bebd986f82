// What the system answered, in French: the program's own wording of the system's error
// codes (errno on POSIX, GetLastError() on Windows) rather than the C library's, whose
// language follows the locale, English on most machines that run a French program.
#pragma once

#include <cstddef>

#include "Nilf_texte.h"

// The calling thread's last system error code, and its reset to 0 before a call whose
// failure is then read.
int ErreurSysteme() noexcept;
void EffacerErreurSysteme() noexcept;

// "aucun fichier ou dossier de ce nom (ENOENT)": the text of `code` followed by its name; for
// a value the table does not hold, Chaine::ErreurSystemeInconnue with the number. O(number of
// known values).
Texte TexteErreurSysteme(int code);

// Failures the program also finds from the place itself, when the toolkit refused a name
// without asking the system: the code the system gives for each.
enum class TCasFichier { Dossier, DossierAbsent, Droits };
int CodeErreurSysteme(TCasFichier cas) noexcept;

// One known value: its number, its name and its French text.
struct TErreurSysteme {
    int Code;
    const char* Nom;
    const char16_t* Texte;
};

// This system's known values, in a file of its own (Nilf_erreur_systeme_<système>.cpp).
extern const TErreurSysteme ErreursSysteme[];
extern const std::size_t NombreErreursSysteme;
