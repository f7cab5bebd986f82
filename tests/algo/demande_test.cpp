#include <gtest/gtest.h>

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
        {u"0", u"5", 101},  {u"", u"5", 101},  {u"2a", u"5", 101}, {u"-2", u"5", 101},
        {u"000", u"5", 101}, {u"3", u"0", 101}, {u"3", u"", 101},  {u"3", u"x", 101},
        {u"0", u"0", 101},  {u"1 2", u"5", 101}, {u"3", u"3", 102}, {u"4", u"3", 102},
        {u"10", u"9", 102}, {u"5", u"0", 101},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(VersUtf8(c.num) + " / " + VersUtf8(c.den));
        const TDemande d = VerifierDemande(c.num, c.den);
        EXPECT_EQ(d.Message, c.message);
        EXPECT_EQ(d.Entete, u"");
    }
}
