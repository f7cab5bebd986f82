// The fast product against the step-by-step one, cell for cell, at every
// size where it changes method; and its limb-level methods against each
// other on sizes too long for the reference.
#include <gtest/gtest.h>

#include <random>

#include "Nilf_arret.h"
#include "Nilf_limbes.h"
#include "Nilf_ntt.h"
#include "Nilf_ntt_noyaux.h"
#include "Nilf_processeur.h"
#include "Nilf_seuils.h"
#include "aleatoire.h"
#include "reference.h"

namespace {

using A = AccesNaturel;
using limbes::Limbe;

void AttendMemeProduit(const std::string& a, const std::string& b)
{
    const Naturel x = Depuis(a);
    const Naturel y = Depuis(b);
    const Naturel attendu = ProduitPasAPas(x, y);
    const Naturel obtenu = x * y;
    ASSERT_EQ(Cellules(obtenu), Cellules(attendu)) << a << " × " << b;
    EXPECT_EQ(Cellules(x), a);  // operands keep their cells
    EXPECT_EQ(Cellules(y), b);
    EXPECT_EQ(A::Compte(y), 1);
}

std::vector<Limbe> Limbes(std::mt19937_64& gen, std::size_t n, bool maximum = false)
{
    std::vector<Limbe> l(n);
    for (auto& x : l)
        x = maximum ? limbes::Base - 1 : static_cast<Limbe>(gen() % limbes::Base);
    return l;
}

std::vector<Limbe> Ecole(const std::vector<Limbe>& a, const std::vector<Limbe>& b)
{
    std::vector<Limbe> r(a.size() + b.size());
    limbes::MultiplierEcole(a.data(), a.size(), b.data(), b.size(), r.data());
    return r;
}

}  // namespace

TEST(ProduitRapide, MatchesStepByStepOnEveryShortCellVector)
{
    const auto courts = TousLesVecteurs(2);
    for (const auto& a : TousLesVecteurs(3))
        for (const auto& b : courts) {
            const Naturel x = Depuis(a);
            ASSERT_EQ(Cellules(x * Depuis(b)), Cellules(ProduitPasAPas(x, Depuis(b))))
                << a << " × " << b;
        }
}

TEST(ProduitRapide, LeavesTheStepByStepCellCount)
{
    const struct {
        const char* a;
        const char* b;
        const char* cellules;
    } cas[] = {
        {"", "123", "00"},       // each shifted empty product adds its shift in zeros
        {"", "5", ""},
        {"5", "", ""},
        {"00", "7", "00"},
        {"5", "00", "00"},
        {"5", "020", "100"},
        {"007", "3", "021"},
        {"0012", "50", "00600"},
        {"2", "5", "10"},        // the one-digit product carries out of a
        {"12", "5", "60"},
        {"99", "99", "9801"},
        {"10", "10", "100"},
    };
    for (const auto& c : cas) {
        const Naturel a = Depuis(c.a);
        EXPECT_EQ(Cellules(a * Depuis(c.b)), c.cellules) << c.a << " × " << c.b;
        AttendMemeProduit(c.a, c.b);
    }
}

TEST(ProduitRapide, MatchesStepByStepAroundEachThreshold)
{
    std::mt19937_64 gen(3);
    const std::size_t k = seuils::Karatsuba * 9;
    const std::size_t tailles[][2] = {
        {1, 1},     {17, 9},     {40, 40},       {200, 3},        {k - 9, k - 9},
        {k - 1, k}, {k + 1, k + 8}, {k + 9, k + 10}, {2 * k + 50, k + 5}, {2500, 600},
    };
    for (const auto& n : tailles) {
        const std::size_t za = gen() % 3, zb = gen() % 3;
        AttendMemeProduit(Aleatoire(gen, n[0], za), Aleatoire(gen, n[1], zb));
        AttendMemeProduit(Aleatoire(gen, n[1], zb, true), Aleatoire(gen, n[0], za, true));
    }
}

// Past the schoolbook the step-by-step product is too slow to follow; the
// cells there are the schoolbook's on limbs, under the same cell count.
TEST(ProduitRapide, MatchesTheSchoolbookAroundTheTransformThreshold)
{
    std::mt19937_64 gen(13);
    const std::size_t t = seuils::Ntt * 9;
    const std::size_t tailles[][2] = {{t - 10, t - 9}, {t - 1, t}, {t, t}, {t + 9, t + 1},
                                      {t + 10, t + 20}, {3 * t, t + 20}, {9 * t, t}};
    for (const auto& n : tailles) {
        const std::string ta = Aleatoire(gen, n[0], 2), tb = Aleatoire(gen, n[1], 1, true);
        const Naturel a = Depuis(ta), b = Depuis(tb);
        std::vector<Limbe> la(limbes::NbLimbes(n[0])), lb(limbes::NbLimbes(n[1]));
        limbes::DepuisCellules(A::Vecteur(a)->data(), n[0], la.data());
        limbes::DepuisCellules(A::Vecteur(b)->data(), n[1], lb.data());
        const auto p = Ecole(la, lb);
        std::string attendu(ta.size() + tb.size() - 1, '0');
        std::vector<signed char> c(9 * p.size());
        limbes::VersCellules(p.data(), c.data(), c.size());
        for (std::size_t i = 0; i < c.size() && i < attendu.size(); ++i)
            attendu[attendu.size() - 1 - i] = static_cast<char>('0' + c[i]);
        const Naturel produit = a * b;
        EXPECT_EQ(Cellules(produit), attendu) << n[0] << " × " << n[1];
        EXPECT_EQ(Cellules(a), ta);
        EXPECT_EQ(Cellules(b), tb);
    }
}

TEST(ProduitRapide, SquaresAndZeroCellsInsideOperands)
{
    std::mt19937_64 gen(4);
    for (std::size_t n : {5u, 400u, 1100u, 2000u}) {
        const Naturel a = Depuis(Aleatoire(gen, n, 2));
        const Naturel attendu = ProduitPasAPas(a, a);
        EXPECT_EQ(Cellules(a * a), Cellules(attendu)) << n;  // b shares a's vector
        EXPECT_EQ(A::Compte(a), 1);
        EXPECT_EQ(Cellules(a * Naturel::Copie(a)), Cellules(attendu)) << n;
        // Long runs of zero cells in the middle of b.
        std::string b = Aleatoire(gen, n);
        for (std::size_t i = n / 4; i < n / 2; ++i)
            b[i] = '0';
        AttendMemeProduit(Cellules(a), b);
    }
}

TEST(ProduitLimbes, EveryMethodAgreesWithTheSchoolbook)
{
    std::mt19937_64 gen(5);
    const std::size_t k = seuils::Karatsuba, t = seuils::Ntt;
    const std::size_t tailles[][2] = {{1, 1},         {7, 3},        {k - 1, k - 1}, {k, k},
                                      {k + 1, 3 * k}, {t - 1, t},    {t, t},         {t + 1, 2 * t},
                                      {1024, 1024},   {3000, 2900},  {5000, t},      {9000, k + 5}};
    for (const auto& n : tailles) {
        const auto a = Limbes(gen, n[0]), b = Limbes(gen, n[1], n[0] == 1024);
        const auto attendu = Ecole(a, b);
        std::vector<Limbe> r(a.size() + b.size());
        limbes::Multiplier(a.data(), a.size(), b.data(), b.size(), r.data());
        EXPECT_EQ(r, attendu) << n[0] << " × " << n[1];
        limbes::MultiplierKaratsuba(a.data(), a.size(), b.data(), b.size(), r.data());
        EXPECT_EQ(r, attendu) << "Karatsuba " << n[0] << " × " << n[1];
        ntt::Multiplier(a.data(), a.size(), b.data(), b.size(), r.data());
        EXPECT_EQ(r, attendu) << "transformée " << n[0] << " × " << n[1];
    }
}

// The transforms of either instruction set, on every length up to one that
// reaches past the stored twiddles (2^19), against Karatsuba, whose halves
// use shorter transforms; with squares and the largest coefficients.
TEST(ProduitLimbes, TransformsOfEveryLengthAndInstructionSet)
{
    std::mt19937_64 gen(6);
    const bool avx2 = processeur::Avx2();
    for (std::size_t T = 16; T <= (std::size_t{1} << 19); T *= 2) {
        const std::size_t na = T / 2, nb = T / 2 - (T > 16 ? 3 : 0);
        const auto a = Limbes(gen, na), b = Limbes(gen, nb);
        std::vector<Limbe> attendu(na + nb), r(na + nb);
        if (T <= 4096)
            attendu = Ecole(a, b);
        else
            limbes::MultiplierKaratsuba(a.data(), na, b.data(), nb, attendu.data());
        for (bool simd : {true, false}) {
            processeur::UtiliserAvx2(simd && avx2);
            ntt::Multiplier(a.data(), na, b.data(), nb, r.data());
            EXPECT_EQ(r, attendu) << "T = " << T << (simd ? " AVX2" : " portable");
        }
    }
    // Products just past a power of two: a cyclic convolution of half the
    // length, unfolded with the top coefficients.
    for (std::size_t T = 128; T <= (std::size_t{1} << 20); T *= 4) {
        const std::size_t formes[][2] = {{T / 4 + 5, T / 4 + 7}, {3 * T / 8, T / 8 + 20},
                                         {T / 4 + T / 16 - 1, T / 4 + T / 16 - 1}};
        for (const auto& f : formes) {
            const auto a = Limbes(gen, f[0]), b = Limbes(gen, f[1]);
            std::vector<Limbe> attendu(f[0] + f[1]), r(f[0] + f[1]);
            limbes::MultiplierKaratsuba(a.data(), f[0], b.data(), f[1], attendu.data());
            for (bool simd : {true, false}) {
                processeur::UtiliserAvx2(simd && avx2);
                ntt::Multiplier(a.data(), f[0], b.data(), f[1], r.data());
                EXPECT_EQ(r, attendu) << f[0] << " × " << f[1] << (simd ? " AVX2" : " portable");
                std::vector<Limbe> carre(2 * f[0]), c(2 * f[0]);
                limbes::MultiplierKaratsuba(a.data(), f[0], a.data(), f[0], carre.data());
                ntt::Multiplier(a.data(), f[0], a.data(), f[0], c.data());
                EXPECT_EQ(c, carre) << f[0] << "²" << (simd ? " AVX2" : " portable");
            }
        }
    }
    for (std::size_t n : {std::size_t{8}, std::size_t{1000}, std::size_t{1} << 18}) {
        const auto a = Limbes(gen, n, true);  // (B^n - 1)^2 = B^2n - 2 B^n + 1
        std::vector<Limbe> attendu(2 * n, 0), r(2 * n);
        attendu[0] = 1;
        attendu[n] = limbes::Base - 2;
        std::fill(attendu.begin() + static_cast<std::ptrdiff_t>(n) + 1, attendu.end(),
                  limbes::Base - 1);
        for (bool simd : {true, false}) {
            processeur::UtiliserAvx2(simd && avx2);
            ntt::Multiplier(a.data(), n, a.data(), n, r.data());
            EXPECT_EQ(r, attendu) << "carré " << n << (simd ? " AVX2" : " portable");
        }
    }
    processeur::UtiliserAvx2(avx2);
}

namespace {

// The forward transform of d and then the inverse, with blocks of at most
// Bloc values finished in the cache; both results reduced modulo p.
template <std::size_t Bloc>
std::pair<std::vector<ntt::u32>, std::vector<ntt::u32>> AllerRetour(bool avx2, std::vector<ntt::u32> d,
                                                                    int parts)
{
    const ntt::Premier& pr = ntt::Premiers[1];
    const std::size_t T = d.size();
    const ntt::Racines avant = ntt::TableDe(1, false).Pour(T / 2);
    const ntt::Racines arriere = ntt::TableDe(1, true).Pour(T / 2);
    const auto reduit = [&] {
        std::vector<ntt::u32> r(d);
        for (auto& x : r)
            x %= pr.p;
        return r;
    };
#ifdef NILF_AVX2
    if (avx2)
        ntt::Transformer<4, false, Bloc>(d.data(), T, avant, pr, parts);
    else
#endif
        ntt::Transformer<2, false, Bloc>(d.data(), T, avant, pr, parts);
    const auto aller = reduit();
#ifdef NILF_AVX2
    if (avx2)
        ntt::Transformer<4, true, Bloc>(d.data(), T, arriere, pr, parts);
    else
#endif
        ntt::Transformer<2, true, Bloc>(d.data(), T, arriere, pr, parts);
    return {aller, reduit()};
}

}  // namespace

// Every cache block size the calibration times gives the product's
// transforms value for value, with either kernel, on one thread and on
// several, on lengths below and above the blocks, of both parities of their
// logarithm (AVX2's recursion takes two levels at a time).
TEST(ProduitLimbes, EveryBlockSizeGivesTheSameTransforms)
{
    std::mt19937_64 gen(8);
    for (const bool avx2 : {true, false}) {
        if (avx2 && !processeur::Avx2())
            continue;
        for (const std::size_t T : {std::size_t{1} << 9, std::size_t{1} << 15, std::size_t{1} << 16}) {
            std::vector<ntt::u32> d(T);
            for (auto& x : d)
                x = static_cast<ntt::u32>(gen() % ntt::Premiers[1].p);
            for (const int parts : {1, 3}) {
                const auto attendu = avx2 ? AllerRetour<seuils::BlocAvx2>(avx2, d, parts)
                                          : AllerRetour<seuils::BlocScalaire>(avx2, d, parts);
                const auto essais = {AllerRetour<1 << 10>(avx2, d, parts), AllerRetour<1 << 11>(avx2, d, parts),
                                     AllerRetour<1 << 13>(avx2, d, parts), AllerRetour<1 << 14>(avx2, d, parts)};
                for (const auto& r : essais)
                    EXPECT_EQ(r, attendu) << "T = " << T << ", " << parts << " parties"
                                          << (avx2 ? ", AVX2" : ", portable");
            }
        }
    }
}

TEST(ProduitRapide, LongProductsDivideBack)
{
    std::mt19937_64 gen(7);
    for (const auto& n : {std::pair<std::size_t, std::size_t>{30000, 25000}, {60000, 700}}) {
        const Naturel a = Depuis(Aleatoire(gen, n.first));
        Naturel b = Depuis(Aleatoire(gen, n.second));
        const Naturel p = a * b;
        const auto d = Diviser(p, b);
        EXPECT_EQ(d.rem.NbChiffres(), 0u);
        EXPECT_TRUE(d.quot.EnTexte() == a.EnTexte());
    }
}

// Products longer than the longest transform, made of pieces: with that
// length lowered, against the same products in one transform: both layouts
// (the shorter operand whole or both cut), unbalanced shapes either way
// round, squares, last pieces of one limb or full, the largest limbs,
// products long enough for threads, and both instruction sets. And through
// the numbers, against step by step.
TEST(ProduitLimbes, PiecesPastTheLongestTransform)
{
    std::mt19937_64 gen(12);
    const bool avx2 = processeur::Avx2();
    const struct {
        std::size_t longueur, na, nb;
        bool carre, maximum;
    } cas[] = {
        {64, 33, 33, false, false},      {64, 200, 31, false, false},   {64, 31, 68, false, false},
        {64, 40, 40, true, false},       {64, 500, 500, true, false},   {256, 150, 200, false, true},
        {256, 1000, 1000, false, true},  {256, 1000, 1000, true, true}, {1024, 5000, 129, false, false},
        {64, 500, 70, false, true},      {16384, 20000, 20000, true, true},
        {128, 4097, 4095, false, false}, {4096, 140000, 140000, false, false},
        {std::size_t{1} << 18, 300000, 20000, false, false},
    };
    for (const auto& c : cas) {
        const auto a = Limbes(gen, c.na, c.maximum);
        const auto b = c.carre ? a : Limbes(gen, c.nb, c.maximum);
        std::vector<Limbe> attendu(a.size() + b.size()), r(a.size() + b.size());
        ntt::Multiplier(a.data(), a.size(), b.data(), b.size(), attendu.data());
        ntt::DefinirLongueurTransformee(c.longueur);
        for (bool simd : {true, false}) {
            if (!simd && c.na > 100000)
                continue;
            processeur::UtiliserAvx2(simd && avx2);
            std::fill(r.begin(), r.end(), 7);
            ntt::Multiplier(a.data(), a.size(), c.carre ? a.data() : b.data(), b.size(), r.data());
            EXPECT_EQ(r, attendu) << c.na << " × " << c.nb << " en morceaux de " << c.longueur / 2
                                  << (simd ? " AVX2" : " portable");
        }
        processeur::UtiliserAvx2(avx2);
        ntt::DefinirLongueurTransformee(ntt::LongueurMax);
    }
    ntt::DefinirLongueurTransformee(64);
    for (const auto& n : {std::pair<std::size_t, std::size_t>{3500, 3500}, {7000, 3600}, {30000, 3500}})
        AttendMemeProduit(Aleatoire(gen, n.first), Aleatoire(gen, n.second));
    ntt::DefinirLongueurTransformee(ntt::LongueurMax);
}

// The greedy step's product Den × k from the square of k (k Num = Den + m):
// the same cells as the product for divisors of one to eleven digits, the
// largest that takes that way and the first that does not, remainders at
// both ends, a Den with high-order zero cells, lengths on both sides of each
// method's threshold, products in pieces, and a pass in ranges on threads.
TEST(ProduitRapide, ByTheQuotientAsTheProduct)
{
    std::mt19937_64 gen(21);
    const std::string diviseurs[] = {"1", "2", "7", "27", "999999937", "18446744073",
                                     "18446744074", "123456789012345678901"};
    const std::size_t longueurs[] = {1, 9, 20, 9 * seuils::Karatsuba + 5, 9 * seuils::Ntt + 20, 60000};
    const auto verifier = [](const Naturel& den, const Naturel& num, const std::string& quoi) {
        auto d = Diviser(den, num);
        d.rem.Normaliser();
        if (d.rem.NbChiffres() == 0)
            return;
        const Naturel k = d.quot + Naturel(1);
        Naturel n = num;
        const Naturel m = n - d.rem;
        ASSERT_EQ(Cellules(MultiplierParQuotient(den, k, num, m)), Cellules(den * k)) << quoi;
    };
    for (const auto& v : diviseurs)
        for (const std::size_t n : longueurs) {
            if (n <= v.size())
                continue;
            const Naturel num = Depuis(v);
            const std::string hasard = Aleatoire(gen, n);
            verifier(Depuis(hasard), num, v + " / " + std::to_string(n));
            verifier(Depuis("00" + hasard), num, v + " / 00 + " + std::to_string(n));
            // Remainders 1 and num - 1 (m = num - 1 and m = 1).
            const Naturel q = Depuis(Aleatoire(gen, n - v.size()));
            verifier(q * num + Naturel(1), num, v + " reste 1");
            Naturel moinsUn = num;
            verifier(q * num + (moinsUn - Naturel(1)), num, v + " reste num - 1");
        }
    ntt::DefinirLongueurTransformee(64);
    verifier(Depuis(Aleatoire(gen, 40000)), Depuis("23"), "en morceaux");
    ntt::DefinirLongueurTransformee(ntt::LongueurMax);
    // A pass long enough for ranges on threads, with carries of several limbs to hand on.
    const std::string long_ = Aleatoire(gen, 9 * arret::Bloc + 1000);
    for (const char* v : {"7", "18446744073"})
        for (bool fils : {true, false}) {
            ntt::UtiliserFils(fils);
            verifier(Depuis(long_), Depuis(v), std::string("long par ") + v + (fils ? ", fils" : ""));
        }
    ntt::UtiliserFils(true);
}
