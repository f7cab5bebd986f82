// Why the system refused a file operation, as the program says it in French
// (texts 114 to 121). The codes are the system's own: errno on POSIX,
// GetLastError() on Windows.
#pragma once

#include "Nilf_texte.h"

enum class TErreurFichier {
    Place,         // the disk or the user's quota is full
    Droits,        // access refused
    DossierAbsent, // a folder on the way does not exist
    LectureSeule,  // the disk is read-only
    Dossier,       // the name is a folder's
    NomTropLong,
    Disque,        // the device failed to read or write
    Autre,
};

// The calling thread's last system error code, and its reset to 0 before a
// call whose failure is then read.
int ErreurSysteme() noexcept;
void EffacerErreurSysteme() noexcept;

// What a system code means (Autre for one not listed above).
TErreurFichier GenreErreurFichier(int code) noexcept;
// The system's code for a kind of failure, for tests that simulate one.
int CodeErreurFichier(TErreurFichier genre) noexcept;

// The French reason: text 114 to 120 for a kind, or 121 with the code's
// number for Autre.
Texte RaisonErreurFichier(TErreurFichier genre, int code);
