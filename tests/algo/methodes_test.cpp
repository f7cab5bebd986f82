// The methods other than the greedy one: SymPy's lists where it has the
// method, exact sums of distinct ascending terms for every method on every
// small fraction, the shortest sum against an exhaustive enumeration written
// another way, and an exploding method under the budget and the stop, alone
// and in the worker.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Nilf_arret.h"
#include "Nilf_budget.h"
#include "Nilf_chaines.h"
#include "Nilf_decomposition.h"
#include "Nilf_pgcd.h"
#include "fenetre.h"

namespace {

using u128 = unsigned __int128;

// A run's own checks only, no budget: a stop is seen, nothing refused.
class TSuiviLibre : public TSuiviDecomposition {
public:
    void Prevoir(std::uint64_t, std::uint64_t caracteres) override
    {
        arret::Verifier();
        PlusGrand = std::max(PlusGrand, caracteres);
        if (caracteres > Plafond)
            throw BudgetDepasse();
    }
    void Avancer(std::size_t termes, std::size_t) override { Termes = termes; }
    void Chercher(std::size_t termes) override { Cherches = termes; }

    std::uint64_t Plafond = UINT64_MAX, PlusGrand = 0;
    std::size_t Termes = 0, Cherches = 0;
};

std::string Texte(const Naturel& n)
{
    Naturel c = Naturel::Copie(n);
    c.Normaliser();
    const ::Texte t = c.EnTexte();
    return std::string(t.begin(), t.end());
}

std::string Liste(const std::vector<Naturel>& termes)
{
    std::string s;
    for (const Naturel& t : termes) {
        if (!s.empty())
            s += ' ';
        s += Texte(t);
    }
    return s;
}

std::vector<Naturel> Par(TMethode m, std::uint64_t x, std::uint64_t y)
{
    TSuiviLibre suivi;
    return Decomposer(m, Naturel(static_cast<std::int64_t>(x)), Naturel(static_cast<std::int64_t>(y)), suivi);
}

std::uint64_t Modulo(const Naturel& a, std::uint64_t m)
{
    std::uint64_t r = 0;
    EnMot(Diviser(a, Naturel(static_cast<std::int64_t>(m))).rem, r);
    return r;
}

std::uint64_t InverseMot(std::uint64_t a, std::uint64_t m)  // m prime, a not 0 mod m
{
    std::uint64_t r = 1, b = a;
    for (std::uint64_t e = m - 2; e; e >>= 1, b = static_cast<std::uint64_t>(u128(b) * b % m))
        if (e & 1)
            r = static_cast<std::uint64_t>(u128(r) * b % m);
    return r;
}

// Whether the terms are distinct, ascending, and add up to x/y: exactly for
// up to 40 terms (the sum kept in lowest terms, on the library's numbers);
// for longer lists, whose lcm is long, modulo three primes of 61 bits.
::testing::AssertionResult SommeExacte(const std::vector<Naturel>& termes, const Naturel& x, const Naturel& y)
{
    for (std::size_t i = 1; i < termes.size(); ++i)
        if (Comparer(termes[i - 1], termes[i]) >= 0)
            return ::testing::AssertionFailure() << "not ascending at " << i << ": " << Liste(termes);
    if (termes.size() > 40) {
        for (std::uint64_t m : {2305843009213693951ULL, 2305843009213693921ULL, 2305843009213693907ULL}) {
            u128 somme = 0;
            for (const Naturel& t : termes)
                somme += InverseMot(Modulo(t, m), m);
            const std::uint64_t attendu =
                static_cast<std::uint64_t>(u128(Modulo(x, m)) * InverseMot(Modulo(y, m), m) % m);
            if (static_cast<std::uint64_t>(somme % m) != attendu)
                return ::testing::AssertionFailure() << "sum modulo " << m << ": " << termes.size() << " terms";
        }
        return ::testing::AssertionSuccess();
    }
    Naturel p, q(1);
    for (const Naturel& d : termes) {
        // p/q + 1/d = (p d + q)/(q d)
        p = p * d + q;
        q = q * d;
        const Naturel g = Pgcd(p, q);
        p = Diviser(p, g).quot;
        q = Diviser(q, g).quot;
    }
    const Naturel g = Pgcd(x, y);
    if (Texte(p) != Texte(Diviser(x, g).quot) || Texte(q) != Texte(Diviser(y, g).quot))
        return ::testing::AssertionFailure() << "sum " << Texte(p) << "/" << Texte(q) << ": " << Liste(termes);
    return ::testing::AssertionSuccess();
}

const TMethode Autres[] = {TMethode::Golomb, TMethode::GrahamJewett, TMethode::Takenouchi,
                           TMethode::Binaire, TMethode::FractionContinue, TMethode::Engel,
                           TMethode::PlusCourte};

TEST(Methodes, SympysListsAndOthersOfKnownValue)
{
    // SymPy's egyptian_fraction(Rational(num, den), method), Debian's 1.11.1; the
    // others worked out by hand (binary remainder, Engel) or by the merged pieces'
    // definition.
    const struct {
        TMethode methode;
        const char *num, *den, *attendu;
    } cas[] = {
        {TMethode::Golomb, "3", "7", "3 15 35"},
        {TMethode::Golomb, "5", "121", "25 1225 3577 7081 11737"},
        {TMethode::Golomb, "4", "13", "4 28 70 130"},
        {TMethode::Golomb, "6", "10", "2 10"},
        {TMethode::Golomb, "19", "41", "3 15 35 63 99 143 533"},
        {TMethode::Golomb, "23", "97", "5 45 117 221 646 3686"},
        {TMethode::Golomb, "31", "311", "11 231 651 1271 2091 3111 4331 5751 7371 9191 11211 13431 15851 18471 21291 24311 27531 30951 34571 38391 42411 46631 51051 55671 60491 65511 70731 76151 81771 87591 93611"},
        {TMethode::Golomb, "99", "100", "2 6 12 20 30 42 56 72 90 110 132 156 182 210 240 272 306 342 380 420 462 506 552 600 650 702 756 812 870 930 992 1056 1122 1190 1260 1332 1406 1482 1560 1640 1722 1806 1892 1980 2070 2162 2256 2352 2450 2550 2652 2756 2862 2970 3080 3192 3306 3422 3540 3660 3782 3906 4032 4160 4290 4422 4556 4692 4830 4970 5112 5256 5402 5550 5700 5852 6006 6162 6320 6480 6642 6806 6972 7140 7310 7482 7656 7832 8010 8190 8372 8556 8742 8930 9120 9312 9506 9702 9900"},
        {TMethode::Golomb, "1", "5", "5"},
        {TMethode::Golomb, "2", "3", "2 6"},
        {TMethode::Golomb, "71", "1000", "15 435 1247 2451 4047 6035 8415 11187 14351 17907 21855 50220 159732 326366 550122 831000"},
        {TMethode::Golomb, "5", "1234567890123456789012345678901", "246913578024691357802469135781 121932630025910694003962812501030331034089315672407559824141 365797890077732082011888437502103338790169181586012802929301 731595780155464164023776875003465936846264289098618198451261 1219326300259106940039628125005118125202374638210223746390021"},
        {TMethode::GrahamJewett, "3", "7", "7 8 9 56 57 72 3192"},
        {TMethode::GrahamJewett, "4", "13", "13 14 15 16 182 183 184 210 211 240 33306 33307 33672 44310 1109322942"},
        {TMethode::GrahamJewett, "6", "10", "5 6 7 30 31 42 930"},
        {TMethode::GrahamJewett, "2", "3", "3 4 12"},
        {TMethode::GrahamJewett, "1", "5", "5"},
        {TMethode::GrahamJewett, "4", "17", "17 18 19 20 306 307 308 342 343 380 93942 93943 94556 117306 8825193306"},
        {TMethode::GrahamJewett, "5", "6", "6 7 8 9 10 42 43 44 45 56 57 58 72 73 90 1806 1807 1808 1892 1893 1980 3192 3193 3306 5256 3263442 3263443 3267056 3581556 10192056 10650056950806"},
        {TMethode::Takenouchi, "3", "7", "4 7 28"},
        {TMethode::Takenouchi, "5", "121", "31 121 1891 3691 27243271"},
        {TMethode::Takenouchi, "3", "8", "4 8"},
        {TMethode::Takenouchi, "4", "13", "4 28 46 4186"},
        {TMethode::Takenouchi, "6", "10", "3 5 15"},
        {TMethode::Takenouchi, "19", "41", "3 21 33 41 58 108 861 13398 46548 92773 34427225343"},
        {TMethode::Takenouchi, "23", "97", "7 25 49 91 97 163 307 595 1225 2377 4753 52975 188191 375463 707455 1413127 2824471 11297881 281944553275 3993854423131 15955270035211 31910531597011 2036564053607642893676671231"},
        {TMethode::Takenouchi, "31", "311", "20 39 78 156 311 780 6065 12129 24258 48516 73562385"},
        {TMethode::Takenouchi, "99", "100", "2 4 14 23 28 41 46 50 82 100 2093 4186 6683 13244 13366 26488 701600900 1403201800"},
        {TMethode::Takenouchi, "2", "3", "2 6"},
        {TMethode::Takenouchi, "7", "1234567890123", "308641972531 617283945062 1234567890123 381039468830997592211313 762078937661995184422626"},
        {TMethode::Binaire, "3", "7", "4 8 28 56"},
        {TMethode::Binaire, "3", "8", "4 8"},
        {TMethode::Binaire, "5", "121", "32 128 484 7744 15488"},
        {TMethode::Engel, "3", "7", "3 12 84"},
        {TMethode::Engel, "5", "121", "25 775 31775 1938275 234531275"},
        {TMethode::Engel, "6", "8", "2 4"},
        {TMethode::FractionContinue, "4", "13", "4 20 130"},
        {TMethode::FractionContinue, "91", "193", "3 9 45 255 1190 13510"},
        {TMethode::FractionContinue, "5", "121", "25 1225 3577 7081 11737"},
        {TMethode::PlusCourte, "5", "121", "33 121 363"},
        {TMethode::PlusCourte, "3", "7", "4 7 28"},
        {TMethode::PlusCourte, "2", "4", "2"},
    };
    for (const auto& c : cas) {
        const Naturel x(::Texte(c.num, c.num + std::char_traits<char>::length(c.num)));
        const Naturel y(::Texte(c.den, c.den + std::char_traits<char>::length(c.den)));
        TSuiviLibre suivi;
        EXPECT_EQ(Liste(Decomposer(c.methode, x, y, suivi)), c.attendu)
            << NomsMethode(c.methode).Pilote << " " << c.num << "/" << c.den;
    }
}

TEST(Methodes, EveryMethodGivesAnExactSumOfDistinctTermsOnEverySmallFraction)
{
    for (std::uint64_t y = 2; y <= 40; ++y) {
        for (std::uint64_t x = 1; x < y; ++x) {
            for (TMethode m : Autres) {
                if (m == TMethode::GrahamJewett && x > 12)
                    continue;  // 2^x - 1 terms
                ASSERT_TRUE(SommeExacte(Par(m, x, y), Naturel(static_cast<std::int64_t>(x)),
                                        Naturel(static_cast<std::int64_t>(y))))
                    << NomsMethode(m).Pilote << " " << x << "/" << y;
            }
        }
    }
}

TEST(Methodes, LongFractions)
{
    std::mt19937_64 gen(27);
    const auto aleatoire = [&](std::size_t chiffres) {
        std::string s(1, static_cast<char>('1' + gen() % 9));
        while (s.size() < chiffres)
            s.push_back(static_cast<char>('0' + gen() % 10));
        return Naturel(::Texte(s.begin(), s.end()));
    };
    for (int essai = 0; essai < 3; ++essai) {
        Naturel y = aleatoire(30);
        // Small numerators over 30 digits, for every method but the search; then long ones.
        for (std::int64_t x : {2, 3, 7}) {
            for (TMethode m : Autres)
                if (m != TMethode::PlusCourte) {
                    TSuiviLibre suivi;
                    EXPECT_TRUE(SommeExacte(Decomposer(m, Naturel(x), y, suivi), Naturel(x), y))
                        << NomsMethode(m).Pilote;
                }
        }
        // A random numerator (not grand / k: its continued fraction would hold a
        // partial quotient of 117 digits, and Golomb's walk as many terms).
        const Naturel grand = aleatoire(120), petit = aleatoire(119);
        for (TMethode m : {TMethode::Golomb, TMethode::Binaire, TMethode::FractionContinue}) {
            TSuiviLibre suivi;
            EXPECT_TRUE(SommeExacte(Decomposer(m, petit, grand, suivi), petit, grand)) << NomsMethode(m).Pilote;
        }
    }
}

// ---------------------------------------------------------------------------
// The shortest sum against an enumeration of its own: every list of t
// denominators d_1 < ... < d_t with d_i at most t/(what is left) collected,
// then the best chosen by sorting the whole set.

struct TRationnel {
    u128 p, q;
};

TRationnel Moins(TRationnel r, u128 d)
{
    // p/q - 1/d, reduced
    const u128 p = r.p * d - r.q, q = r.q * d;
    u128 a = p, b = q;
    while (b) {
        const u128 t = a % b;
        a = b;
        b = t;
    }
    return {p / a, q / a};
}

void Enumerer(TRationnel r, std::size_t reste, u128 apres, std::vector<u128>& chemin,
              std::vector<std::vector<u128>>& tous)
{
    if (r.p == 0) {
        if (reste == 0)
            tous.push_back(chemin);
        return;
    }
    if (reste == 0)
        return;
    // 1/d <= p/q and reste/d >= p/q.
    for (u128 d = std::max(apres, (r.q + r.p - 1) / r.p); d * r.p <= reste * r.q; ++d) {
        chemin.push_back(d);
        Enumerer(Moins(r, d), reste - 1, d + 1, chemin, tous);
        chemin.pop_back();
    }
}

std::string PlusCourteParEnumeration(u128 x, u128 y)
{
    for (std::size_t t = 1;; ++t) {
        std::vector<std::vector<u128>> tous;
        std::vector<u128> chemin;
        Enumerer({x, y}, t, 2, chemin, tous);
        if (tous.empty())
            continue;
        std::sort(tous.begin(), tous.end(), [](const auto& a, const auto& b) {
            return a.back() != b.back() ? a.back() < b.back() : a < b;
        });
        std::string s;
        for (u128 d : tous.front()) {
            if (!s.empty())
                s += ' ';
            s += std::to_string(static_cast<std::uint64_t>(d));
        }
        return s;
    }
}

// The greedy algorithm's number of terms, on words.
std::size_t TermesGlouton(u128 x, u128 y)
{
    std::size_t n = 0;
    while (x != 0) {
        const u128 k = (y + x - 1) / x;  // x/y - 1/k = (x k - y)/(y k)
        TRationnel r = Moins({x, y}, k);
        x = r.p;
        y = r.q;
        ++n;
    }
    return n;
}

TEST(PlusCourte, TheEnumerationsListOnEveryFractionUpToThirtyAndNeverMoreTermsThanAnyMethod)
{
    for (std::uint64_t y = 2; y <= 30; ++y) {
        for (std::uint64_t x = 1; x < y; ++x) {
            const std::vector<Naturel> courte = Par(TMethode::PlusCourte, x, y);
            ASSERT_EQ(Liste(courte), PlusCourteParEnumeration(x, y)) << x << "/" << y;
            EXPECT_LE(courte.size(), TermesGlouton(x, y)) << x << "/" << y;
            for (TMethode m : Autres) {
                if (m != TMethode::GrahamJewett || x <= 12) {  // else 2^x - 1 terms, more than x
                    EXPECT_LE(courte.size(), Par(m, x, y).size()) << NomsMethode(m).Pilote << " " << x << "/" << y;
                }
            }
        }
    }
}

TEST(PlusCourte, SaysHowFarItSearchedAndStops)
{
    TSuiviLibre suivi;
    EXPECT_EQ(Liste(Decomposer(TMethode::PlusCourte, Naturel(5), Naturel(121), suivi)), "33 121 363");
    EXPECT_EQ(suivi.Cherches, 3u);
    std::atomic<bool> drapeau{true};
    const arret::TSurveillance surveillance(&drapeau);
    EXPECT_THROW(Decomposer(TMethode::PlusCourte, Naturel(5), Naturel(121), suivi), ArretDemande);
}

TEST(PlusCourte, PastWordsOnTheLibrarysNumbers)
{
    // 1/2 + 1/N = (N + 2)/(2 N), N = 10^40 + 1: the remainders' denominators pass 128 bits.
    const Naturel n(::Texte(u"10000000000000000000000000000000000000001"));
    TSuiviLibre suivi;
    const std::vector<Naturel> r = Decomposer(TMethode::PlusCourte, n + Naturel(2), n * Naturel(2), suivi);
    EXPECT_EQ(Liste(r), "2 " + Texte(n));
}

// ---------------------------------------------------------------------------
// An exploding method: Graham-Jewett on 17/19 has 2^17 - 1 terms.

TEST(Explosion, TheBudgetRefusesBeforeTheStepAndAStopIsSeen)
{
    TSuiviLibre suivi;
    suivi.Plafond = 1 << 20;
    EXPECT_THROW(Decomposer(TMethode::GrahamJewett, Naturel(17), Naturel(19), suivi), BudgetDepasse);
    EXPECT_LE(suivi.PlusGrand, std::uint64_t{1} << 20 << 8);  // refused at the first step past it
    EXPECT_GT(suivi.Termes, 100u);
    // A numerator past a word: 2^(2^64) terms, refused at once.
    TSuiviLibre libre;
    const Naturel grand(::Texte(u"100000000000000000000"));
    EXPECT_THROW(Decomposer(TMethode::GrahamJewett, grand, grand + Naturel(1), libre), BudgetDepasse);
    std::atomic<bool> drapeau{true};
    const arret::TSurveillance surveillance(&drapeau);
    EXPECT_THROW(Decomposer(TMethode::GrahamJewett, Naturel(17), Naturel(19), libre), ArretDemande);
}

// Takenouchi holds each denominator once with its count: a numerator of
// 10 digits is not refused for the text of its copies, and the pairs of one
// denominator are taken at once (100000/100001: 4011 steps, not 10^5).
TEST(Explosion, TakenouchiForeseesTheTermsItHoldsNotTheirCopies)
{
    TSuiviLibre suivi;
    const Naturel x(100000), y(100001);
    const std::vector<Naturel> termes = Decomposer(TMethode::Takenouchi, x, y, suivi);
    ASSERT_EQ(termes.size(), 3788u);  // as the same pairs on Python's integers give
    EXPECT_EQ(termes.back().NbChiffres(), 38167u);
    EXPECT_TRUE(SommeExacte(termes, x, y));

    TSuiviLibre long_;
    long_.Plafond = 1 << 20;
    EXPECT_THROW(Decomposer(TMethode::Takenouchi, Naturel(1234567890), Naturel(9876543211), long_), BudgetDepasse);
    EXPECT_GT(long_.Termes, 0u);  // refused after steps, not before the first
}

// The binary method knows every term's length from the bits: a text that
// would not fit is refused before the first term is made.
TEST(Explosion, TheBinaryMethodRefusesATextTooLongBeforeItsTerms)
{
    TSuiviLibre suivi;
    suivi.Plafond = 1 << 20;
    const Naturel y(::Texte(u"1") + ::Texte(1999, u'0') + u"1");  // 10^2000 + 1: some 6600 terms of 2000 digits
    EXPECT_THROW(Decomposer(TMethode::Binaire, Naturel(3), y, suivi), BudgetDepasse);
    EXPECT_EQ(suivi.Termes, 0u);
    suivi.Plafond = UINT64_MAX;
    const std::vector<Naturel> termes = Decomposer(TMethode::Binaire, Naturel(3), y, suivi);
    std::uint64_t texte = 0;
    for (const Naturel& t : termes)
        texte += CaracteresTerme(t.NbChiffres());
    EXPECT_LE(suivi.PlusGrand, texte);  // the forecast never passes the text
    EXPECT_GT(suivi.PlusGrand, texte - texte / 100);
}

class MethodeTest : public CalculTest {
protected:
    void LancerPar(TMethode m, const ::Texte& num, const ::Texte& den)
    {
        const TDemande demande = VerifierDemande(num, den);
        Fenetre.Entete = demande.Entete;
        LancerCalcul(demande, Fenetre, m);
        ASSERT_NE(AlgoEnCours, nullptr);
    }
};

TEST_F(MethodeTest, TheLineSaysItsMethodAfterTheLastTermInEitherLayout)
{
    LancerPar(TMethode::Golomb, u"5", u"121");
    Finir();
    EXPECT_EQ(Fenetre.Memo, u"\r\n5/121 = 1/25+1/1225+1/3577+1/7081+1/11737 (Golomb)\r\n");
    EXPECT_EQ(Fenetre.Progression.Termes, 5u);
    EXPECT_EQ(Fenetre.Progression.ChiffresTerme, 5u);
    EXPECT_EQ(Fenetre.Progression.Fin, TFinCalcul::Complet);
    // Checked as the greedy run is, its mark read.
    EXPECT_EQ(Fenetre.Progression.Verification.load(), TEtatVerification::Verifie);
    EXPECT_EQ(Fenetre.Progression.Controle.Methode, TMethode::Golomb);
    Fenetre.Vider();
    ALaLigne = true;
    LancerPar(TMethode::Takenouchi, u"6", u"14");  // 3/7
    Finir();
    EXPECT_EQ(Fenetre.Memo, u"\r\n6/14 = \r\n1/4\r\n+1/7\r\n+1/28 (Takenouchi)\r\n");
    EXPECT_EQ(Fenetre.Progression.Verification.load(), TEtatVerification::Verifie);
    EXPECT_EQ(Fenetre.Progression.Controle.Termes, 3u);
    // The greedy line is as it always was.
    Fenetre.Vider();
    ALaLigne = false;
    LancerPar(TMethode::Glouton, u"3", u"7");
    Finir();
    EXPECT_EQ(Fenetre.Memo, u"\r\n3/7 = 1/3+1/11+1/231\r\n");
}

TEST_F(MethodeTest, AnExplodingRunStopsBeforeAStepThatWouldNotFitAndShowsNoPartOfItsSum)
{
    const TSourcesMemoire sources{
        [](const std::string& chemin) -> std::optional<std::string> {
            if (chemin != "/proc/meminfo")
                return std::nullopt;
            return "MemAvailable: " + std::to_string(marges::Machine / 1024 + 4096) + " kB\n";
        },
        [] { return std::optional<std::uint64_t>(); }};
    DefinirSourcesMemoire(&sources, 0);
    LancerPar(TMethode::GrahamJewett, u"17", u"19");
    Finir();
    DefinirSourcesMemoire(nullptr);
    // No header with nothing after it: the line alone, as after a stop.
    EXPECT_EQ(Fenetre.Memo, u"\r\n" + LoadStr(Chaine::MessageMemoire) + u"\r\n");
    EXPECT_EQ(Fenetre.Progression.Fin, TFinCalcul::Memoire);
    EXPECT_GT(Fenetre.Progression.Termes, 0u);
}

TEST_F(MethodeTest, AStopDuringALongSearchShowsLine301)
{
    // 3/(10^30 + 1) is no unit fraction, and its sums of two terms have a first
    // denominator anywhere from 10^30/3 to 2 10^30/3: the search among them never
    // ends within a test, and is stopped once it has begun.
    LancerPar(TMethode::PlusCourte, u"3", u"1000000000000000000000000000001");
    while (Fenetre.Progression.TermesCherches.load() < 2)
        std::this_thread::yield();
    AlgoEnCours->Terminate();
    Finir();
    EXPECT_EQ(Fenetre.Memo, u"\r\n" + LoadStr(Chaine::Interruption) + u"\r\n");
    EXPECT_EQ(Fenetre.Progression.Fin, TFinCalcul::Arrete);
}

}  // namespace
