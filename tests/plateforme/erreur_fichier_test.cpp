// File errors in French from the system's own codes.
#include <gtest/gtest.h>

#include "Nilf_chaines.h"
#include "Nilf_erreur_fichier.h"

TEST(ErreurFichier, EachKindHasItsSystemCodeAndText)
{
    const struct {
        TErreurFichier genre;
        int texte;
    } cas[] = {
        {TErreurFichier::Place, 114},        {TErreurFichier::Droits, 115},
        {TErreurFichier::DossierAbsent, 116}, {TErreurFichier::LectureSeule, 117},
        {TErreurFichier::Dossier, 118},      {TErreurFichier::NomTropLong, 119},
        {TErreurFichier::Disque, 120},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        const int code = CodeErreurFichier(c.genre);
        EXPECT_NE(code, 0);
        EXPECT_EQ(GenreErreurFichier(code), c.genre);
        EXPECT_EQ(RaisonErreurFichier(GenreErreurFichier(code), code), LoadStr(c.texte));
    }
    // A code the program does not know is given by its number.
    EXPECT_EQ(GenreErreurFichier(987654), TErreurFichier::Autre);
    EXPECT_EQ(VersUtf8(RaisonErreurFichier(TErreurFichier::Autre, 987654)),
              "erreur du syst\xc3\xa8me n\xc2\xb0 987654");
}

TEST(ErreurFichier, TheLastCodeIsTheSystemsOwn)
{
    EffacerErreurSysteme();
    EXPECT_EQ(ErreurSysteme(), 0);
    EXPECT_EQ(std::fopen("/ce/dossier/n'existe/pas", "r"), nullptr);
    EXPECT_NE(ErreurSysteme(), 0);
}
