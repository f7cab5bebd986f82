// The check of result lines, on both ways (exact and modular) whatever the
// length, and the check of every run's result by the worker.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>

#include "Nilf_arret.h"
#include "Nilf_verification.h"
#include "fenetre.h"

using namespace verification;

namespace {

struct TCas {
    const char16_t* ligne;
    TVerdict verdict;
    std::size_t premier = 0, second = 0;  // Repetee: the equal terms
    std::size_t position = 0;             // Illisible
    TGenreIllisible genre = TGenreIllisible::Aucun;
};

const TCas Cas[] = {
    {u"2/3 = 1/2+1/6", TVerdict::Exacte},
    {u"  2 / 3=1 /2 + 1/ 6  ", TVerdict::Exacte},
    {u"5/121 = \r\n1/25\r\n+1/757\r\n+1/763309\r\n+1/873960180913\r\n+1/1527612795642093418846225",
     TVerdict::Exacte},
    {u"5/121 = \n1/25\n+1/757\n+1/763309\n+1/873960180913\n+1/1527612795642093418846225 (Golomb)",
     TVerdict::Exacte},
    {u"3/7 = 1/3+1/11+1/231 (Fraction continue)", TVerdict::Exacte},
    {u"3/7 = 1/231+1/3+1/011", TVerdict::Exacte},
    {u"2/3 = 1/2+1/7", TVerdict::SommeFausse},
    {u"3/7 = 1/3+1/11", TVerdict::SommeFausse},
    {u"3/8 = 1/3+1/11+1/231", TVerdict::SommeFausse},
    {u"1/2 = 1/4+1/4", TVerdict::Repetee, 1, 2},
    {u"2/3 = 1/3+1/3", TVerdict::Repetee, 1, 2},
    {u"3/7 = 1/3+1/11+1/231+1/11+1/3", TVerdict::Repetee, 2, 4},
    {u"3/7 = 1/3+1/11+1/231+1/003", TVerdict::Repetee, 1, 4},
    {u"", TVerdict::Illisible, 0, 0, 1, TGenreIllisible::Vide},
    {u"3/7 =", TVerdict::Illisible, 0, 0, 6, TGenreIllisible::SansTerme},
    {u"3/7 = 1/3+", TVerdict::Illisible, 0, 0, 11, TGenreIllisible::Attendu},
    {u"3/7 = 1/3+2/11", TVerdict::Illisible, 0, 0, 11, TGenreIllisible::NumerateurPasUn},
    {u"3/7 = 1/3+1/0", TVerdict::Illisible, 0, 0, 13, TGenreIllisible::Zero},
    {u"3/0 = 1/3", TVerdict::Illisible, 0, 0, 3, TGenreIllisible::Zero},
    {u"3/7 1/3", TVerdict::Illisible, 0, 0, 5, TGenreIllisible::Attendu},
    {u"3/7 = 1/3+1/11+1/231 (Glouton)", TVerdict::Illisible, 0, 0, 22, TGenreIllisible::Attendu},
    {u"3/7 = 1/3+1/11+1/231 (Golomb) 1", TVerdict::Illisible, 0, 0, 31, TGenreIllisible::Attendu},
    {u"3/7 = 1/3+1/1 1", TVerdict::Illisible, 0, 0, 15, TGenreIllisible::Attendu},
    {u"3/7 = 1/3\r\n+1/1é", TVerdict::Illisible, 0, 0, 15, TGenreIllisible::Attendu},
    {u"3/7 = 1/3+1/1\U0001F600", TVerdict::Illisible, 0, 0, 14, TGenreIllisible::Attendu},
};

// The same line on the exact way, on the modular way, and as UTF-8 bytes in pieces of
// one to three bytes (a number across pieces).
std::vector<TVerification> Trois(std::u16string_view ligne)
{
    std::vector<TVerification> v;
    TOptions exact, modulaire;
    exact.ForcerExact = true;
    modulaire.ForcerModulaire = true;
    v.push_back(VerifierTexte(ligne, exact));
    v.push_back(VerifierTexte(ligne, modulaire));
    const std::string utf8 = VersUtf8(ligne);
    std::vector<std::string_view> morceaux;
    for (std::size_t i = 0, pas = 1; i < utf8.size(); i += pas, pas = pas % 3 + 1)
        morceaux.push_back(std::string_view(utf8).substr(i, pas));
    v.push_back(VerifierTexte(morceaux, modulaire));
    return v;
}

}  // namespace

TEST(Verification, EveryVerdictOnBothWaysAndAcrossPieces)
{
    for (const TCas& c : Cas) {
        SCOPED_TRACE(VersUtf8(c.ligne));
        const std::vector<TVerification> v = Trois(c.ligne);
        for (std::size_t i = 0; i < v.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(v[i].Verdict, c.verdict);
            EXPECT_EQ(v[i].Calcul, i == 0 ? TCalcul::Exact : TCalcul::Modulaire);
            if (c.verdict == TVerdict::Repetee) {
                EXPECT_EQ(v[i].Premier, c.premier);
                EXPECT_EQ(v[i].Second, c.second);
            }
            if (c.verdict == TVerdict::Illisible) {
                EXPECT_EQ(v[i].Illisible.Genre, c.genre);
                EXPECT_EQ(v[i].Illisible.Position, c.position);
            }
        }
    }
}

TEST(Verification, TheExactWayGivesTheSumTheDifferenceAndWhetherTheLineIsGreedy)
{
    const TVerification faux = VerifierTexte(u"2/3 = 1/2+1/7");
    ASSERT_EQ(faux.Verdict, TVerdict::SommeFausse);
    EXPECT_EQ(faux.Calcul, TCalcul::Exact);
    EXPECT_EQ(faux.SommeNum.EnTexte() + u"/" + faux.SommeDen.EnTexte(), u"9/14");
    EXPECT_EQ(faux.EcartNum.EnTexte() + u"/" + faux.EcartDen.EnTexte(), u"1/42");
    EXPECT_FALSE(faux.SommePlusGrande);
    const TVerification trop = VerifierTexte(u"3/8 = 1/3+1/11+1/231");
    EXPECT_TRUE(trop.SommePlusGrande);
    EXPECT_EQ(trop.EcartNum.EnTexte() + u"/" + trop.EcartDen.EnTexte(), u"3/56");

    EXPECT_TRUE(VerifierTexte(u"1/2 = 1/4+1/4").SommeJuste);
    EXPECT_FALSE(VerifierTexte(u"2/3 = 1/4+1/4").SommeJuste);

    const TVerification glouton = VerifierTexte(u"3/7 = 1/3+1/11+1/231");
    EXPECT_EQ(glouton.Glouton, TGlouton::Oui);
    EXPECT_EQ(glouton.Methode, TMethode::Glouton);
    // Golomb's 3/7 = 1/3 + 1/15 + 1/35: exact, not greedy from its second term.
    const TVerification golomb = VerifierTexte(u"3/7 = 1/3+1/15+1/35 (Golomb)");
    EXPECT_EQ(golomb.Verdict, TVerdict::Exacte);
    EXPECT_EQ(golomb.Methode, TMethode::Golomb);
    EXPECT_EQ(golomb.Glouton, TGlouton::Non);
    EXPECT_EQ(golomb.Premier, 2u);
}

TEST(Verification, EnoughPrimesForTheBoundAtEveryLength)
{
    EXPECT_EQ(NombrePremiers(100), 2u);
    EXPECT_EQ(NombrePremiers(13'000'000), 3u);
    EXPECT_EQ(NombrePremiers(2'000'000'000), 4u);
    // More digits never take fewer primes.
    std::size_t k = 0;
    for (std::uint64_t l = 1; l < (std::uint64_t{1} << 52); l *= 3) {
        EXPECT_GE(NombrePremiers(l), k);
        k = NombrePremiers(l);
    }
}

TEST(Verification, AStopDuringALongCheckAbandonsIt)
{
    // 2^22 digits in one term: the check sees the flag between two blocks.
    const Texte ligne = u"1/2 = 1/3+1/" + Texte(std::size_t{1} << 22, u'7');
    std::atomic<bool> drapeau{true};
    const arret::TSurveillance surveillance(&drapeau);
    EXPECT_THROW(VerifierTexte(ligne), ArretDemande);
}

TEST(Verification, ContinuedLinesAreThoseOfOneTermALine)
{
    EXPECT_TRUE(Continue(u"5/121 = ", u"1/25"));
    EXPECT_TRUE(Continue(u"1/25", u" +1/757"));
    EXPECT_TRUE(Continue(std::string_view("3/7 = 1/3+"), std::string_view("1/11")));
    EXPECT_FALSE(Continue(u"3/7 = 1/3+1/11+1/231", u"2/3 = 1/2+1/6"));
    EXPECT_FALSE(Continue(u"+1/231 (Golomb)", u"2/3 = 1/2+1/6"));
}

// The worker's own check, then altered copies of its result: each fault named.
TEST_F(CalculTest, EveryRunIsCheckedAndEveryAlterationOfItsResultIsFound)
{
    const std::vector<Texte> termes = Termes(u"22", u"26753");
    ASSERT_EQ(termes.size(), 22u);
    EXPECT_EQ(Fenetre.Progression.Verification.load(), TEtatVerification::Verifie);
    EXPECT_EQ(Fenetre.Progression.Controle.Verdict, TVerdict::Exacte);
    EXPECT_EQ(Fenetre.Progression.Controle.Calcul, TCalcul::Modulaire);
    EXPECT_EQ(Fenetre.Progression.Controle.Termes, 22u);
    EXPECT_EQ(Fenetre.Progression.Controle.ChiffresDernier, 6'514'663u);

    auto ligne = [](const std::vector<Texte>& t, bool alaligne, const Texte& entete = u"22/26753 = ") {
        return entete + Joindre(t, 0, t.size(), alaligne);
    };
    for (bool alaligne : {false, true})
        EXPECT_EQ(VerifierTexte(ligne(termes, alaligne)).Verdict, TVerdict::Exacte);

    std::mt19937_64 alea(28);
    for (int essai = 0; essai < 12; ++essai) {
        std::vector<Texte> t = termes;
        const std::size_t i = alea() % t.size();
        const std::size_t j = alea() % t[i].size();
        const char16_t ancien = t[i][j];
        t[i][j] = static_cast<char16_t>(u'0' + (ancien - u'0' + 1 + alea() % 9) % 10);
        if (j == 0 && t[i][j] == u'0')
            t[i][j] = ancien == u'9' ? u'8' : u'9';
        SCOPED_TRACE(testing::Message() << "term " << i << ", digit " << j);
        EXPECT_EQ(VerifierTexte(ligne(t, essai % 2 == 1)).Verdict, TVerdict::SommeFausse);
    }
    {
        std::vector<Texte> t = termes;
        t.erase(t.begin() + 7);
        EXPECT_EQ(VerifierTexte(ligne(t, false)).Verdict, TVerdict::SommeFausse);
    }
    {
        std::vector<Texte> t = termes;
        t.insert(t.begin() + 21, t[20]);
        const TVerification v = VerifierTexte(ligne(t, true));
        EXPECT_EQ(v.Verdict, TVerdict::Repetee);
        EXPECT_EQ(v.Premier, 21u);
        EXPECT_EQ(v.Second, 22u);
        EXPECT_FALSE(v.SommeJuste);
    }
    {
        std::vector<Texte> t = termes;
        std::swap(t[3], t[19]);
        EXPECT_EQ(VerifierTexte(ligne(t, false)).Verdict, TVerdict::Exacte);
        t[3].back() = t[3].back() == u'1' ? u'3' : u'1';
        EXPECT_EQ(VerifierTexte(ligne(t, false)).Verdict, TVerdict::SommeFausse);
    }
    EXPECT_EQ(VerifierTexte(ligne(termes, false, u"22/26754 = ")).Verdict, TVerdict::SommeFausse);
    EXPECT_EQ(VerifierTexte(ligne(termes, false, u"23/26753 = ")).Verdict, TVerdict::SommeFausse);
}

TEST_F(CalculTest, AShortRunIsCheckedExactlyAndItsMemoUnchanged)
{
    Lancer(u"3", u"7");
    Finir();
    EXPECT_EQ(Fenetre.Memo, u"\r\n3/7 = 1/3+1/11+1/231\r\n");
    EXPECT_EQ(Fenetre.Progression.Verification.load(), TEtatVerification::Verifie);
    EXPECT_EQ(Fenetre.Progression.Controle.Calcul, TCalcul::Exact);
    EXPECT_EQ(Fenetre.Progression.Controle.Glouton, TGlouton::Oui);
}
