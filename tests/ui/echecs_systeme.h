// The failures of a save that this system's codes give, with the reasons the window says.
#pragma once

#include <QString>
#include <vector>

struct TEchecSysteme {
    const char* Nom;
    int Simule;            // the code the writer is made to see; 0: a real failure at Chemin
    QString Chemin;        // relative to the test's folder when not absolute; empty: its file
    const char16_t* Raison;
};

// Simulated codes on the test's file, a folder missing on the way ("parti/sortie.txt"),
// a folder's name ("dossier"), and the places this system refuses of itself.
std::vector<TEchecSysteme> EchecsSysteme();

// A named pipe at chemin, which blocks whoever opens it to read; false where the system has
// none in its folders (Windows).
bool CreerTube(const QString& chemin);
