// The string table: the program's texts as they are, in UTF-8.
#include <gtest/gtest.h>

#include "Nilf_chaines.h"
#include "Nilf_exception.h"

// The table is compiled from a data file: check that every text arrives intact
// (accents, the double blank of 101, the apostrophe of 301), and that the name the file
// gives an entry is that entry's number.
TEST(TableDesChaines, HoldsTheProgramsTextsExactly)
{
    const struct {
        int numero, nom;
        Texte texte;
    } cas[] = {
        {101, Chaine::EntreeIncorrecte, u"Entrée incorrecte : Les chaînes  de caractères Numérateur et Dénominateur "
                                       u"doivent désigner validement des entiers > 0."},
        {102, Chaine::ValeurPasInferieure, u"La valeur de la fraction doit être inférieure à 1."},
        {201, Chaine::ErreurSoustraction, u"Le résultat de la soustraction doit être positif ou nul."},
        {202, Chaine::ErreurDivision, u"Division par zéro."},
        {301, Chaine::Interruption, u"Calculs interrompus par l'utilisateur."},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(LoadStr(c.numero), c.texte) << c.numero;
        EXPECT_EQ(c.nom, c.numero);
    }
    EXPECT_EQ(LoadStr(999), u"");
}

TEST(Exception, CarriesTheTableMessageInUtf16AndUtf8)
{
    const Exception e = Exception::CreateRes(Chaine::ErreurDivision);
    EXPECT_EQ(e.Message(), u"Division par zéro.");
    EXPECT_STREQ(e.what(), "Division par z\xc3\xa9ro.");
}
