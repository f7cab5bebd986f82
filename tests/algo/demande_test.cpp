// The check of a typed request: what is accepted, what is refused and in what order, and
// which box is named.
#include <gtest/gtest.h>

#include "Nilf_chaines.h"
#include "Nilf_demande.h"

TEST(VerifierDemande, AcceptsProperFractionsWithTheirNormalisedHeader)
{
    const struct {
        Texte num, den, entete;
    } cas[] = {
        {u"2", u"3", u"2/3 = "},
        {u" 007 ", u"10", u"7/10 = "},
        {u"\t0012", u"0100\r\n", u"12/100 = "},
        {u"123456789012345678901234567890", u"123456789012345678901234567891",
         u"123456789012345678901234567890/123456789012345678901234567891 = "},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(VersUtf8(c.entete));
        const TDemande d = VerifierDemande(c.num, c.den);
        EXPECT_EQ(d.Message, 0);
        EXPECT_EQ(d.Entete, c.entete);
        EXPECT_EQ(d.Fraction.Num.EnTexte() + u"/" + d.Fraction.Den.EnTexte() + u" = ", c.entete);
    }
}

TEST(VerifierDemande, RejectsZeroOrUnreadableNumbersThenFractionsNotBelowOne)
{
    const struct {
        Texte num, den;
        int message;
    } cas[] = {
        {u"0", u"5", Chaine::EntreeIncorrecte}, {u"", u"5", Chaine::EntreeIncorrecte}, {u"2a", u"5", Chaine::EntreeIncorrecte},
        {u"-2", u"5", Chaine::EntreeIncorrecte}, {u"000", u"5", Chaine::EntreeIncorrecte}, {u"3", u"0", Chaine::EntreeIncorrecte},
        {u"3", u"", Chaine::EntreeIncorrecte}, {u"3", u"x", Chaine::EntreeIncorrecte}, {u"0", u"0", Chaine::EntreeIncorrecte},
        {u"1 2", u"5", Chaine::EntreeIncorrecte}, {u"3", u"3", Chaine::ValeurPasInferieure}, {u"4", u"3", Chaine::ValeurPasInferieure},
        {u"10", u"9", Chaine::ValeurPasInferieure}, {u"5", u"0", Chaine::EntreeIncorrecte},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(VersUtf8(c.num) + " / " + VersUtf8(c.den));
        const TDemande d = VerifierDemande(c.num, c.den);
        EXPECT_EQ(d.Message, c.message);
        EXPECT_EQ(d.Entete, u"");
    }
}

#include "Nilf_erreur_saisie.h"

// Each refused request names its box and why, in the order the check reads them; the memo's
// message stays the check's own.
TEST(DiagnostiquerSaisie, NamesTheWrongBoxAndWhyInTheOrderOfTheCheck)
{
    using B = TBoiteSaisie;
    using G = TGenreErreur;
    const struct {
        Texte num, den;
        B boite;
        G genre;
        char32_t caractere;
        std::size_t position;
        const char16_t* texte;
    } cas[] = {
        {u"", u"5", B::Numerateur, G::Vide, 0, 0, u"Le numérateur est vide : tapez un entier supérieur à 0."},
        {u" \t", u"", B::Numerateur, G::Vide, 0, 0, nullptr},
        {u"3", u"  ", B::Denominateur, G::Vide, 0, 0, u"Le dénominateur est vide : tapez un entier supérieur à 0."},
        {u"2a", u"5", B::Numerateur, G::PasEntier, U'a', 2,
         u"Le numérateur n'est pas un nombre entier : « a », en position 2, n'est pas un chiffre."},
        {u"  -2", u"5", B::Numerateur, G::PasEntier, U'-', 3, nullptr},
        {u"1 2", u"x", B::Numerateur, G::PasEntier, U' ', 2,
         u"Le numérateur n'est pas un nombre entier : l'espace, en position 2, n'est pas un chiffre."},
        {u"\r\n12\r\n34", u"99", B::Numerateur, G::PasEntier, U'\n', 4,
         u"Le numérateur n'est pas un nombre entier : le saut de ligne, en position 4, n'est pas un chiffre."},
        {u"5", u"1\u00a02", B::Denominateur, G::PasEntier, 0xA0, 2,
         u"Le dénominateur n'est pas un nombre entier : le caractère U+00A0, en position 2, n'est pas un chiffre."},
        {u"7", u"9\U0001D7D8", B::Denominateur, G::PasEntier, 0x1D7D8, 2, nullptr},
        {u"3,5", u"10", B::Numerateur, G::PasEntier, U',', 2, nullptr},
        {u"000", u"x", B::Numerateur, G::Zero, 0, 0, u"Le numérateur est nul : il doit être supérieur à 0."},
        {u"3", u"0", B::Denominateur, G::Zero, 0, 0, u"Le dénominateur est nul : il doit être supérieur à 0."},
        {u"3", u"3", B::Numerateur, G::PasInferieur, 0, 0,
         u"Le numérateur doit être plus petit que le dénominateur : la fraction doit être inférieure à 1."},
        {u"0004", u" 4 ", B::Numerateur, G::PasInferieur, 0, 0, nullptr},
        {u"10", u"9", B::Numerateur, G::PasInferieur, 0, 0, nullptr},
        {u"123456789012345678901234567891", u"123456789012345678901234567890", B::Numerateur,
         G::PasInferieur, 0, 0, nullptr},
        {u" 007 ", u"010", B::Aucune, G::Aucune, 0, 0, u""},
        {u"99", u"100", B::Aucune, G::Aucune, 0, 0, nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(VersUtf8(c.num) + " / " + VersUtf8(c.den));
        const TErreurSaisie e = DiagnostiquerSaisie(c.num, c.den);
        EXPECT_EQ(e.Boite, c.boite);
        EXPECT_EQ(e.Genre, c.genre);
        EXPECT_EQ(e.Caractere, c.caractere);
        EXPECT_EQ(e.Position, c.position);
        if (c.texte) {
            EXPECT_EQ(TexteErreurSaisie(e), c.texte);
        }
        const int message = VerifierDemande(c.num, c.den).Message;
        EXPECT_EQ(message, c.genre == G::Aucune ? 0 : c.genre == G::PasInferieur ? 102 : 101);
    }
}
