// The program's text type: trimming, and pieces read as one text.
#include <gtest/gtest.h>

#include "Nilf_comptes.h"
#include "Nilf_texte.h"

TEST(Trim, RemovesEveryCodeUnitUpToBlankAtBothEndsOnly)
{
    const struct {
        Texte entree;
        Texte attendu;
    } cas[] = {
        {u"", u""},
        {u"   ", u""},
        {u"  007 ", u"007"},
        {u"\t\r\n42\r\n", u"42"},
        {Texte(u"\x01\x1f") + u"5" + Texte(1, u'\0'), u"5"},
        {u"1 2", u"1 2"},
        {u"\u00a0" u"3\u00a0", u"\u00a0" u"3\u00a0"},  // no-break space is above U+0020
        {u"!x!", u"!x!"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Trim(c.entree), c.attendu) << VersUtf8(c.entree);
}

TEST(Utf8, RoundTripsAccentsAndAstralCharacters)
{
    const Texte texte = u"Entrée à côté : ½ \U0001F600 fin";
    EXPECT_EQ(VersUtf8(texte), "Entr\xc3\xa9" "e \xc3\xa0 c\xc3\xb4t\xc3\xa9 : \xc2\xbd \xf0\x9f\x98\x80 fin");
    EXPECT_EQ(DepuisUtf8(VersUtf8(texte)), texte);
}

TEST(Utf8, InvalidSequencesBecomeReplacementCharacters)
{
    EXPECT_EQ(DepuisUtf8("a\xff" "b"), u"a\ufffd" u"b");
    EXPECT_EQ(DepuisUtf8("\xc3"), u"\ufffd");           // truncated
    EXPECT_EQ(DepuisUtf8("\xc0\xaf"), u"\ufffd\ufffd");  // overlong
    EXPECT_EQ(VersUtf8(Texte(1, char16_t(0xD800))), "\xef\xbf\xbd");  // lone surrogate
}

TEST(TexteAscii, PiecesReadAsOneTextAndAreCountedUntilFreed)
{
    const auto resultat = static_cast<int>(Proprietaire::Resultat);
    const std::size_t avant = comptes::Maintenant().Octets[resultat];
    {
        TTexteAscii t;
        EXPECT_TRUE(t.Vide());
        for (const char* m : {"1/2", "", "+1/6", "\r\n+1/42"})
            t.Ajouter(m);
        EXPECT_EQ(t.Taille(), 14u);
        EXPECT_EQ(t.Morceaux().size(), 3u);
        EXPECT_EQ(t.EnTexte(), u"1/2+1/6\r\n+1/42");
        EXPECT_GE(comptes::Maintenant().Octets[resultat], avant + 14);
        TTexteAscii deplace = std::move(t);
        EXPECT_TRUE(t.Vide());
        EXPECT_EQ(deplace.EnTexte(), u"1/2+1/6\r\n+1/42");
        t = std::move(deplace);
        EXPECT_EQ(t.Taille(), 14u);
    }
    EXPECT_EQ(comptes::Maintenant().Octets[resultat], avant);
}
