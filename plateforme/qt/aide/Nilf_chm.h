// Reading a compiled HTML help file (.chm) through chmlib: its objects by path,
// and what its #SYSTEM object says of the table of contents, the index, the
// default page and the title.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct chmFile;

class TFichierChm {
public:
    // Opens the file named in UTF-8 (on Windows chmlib opens it by its UTF-16 name, shared
    // with other readers); Ouvert() is false when it is missing or is not a compiled help file.
    explicit TFichierChm(const std::string& chemin);
    ~TFichierChm();
    TFichierChm(const TFichierChm&) = delete;
    TFichierChm& operator=(const TFichierChm&) = delete;

    bool Ouvert() const { return FFichier != nullptr; }
    // The bytes of the object at `chemin` ("/accueil.htm"), or nothing when there is none.
    std::optional<std::string> Lire(const std::string& chemin) const;
    // Paths of the file's pages (objects named *.htm or *.html, whatever the case), in the
    // file's own order; none of its internal objects ("/#SYSTEM", "/$FIftiMain").
    std::vector<std::string> Pages() const;

    // Paths of objects ("/Sommaire.hhc"), empty when the file does not name them; texts in the
    // file's own 8-bit encoding.
    std::string Sommaire;      // table of contents (.hhc)
    std::string Index;         // index (.hhk)
    std::string PageDefaut;    // the page shown first
    std::string Titre;         // the help window's caption

private:
    void LireSysteme();

    chmFile* FFichier = nullptr;
};
