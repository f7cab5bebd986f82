// The system's error codes, said in French.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "Nilf_erreur_systeme.h"

TEST(ErreurSysteme, EveryKnownCodeHasOneNameAndAText)
{
    std::set<std::string> noms;
    for (std::size_t i = 0; i < NombreErreursSysteme; ++i) {
        const TErreurSysteme& e = ErreursSysteme[i];
        SCOPED_TRACE(e.Nom);
        EXPECT_TRUE(noms.insert(e.Nom).second);
        EXPECT_NE(e.Code, 0);
        const Texte t = TexteErreurSysteme(e.Code);
        EXPECT_NE(t.find(DepuisUtf8(e.Nom)), Texte::npos);
    }
    for (const TCasFichier cas : {TCasFichier::Dossier, TCasFichier::DossierAbsent, TCasFichier::Droits})
        EXPECT_NE(TexteErreurSysteme(CodeErreurSysteme(cas)).find(u'('), Texte::npos);
    // A code the program does not know is given by its number.
    EXPECT_EQ(VersUtf8(TexteErreurSysteme(987654)), "erreur du syst\xc3\xa8me n\xc2\xb0 987654");
}

TEST(ErreurSysteme, TheLastCodeIsTheSystemsOwn)
{
    EffacerErreurSysteme();
    EXPECT_EQ(ErreurSysteme(), 0);
    EXPECT_EQ(std::fopen("/ce/dossier/n'existe/pas", "r"), nullptr);
    EXPECT_NE(ErreurSysteme(), 0);
}
